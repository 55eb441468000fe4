// What the user typed and the program refused: the reason stands on the status line of the
// notebook page that holds the control, until the control is left; an entry refused only when
// the user confirms it (OK, Save) has its reason in a box. A control of a dialog outside
// the notebook's pages that knows its AppContext (window word 0) has it on the main window's
// message line, whose text comes back when the control is left; any other control has the
// alarm alone.
#pragma once

#include <string>

#include "platform/win/pm_types.h"

struct AppContext;

// The alarm and the reason.
void RefuseInput(HWND control, const std::string& reason);
// The reason alone, for a refusal the control has sounded already.
void ShowRefusalReason(HWND control, const std::string& reason);
// The page's own status again, when `control` put a reason on it.
void EndRefusal(HWND control);
// An entry confirmed and refused: string `reasonId` in a box owned by the dialog or page `owner`.
void RefuseInBox(HWND owner, const AppContext& ctx, ULONG reasonId);
// The reason a numeric spin button gives for a refused value: the range its limits allow.
std::string SpinRangeReason(HWND spin);
// A spin button's value refused as the user confirms it: the focus there, the error sound and
// the range it takes.
void RefuseSpinValue(HWND spin);
// A spin button's notification `code` from control `id` of `dlg`: a refused key says the range,
// and leaving the spin button ends its reason.
void SayWhySpinRefused(HWND dlg, USHORT id, USHORT code);
