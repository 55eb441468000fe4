// The program's own window messages. Pages and the main window hand the worker one task per
// message; the worker reports back with the rest. Parameters not named are 0.
#pragma once

#include "platform/win/pm_messages.h"

// Sent or posted to a page: the page takes the focus.
inline constexpr ULONG UM_ACTIVATE = WM_USER + 1;
// Posted by the worker window to the main window once it can take tasks.
inline constexpr ULONG UM_WORKER_READY = WM_USER + 2;
// Posted by the worker after every task.
inline constexpr ULONG UM_TASK_DONE = WM_USER + 3;
// Posted; mp1 is a text the sender allocated with newErrorText, freed by the receiver.
inline constexpr ULONG UM_SHOW_ERROR = WM_USER + 4;
// Posted by the worker; mp1 is a text as for UM_SHOW_ERROR, saying where a printed document went.
// Once the task is done, the message line shows it (with the task's others) for "Task complete.".
inline constexpr ULONG UM_PRINTED = WM_USER + 47;
// Posted by the worker thread after its loop has ended and its window is destroyed.
inline constexpr ULONG UM_WORKER_ENDED = WM_USER + 5;
// Settings page to calculator page: the methods of the loan changed.
inline constexpr ULONG UM_METHODS_CHANGED = WM_USER + 6;
// The page reloads its controls from the documents.
inline constexpr ULONG UM_RELOAD = WM_USER + 7;
// To a worksheet page: reset its worksheet and show it.
inline constexpr ULONG UM_CLEAR_WORKSHEET = WM_USER + 76;
// Posted by the main window to itself at its first paint: the pages not made at start-up are made.
inline constexpr ULONG UM_MAKE_PAGES = WM_USER + 8;

// Tasks of the worker window, all posted.
inline constexpr ULONG UM_BUILD_SCHEDULES = WM_USER + 10;
inline constexpr ULONG UM_BUILD_REPAYMENT = WM_USER + 11;
// To the worker: clear the calculator's loan.
inline constexpr ULONG UM_CLEAR_CALCULATOR = WM_USER + 12;
inline constexpr ULONG UM_DESELECT_ALL = WM_USER + 14;
// mp1: an EditRequest (ui/schedule_requests.h) allocated with new, owned by the worker from then
// on. UM_DESELECT_ALL and UM_RESET_PAYMENTS: a ViewSelection likewise.
inline constexpr ULONG UM_EDIT_SELECTED = WM_USER + 16;
inline constexpr ULONG UM_EDIT_ALL = WM_USER + 17;
inline constexpr ULONG UM_RESET_PAYMENTS = WM_USER + 18;
inline constexpr ULONG UM_SAVE = WM_USER + 19;
// The file is the context's fileName.
inline constexpr ULONG UM_LOAD = WM_USER + 20;
inline constexpr ULONG UM_PRINT_SCHEDULE = WM_USER + 21;
inline constexpr ULONG UM_PRINT_AFFORDABILITY = WM_USER + 22;
inline constexpr ULONG UM_PRINT_VULNERABILITY = WM_USER + 23;
inline constexpr ULONG UM_PRINT_ALL = WM_USER + 24;
// The schedule written to a file; mp1: its name, a posted text (ui/posted_text.h).
inline constexpr ULONG UM_EXPORT = WM_USER + 25;
// The close hands the recent-file list to the worker (mp1: a RecentFiles the worker deletes),
// which merges it into the profile off the window's thread, since that may wait for another
// program's lock; a merge that fails comes back as UM_SHOW_ERROR before UM_WORKER_ENDED.
inline constexpr ULONG UM_STORE_RECENT_FILES = WM_USER + 44;
// A named setting's write (mp1: a SettingsWrite the worker owns from then on), done off the
// window's thread for the same reason; the worker posts it back to its page with the outcome.
inline constexpr ULONG UM_WRITE_SETTINGS = WM_USER + 73;
// To the settings page: mp1 is the SettingsWrite, done, which the page deletes.
inline constexpr ULONG UM_SETTINGS_WRITTEN = WM_USER + 74;

// Posted by the worker to the main window while a task runs. UM_SHOW_PROGRESS: mp1 a posted text
// (ui/posted_text.h) for the message line. UM_TASK_RESULT: mp1 the task's TaskResult
// (ui/task_result.h), once per task before its UM_TASK_DONE; both owned by the receiver.
inline constexpr ULONG UM_TASK_RESULT = WM_USER + 60;
inline constexpr ULONG UM_SHOW_PROGRESS = WM_USER + 61;
// Posted by the main window to the worker: mp1 a Loan, a task's former one, whose lines and
// edits the worker's next working copy reuses; owned by the worker.
inline constexpr ULONG UM_SPARE_LOAN = WM_USER + 62;

// Sent to a notebook page when a reason a refused key put on its status line is over: the page
// shows its own status again and returns TRUE. A page that returns FALSE gets its first status.
inline constexpr ULONG UM_SHOW_STATUS = WM_USER + 50;

// Sent by the main window to the schedule page once a task's result is in the loan and the view:
// the page's summary follows the lines.
inline constexpr ULONG UM_SCHEDULE_SHOWN = WM_USER + 88;
