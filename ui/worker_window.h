// The worker: a thread of its own with an invisible object window that runs the long tasks one
// at a time, in the order they were posted, and reports each one's end with UM_TASK_DONE.
#pragma once

#include <atomic>
#include <string>

#include "platform/win/pm_types.h"

class Profile;
struct ProgramDocuments;

inline constexpr PCSZ kWorkerWindowClass = "KAVRO_OBJECT";
// The worker's stack: the window and print libraries need far more than a small stack.
inline constexpr ULONG kWorkerStackSize = 1024 * 1024;

// What the worker thread is started with (ui/worker_link.h without its own anchor block), and
// where it says its window is there. The thread takes it over and frees it.
struct WorkerStart {
  const ProgramDocuments& documents;
  Profile& profile;
  HMODULE resourceModule;
  const std::string& fileTypeName;
  HWND answer;
  std::atomic<HWND>& window;
};

// The thread's body; its argument is a WorkerStart made with new.
void WorkerThreadBody(void* start);
MRESULT WorkerWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
