#include "recording_window.h"

namespace test {

void PrintTo(const Logged& l, std::ostream* os) {
  *os << std::hex << "{hwnd 0x" << l.hwnd << ", msg 0x" << l.msg << ", mp1 0x" << l.mp1
      << ", mp2 0x" << l.mp2 << "}" << std::dec;
}

MessageLog& MessageLog::instance() {
  static MessageLog log;
  return log;
}

void MessageLog::add(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  std::lock_guard lock(mutex_);
  entries_.push_back({hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
}

std::vector<Logged> MessageLog::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<ULONG> MessageLog::messagesOf(HWND hwnd) const {
  std::lock_guard lock(mutex_);
  std::vector<ULONG> out;
  for (const auto& e : entries_)
    if (e.hwnd == hwnd) out.push_back(e.msg);
  return out;
}

void MessageLog::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

MRESULT recordingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  MessageLog::instance().add(hwnd, msg, msg == WM_CREATE ? nullptr : mp1,
                             msg == WM_CREATE ? nullptr : mp2);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

void registerRecordingClass() {
  WinRegisterClass(NULLHANDLE, kRecordingClass, recordingProc, 0, 8);
}

QueueScope::QueueScope() : hab_(WinInitialize(0)), hmq_(WinCreateMsgQueue(hab_, 0)) {}

QueueScope::~QueueScope() {
  WinDestroyMsgQueue(hmq_);
  WinTerminate(hab_);
}

}  // namespace test
