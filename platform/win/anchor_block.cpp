#include <atomic>

#include "platform/win/generation_table.h"
#include "platform/win/message_queue.h"
#include "platform/win/platform_binding.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"

namespace pm {

namespace {
GenerationTable<MessageQueue>& queueTable() {
  // Never destroyed: what is left in it at exit must not be torn down after the widget library.
  static auto* table = new GenerationTable<MessageQueue>;
  return *table;
}
thread_local std::shared_ptr<MessageQueue> threadQueue;
thread_local HAB threadAnchor = NULLHANDLE;
std::atomic<HAB> nextAnchor{1};
}  // namespace

std::shared_ptr<MessageQueue> currentQueue() {
  return threadQueue;
}
void setCurrentQueue(std::shared_ptr<MessageQueue> q) {
  threadQueue = std::move(q);
}
std::shared_ptr<MessageQueue> findQueue(HMQ hmq) {
  return queueTable().find(hmq);
}

}  // namespace pm

HAB WinInitialize(ULONG) {
  if (pm::threadAnchor == NULLHANDLE) {
    pm::threadAnchor = pm::nextAnchor++;
    pm::bindThread();
  }
  return pm::threadAnchor;
}

BOOL WinTerminate(HAB hab) {
  if (hab == NULLHANDLE || hab != pm::threadAnchor) return FALSE;
  pm::threadAnchor = NULLHANDLE;
  return TRUE;
}

HMQ WinCreateMsgQueue(HAB, LONG) {
  if (pm::threadQueue) {
    pm::recordError(SEVERITY_ERROR, PMERR_MSG_QUEUE_ALREADY_EXISTS,
                    "This thread already has a message queue.");
    return NULLHANDLE;
  }
  auto q = std::make_shared<pm::MessageQueue>();
  const HMQ h = pm::queueTable().insert(q);
  if (h == NULLHANDLE) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HMQ, "No more message queues.");
    return NULLHANDLE;
  }
  q->setHandle(h);
  pm::bindQueue(*q);
  pm::threadQueue = q;
  return h;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  auto q = pm::queueTable().find(hmq);
  if (!q) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HMQ, "Invalid message queue handle.");
    return FALSE;
  }
  if (q->owner() != std::this_thread::get_id()) {
    pm::recordError(SEVERITY_ERROR, PMERR_CALL_FROM_WRONG_THREAD,
                    "A message queue is destroyed by its own thread.");
    return FALSE;
  }
  q->close();
  pm::queueTable().erase(hmq);
  if (pm::threadQueue == q) pm::threadQueue.reset();
  return TRUE;
}
