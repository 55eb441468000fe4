// Text the program writes into a field whose text limit is there for the user's typing. The
// field cuts whatever exceeds its limit, as a typed text would be; a figure the program shows
// must stay whole, since reading it back must give the figure again.
#pragma once

#include "platform/win/pm_types.h"

// Sets the text of `field` whole: its limit grows to the text's bytes when the text is longer
// than `typingLimit`, and goes back to `typingLimit` when it fits.
void ShowWholeText(HWND field, const char* text, SHORT typingLimit);
