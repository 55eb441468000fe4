// The program's windows and the state of their run: the main window's handles, the notebook's
// page table and the tasks on their way to the worker. They are the main window's and the
// notebook's own (with the task flow that disables them, ui/worker_tasks.cpp and
// ui/task_result.cpp); every other file reaches a window through the accessors of
// ui/main_window.h and ui/notebook_pages.h, and never sees this record.
#pragma once

#include <atomic>
#include <deque>
#include <string>

#include "platform/win/pm_types.h"
#include "ui/page_index.h"

// A task posted while another was pending, with its parameter.
struct QueuedTask {
  ULONG task;
  MPARAM parameter;
};

struct ProgramWindows {
  HWND clientWindow = NULLHANDLE;
  HWND menuWindow = NULLHANDLE;
  HWND messageLine = NULLHANDLE;
  HWND notebook = NULLHANDLE;
  // Set by the worker thread, read by the interface once UM_WORKER_READY has arrived.
  std::atomic<HWND> workerWindow{NULLHANDLE};

  ULONG currentPageId = 0;
  ULONG previousPageIndex = 0;
  ULONG currentPageIndex = 0;
  ULONG pageCount = 0;
  ULONG pageIds[kPageCount] = {};
  // Help panel by page; 0 stands for the general panel 9991.
  USHORT pageHelpIds[kPageCount] = {};
  HWND pageWindows[kPageCount] = {};

  // First the calculator page's size (used once to size the frame), then the client size.
  LONG clientWidth = 0;
  LONG clientHeight = 0;
  TID workerThread = 0;
  LONG messageLineHeight = 0;
  // A worker task is running: a page turn then leaves the task's progress text in place.
  bool busy = false;
  // Tasks posted to the worker whose UM_TASK_DONE has not arrived yet (interface thread only):
  // while there are any, the action bar and the notebook stay disabled and nothing but the
  // worker touches the documents.
  ULONG tasksPending = 0;
  // Those of them not handed to the worker yet: each goes once the one before is done, so that no
  // task reads the documents while the result of the one before is being swapped in.
  std::deque<QueuedTask> queuedTasks;
  // Where the documents printed by the tasks since the last UM_TASK_DONE went (interface thread
  // only, see UM_PRINTED).
  std::string printedWhere;
  // The user closed the window while a task ran or before the worker was ready: the close goes
  // on once the worker reports back.
  bool closeRequested = false;
  // The main window has painted: the pages not made at start-up are to be made.
  bool remainingPagesWanted = false;
};
