// The main client window (class "KAVRO"): the message line across its top and the notebook with
// the twelve pages below it; it dispatches the action bar and the accelerators, follows page
// turns, and runs the orderly shutdown together with the worker.
#pragma once

#include <string>

#include "platform/win/pm_types.h"

struct AppContext;

inline constexpr PCSZ kMainWindowClass = "KAVRO";

MRESULT MainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The notebook's subclass: Alt+Down released sends the focus into the page on top.
MRESULT NotebookSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The main window's handles, for code outside it: the client, which owns the program's boxes and
// hears the worker; the message line; the action bar; the worker's object window (NULLHANDLE
// until the worker is ready and after it ended).
HWND mainWindowOf(const AppContext& ctx);
HWND messageLineOf(const AppContext& ctx);
HWND actionBarOf(const AppContext& ctx);
HWND workerWindowOf(const AppContext& ctx);

// The message line says `text`, all of it: a file's path may be longer than the line takes typed.
void ShowOnMessageLine(const AppContext& ctx, const std::string& text);
