// The language of the texts the system itself shows: the buttons of message boxes, the file and
// print dialogs, the help window. On the original desktop they came with the system; here they
// follow the resource module the program chose, as a Linux program's follow its language.
#pragma once

#include "platform/win/pm_types.h"

// language: 'E', 'F' or 'G', the letter that ends the names of the program's resource modules.
// Qt's own texts follow when Qt's translations for the language are installed, and stay
// English otherwise. FALSE, and the language unchanged, for another letter or before
// WinInitialize. Meant for start-up, before the first window shows.
BOOL WinSetSystemLanguage(HAB hab, CHAR language);

namespace pm {

enum class SystemLanguage { English, French, German };

SystemLanguage systemLanguage();

// One text of the system in each of its languages, UTF-8; "&" marks a mnemonic, as in Qt.
struct SystemText {
  const char* english;
  const char* french;
  const char* german;
};

// The text in the language set.
const char* inSystemLanguage(const SystemText& text);

}  // namespace pm
