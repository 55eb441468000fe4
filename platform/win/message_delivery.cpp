#include <array>
#include <chrono>
#include <cstdint>
#include <utility>

#include "platform/win/message_queue.h"
#include "platform/win/message_trace.h"
#include "platform/win/owner_thread.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/window.h"
#include "platform/win/window_delivery.h"

namespace pm {

namespace {

thread_local int sendDepth = 0;
thread_local Window* served = nullptr;

// The window of this thread that its last send at each depth went to. A walk over a control's
// items sends to the same window thousands of times, and a lookup in the window table would cost
// more than the message. The entry of a depth stays put while its send is delivered (the sends
// it makes are one deeper), so it keeps that window alive as the caller's own reference would;
// it is asked only while no window has been unregistered since it was made.
struct LastSent {
  HWND hwnd = NULLHANDLE;
  std::uint64_t erasures = 0;
  std::shared_ptr<Window> window;
};
thread_local std::array<LastSent, kMaxSendDepth + 1> lastSent;

const std::shared_ptr<Window>* lastSentTo(HWND hwnd) {
  if (sendDepth < 0 || sendDepth > kMaxSendDepth) return nullptr;
  const LastSent& last = lastSent[static_cast<std::size_t>(sendDepth)];
  if (last.hwnd != hwnd || !last.window || last.erasures != windowErasures()) return nullptr;
  return &last.window;
}

void rememberSent(const std::shared_ptr<Window>& w, std::uint64_t erasures) {
  if (sendDepth < 0 || sendDepth > kMaxSendDepth) return;
  lastSent[static_cast<std::size_t>(sendDepth)] = {w->hwnd, erasures, w};
}

void fail(USHORT code, const char* text, USHORT* error) {
  recordError(SEVERITY_ERROR, code, text);
  if (error) *error = code;
}

ULONG messageTime() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return static_cast<ULONG>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

bool postTo(MessageQueue& q, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return q.post(QMSG{hwnd, msg, mp1, mp2, messageTime(), {0, 0}, 0});
}

}  // namespace

MRESULT deliverMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, USHORT* error) {
  auto w = findWindow(hwnd);
  if (!w) {
    fail(PMERR_INVALID_HWND, "The window does not exist.", error);
    return nullptr;
  }
  return deliverTo(w, msg, mp1, mp2, error);
}

MRESULT deliverTo(const std::shared_ptr<Window>& w, ULONG msg, MPARAM mp1, MPARAM mp2,
                  USHORT* error) {
  if (sendDepth >= kMaxSendDepth) {
    fail(PMERR_SEND_NESTED_TOO_DEEP, "Messages are nested too deeply.", error);
    return nullptr;
  }
  const HWND hwnd = w->hwnd;
  if (msg == kRunOnOwnerThread) {
    (*static_cast<const std::function<void()>*>(mp1))();
    return nullptr;
  }
  MessageTrace::record(hwnd, msg, mp1, mp2);
  const PFNWP proc = w->procedure();
  Window* outer = std::exchange(served, w.get());
  ++sendDepth;
  const MRESULT r = proc(hwnd, msg, mp1, mp2);
  --sendDepth;
  served = outer;
  return r;
}

Window* windowBeingServed(HWND hwnd) {
  return served && served->hwnd == hwnd ? served : nullptr;
}

}  // namespace pm

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (const auto* own = pm::lastSentTo(hwnd)) {
    pm::MessageTrace::recordCall(hwnd, msg, pm::Handover::kSent, false);
    return pm::deliverTo(*own, msg, mp1, mp2, nullptr);
  }
  // Read before the lookup: an unregistration after it moves the count past the remembered one.
  const std::uint64_t erasures = pm::windowErasures();
  auto w = pm::findWindow(hwnd);
  if (!w) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window does not exist.");
    return nullptr;
  }
  const bool crossThread = w->queue->owner() != std::this_thread::get_id();
  pm::MessageTrace::recordCall(hwnd, msg, pm::Handover::kSent, crossThread);
  if (!crossThread) {
    pm::rememberSent(w, erasures);
    return pm::deliverTo(w, msg, mp1, mp2, nullptr);
  }

  auto own = pm::currentQueue();
  // A thread without a queue still gets its reply, it just has nothing of its own to serve.
  auto replyTo = own ? own : std::make_shared<pm::MessageQueue>();
  auto m = std::make_shared<pm::SentMessage>();
  m->hwnd = hwnd;
  m->msg = msg;
  m->mp1 = mp1;
  m->mp2 = mp2;
  m->replyTo = replyTo;
  if (!w->queue->send(m)) {
    pm::recordError(SEVERITY_ERROR, PMERR_QUEUE_GONE, "The window's message queue is gone.");
    return nullptr;
  }
  replyTo->waitForReply(*m);
  if (m->error) {
    pm::recordError(SEVERITY_ERROR, m->error, "The message could not be delivered.");
    return nullptr;
  }
  if (!m->raised.empty()) pm::putThreadError(std::move(m->raised));
  return m->result;
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (hwnd == NULLHANDLE) {
    auto q = pm::currentQueue();
    if (q && pm::postTo(*q, hwnd, msg, mp1, mp2)) return TRUE;
    pm::recordError(SEVERITY_ERROR, PMERR_NO_MSG_QUEUE, "This thread has no message queue.");
    return FALSE;
  }
  auto w = pm::findWindow(hwnd);
  if (!w) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window does not exist.");
    return FALSE;
  }
  pm::MessageTrace::recordCall(hwnd, msg, pm::Handover::kPosted,
                               w->queue->owner() != std::this_thread::get_id());
  if (!pm::postTo(*w->queue, hwnd, msg, mp1, mp2)) {
    pm::recordError(SEVERITY_ERROR, PMERR_QUEUE_GONE, "The window's message queue is gone.");
    return FALSE;
  }
  return TRUE;
}

BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto q = pm::findQueue(hmq);
  if (!q || !pm::postTo(*q, NULLHANDLE, msg, mp1, mp2)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HMQ, "Invalid message queue handle.");
    return FALSE;
  }
  return TRUE;
}

BOOL WinGetMsg(HAB, QMSG* qmsg, HWND filter, ULONG first, ULONG last) {
  auto q = pm::currentQueue();
  if (!q || !qmsg) {
    pm::recordError(SEVERITY_ERROR, PMERR_NO_MSG_QUEUE, "This thread has no message queue.");
    if (qmsg) *qmsg = QMSG{};
    return FALSE;
  }
  for (;;) {
    const std::uint64_t seen = q->arrivals();
    while (auto s = q->takeSent())
      pm::serveSent(*s);
    if (auto m = q->takePosted(filter, first, last)) {
      *qmsg = *m;
      return m->msg != WM_QUIT;
    }
    q->waitForArrival(seen);
  }
}

MRESULT WinDispatchMsg(HAB, const QMSG* qmsg) {
  if (!qmsg || qmsg->hwnd == NULLHANDLE) return nullptr;
  return pm::deliverMessage(qmsg->hwnd, qmsg->msg, qmsg->mp1, qmsg->mp2, nullptr);
}
