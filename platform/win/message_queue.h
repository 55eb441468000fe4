// One message queue per thread, with two lanes: messages sent from other threads wait in the
// sent lane and are served before anything posted, and the owner serves them even while it
// waits for the reply to a send of its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/win/pm_errors.h"
#include "platform/win/pm_types.h"

namespace pm {

class MessageQueue;

struct SentMessage {
  HWND hwnd = NULLHANDLE;
  ULONG msg = 0;
  MPARAM mp1 = nullptr;
  MPARAM mp2 = nullptr;
  MRESULT result = nullptr;
  bool done = false;
  USHORT error = 0;    // the error id's code when delivery failed
  ThreadError raised;  // what the window procedure failed with, for the sender
  std::shared_ptr<MessageQueue> replyTo;
};

class MessageQueue {
 public:
  MessageQueue();
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  std::thread::id owner() const { return owner_; }
  HMQ handle() const { return handle_; }
  void setHandle(HMQ h) { handle_ = h; }

  // From any thread. False once the queue is closed.
  bool post(const QMSG& m);
  bool send(std::shared_ptr<SentMessage> m);

  // On the owner thread.
  std::shared_ptr<SentMessage> takeSent();
  std::optional<QMSG> takePosted(HWND filter, ULONG first, ULONG last);
  std::uint64_t arrivals() const;
  // Waits until something arrives after `seen`; an idle hook, when set, waits instead.
  void waitForArrival(std::uint64_t seen);
  // Serves sent messages until `m` has its reply.
  void waitForReply(const SentMessage& m);

  // Fails every send still waiting and refuses new ones.
  void close();

  // A thread that runs another event loop (the user-interface thread) waits in that loop and
  // needs an extra nudge when a message arrives.
  void setIdleHooks(std::function<void()> wait, std::function<void()> wake);

  static void complete(SentMessage& m);

 private:
  void arrived(std::unique_lock<std::mutex>& lock);

  const std::thread::id owner_;
  HMQ handle_ = NULLHANDLE;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<QMSG> posted_;
  std::deque<std::shared_ptr<SentMessage>> sent_;
  std::uint64_t arrivals_ = 0;
  bool closed_ = false;
  std::function<void()> idleWait_;
  std::function<void()> wake_;
};

// The calling thread's queue, or null before WinCreateMsgQueue.
std::shared_ptr<MessageQueue> currentQueue();
void setCurrentQueue(std::shared_ptr<MessageQueue> q);
std::shared_ptr<MessageQueue> findQueue(HMQ hmq);

// Delivers a sent message on this thread and completes it.
void serveSent(SentMessage& m);

}  // namespace pm
