// A record of every message that reaches a window procedure, for tests that assert the order of
// messages. Recording is on while a MessageTrace lives.
#pragma once

#include <mutex>
#include <vector>

#include "platform/win/pm_types.h"

namespace pm {

struct TracedMessage {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  bool operator==(const TracedMessage&) const = default;
};

class MessageTrace {
 public:
  MessageTrace();
  ~MessageTrace();
  MessageTrace(const MessageTrace&) = delete;
  MessageTrace& operator=(const MessageTrace&) = delete;

  std::vector<TracedMessage> all() const;
  // The messages of one window, in order of arrival.
  std::vector<ULONG> messagesOf(HWND hwnd) const;

  static void record(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

 private:
  mutable std::mutex mutex_;
  std::vector<TracedMessage> entries_;
};

}  // namespace pm
