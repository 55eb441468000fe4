// Test windows that log what their procedure receives, for comparing with expected sequences.
#pragma once

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"

namespace test {

struct Logged {
  HWND hwnd;
  ULONG msg;
  ULONG mp1;
  ULONG mp2;
  bool operator==(const Logged&) const = default;
};
void PrintTo(const Logged& l, std::ostream* os);

// One log for every recording window of the process; tests clear it first.
class MessageLog {
 public:
  static MessageLog& instance();
  void add(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
  std::vector<Logged> entries() const;
  std::vector<ULONG> messagesOf(HWND hwnd) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Logged> entries_;
};

// Class "TESTREC": logs everything, then leaves it to WinDefWindowProc.
inline constexpr PCSZ kRecordingClass = "TESTREC";
void registerRecordingClass();
MRESULT recordingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// A thread with its own anchor block and queue for the length of a test.
class QueueScope {
 public:
  QueueScope();
  ~QueueScope();
  HAB hab() const { return hab_; }
  HMQ hmq() const { return hmq_; }

 private:
  HAB hab_;
  HMQ hmq_;
};

}  // namespace test
