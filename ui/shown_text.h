// Text the program writes into a field whose text limit is there for the user's typing. The
// field cuts whatever exceeds its limit, as a typed text would be; a figure the program shows
// must stay whole, since reading it back must give the figure again.
#pragma once

#include <initializer_list>

#include "platform/win/pm_types.h"

// Sets the text of `field` whole: its limit grows to the text's bytes when the text is longer
// than `typingLimit`, and goes back to `typingLimit` when it fits.
void ShowWholeText(HWND field, const char* text, SHORT typingLimit);

// When the focus is in one of the dialog's entry fields `fields`, its text is selected, so that
// typing replaces what the program has just shown there (a text set anew loses its selection).
void SelectShownText(HWND dlg, std::initializer_list<USHORT> fields);
