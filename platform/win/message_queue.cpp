#include "platform/win/message_queue.h"

#include <utility>

#include "platform/win/pm_errors.h"
#include "platform/win/pm_messages.h"
#include "platform/win/window_delivery.h"

namespace pm {

MessageQueue::MessageQueue() : owner_(std::this_thread::get_id()) {}

void MessageQueue::arrived(std::unique_lock<std::mutex>& lock) {
  ++arrivals_;
  auto wake = wake_;
  lock.unlock();
  cv_.notify_all();
  if (wake) wake();
}

bool MessageQueue::post(const QMSG& m) {
  std::unique_lock lock(mutex_);
  if (closed_) return false;
  posted_.push_back(m);
  arrived(lock);
  return true;
}

bool MessageQueue::send(std::shared_ptr<SentMessage> m) {
  std::unique_lock lock(mutex_);
  if (closed_) return false;
  sent_.push_back(std::move(m));
  arrived(lock);
  return true;
}

std::shared_ptr<SentMessage> MessageQueue::takeSent() {
  std::lock_guard lock(mutex_);
  if (sent_.empty()) return nullptr;
  auto m = std::move(sent_.front());
  sent_.pop_front();
  return m;
}

std::optional<QMSG> MessageQueue::takePosted(HWND filter, ULONG first, ULONG last) {
  std::lock_guard lock(mutex_);
  for (auto it = posted_.begin(); it != posted_.end(); ++it) {
    const bool inRange =
        (first == 0 && last == 0) || (it->msg >= first && it->msg <= last) || it->msg == WM_QUIT;
    if ((filter == NULLHANDLE || it->hwnd == filter) && inRange) {
      QMSG m = *it;
      posted_.erase(it);
      return m;
    }
  }
  return std::nullopt;
}

std::uint64_t MessageQueue::arrivals() const {
  std::lock_guard lock(mutex_);
  return arrivals_;
}

void MessageQueue::waitForArrival(std::uint64_t seen) {
  std::unique_lock lock(mutex_);
  if (idleWait_) {
    auto wait = idleWait_;
    if (arrivals_ != seen || closed_) return;
    lock.unlock();
    wait();
    return;
  }
  cv_.wait(lock, [&] { return arrivals_ != seen || closed_; });
}

void MessageQueue::waitForReply(const SentMessage& m) {
  std::unique_lock lock(mutex_);
  while (!m.done) {
    if (!sent_.empty()) {
      auto s = std::move(sent_.front());
      sent_.pop_front();
      lock.unlock();
      serveSent(*s);
      lock.lock();
      continue;
    }
    cv_.wait(lock);
  }
}

void MessageQueue::complete(SentMessage& m) {
  auto reply = m.replyTo;
  {
    std::lock_guard lock(reply->mutex_);
    m.done = true;
  }
  reply->cv_.notify_all();
}

void MessageQueue::close() {
  std::deque<std::shared_ptr<SentMessage>> pending;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    pending.swap(sent_);
    posted_.clear();
  }
  for (auto& m : pending) {
    m->error = PMERR_QUEUE_GONE;
    complete(*m);
  }
  cv_.notify_all();
}

void MessageQueue::setIdleHooks(std::function<void()> wait, std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  idleWait_ = std::move(wait);
  wake_ = std::move(wake);
}

void serveSent(SentMessage& m) {
  // The serving thread's own pending error is kept apart and put back afterwards.
  ThreadError own = takeThreadError();
  USHORT error = 0;
  m.result = deliverMessage(m.hwnd, m.msg, m.mp1, m.mp2, &error);
  m.error = error;
  m.raised = takeThreadError();
  putThreadError(std::move(own));
  MessageQueue::complete(m);
}

}  // namespace pm
