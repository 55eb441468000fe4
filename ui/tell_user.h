// The one way a failure reaches the user. The rule: a failure is told once, in a box (OK,
// moveable, the program's title unless the failure has a title of its own) owned by the window
// that hears of it. Code that is not on that window's thread, or is in the middle of work it must
// not stop, posts the text (UM_SHOW_ERROR) and never sends: the window shows the box when it next
// reads its queue. The message line never carries a failure, it says what the program is doing.
// What the user typed and the program refused is no failure: ui/input_refusal.h says why (in
// this box, of the error kind, when the refusal comes as the user confirms the entry).
#pragma once

#include <string_view>

#include "platform/win/pm_types.h"

// From any thread: `window` shows `text` in its box (ShowToldFailure). A post the window's queue
// refuses frees the text.
void TellUser(HWND window, std::string_view text);

// The window's UM_SHOW_ERROR: the posted text, now its own, in the box owned by `owner`.
void ShowToldFailure(HWND owner, const char* title, MPARAM posted);

// The box's icon: a warning where the user's work goes on without what failed (a file, a print,
// a setting not stored), an error where a part of the program itself failed (a window call, the
// help).
enum class FailureKind { kWarning, kError };

// On the window's thread, at once.
void ShowFailure(HWND owner, const char* title, const char* text,
                 FailureKind kind = FailureKind::kWarning);
