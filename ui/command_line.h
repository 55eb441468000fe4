// The command line: language switches and the file to open at start-up.
//
// On Linux an absolute path begins with "/", so an argument is a language switch only when it is
// exactly "/" and one letter (either case), or "-E", "-F", "-G". "E", "F" and "G" choose the
// English, French or German module and help libraries; any other switch letter is ignored; a
// later switch overrides an earlier one. Every other argument names a file, and a later one
// replaces an earlier one. Without a switch the desktop's language decides, as a desktop user
// expects: see desktopLanguageLetter.
#pragma once

#include <string>
#include <string_view>

struct LanguageModules {
  std::string resourceModule = "KAVROE";
  std::string helpLibrary = "KAVROE.HLP";
  std::string fileDialogHelpLibrary = "FILEDLGE.HLP";
  char letter = 'E';  // the system's own texts (buttons, dialogs, help viewer) follow it
};

struct CommandLine {
  LanguageModules language;
  bool languageSwitched = false;  // a switch E, F or G chose the language
  std::string fileName;           // empty when none is named
};

// The switch letter in upper case, or 0 when the argument is no switch.
char languageSwitchLetter(std::string_view argument);

CommandLine parseCommandLine(int argc, const char* const* argv);

// The modules and help libraries of language letter E, F or G.
LanguageModules languageModules(char letter);

// The language of the desktop's messages as the C library reads it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty (null for one that is not set). A value that
// begins with "fr" is French (F), with "de" German (G); any other, and none, English (E).
char desktopLanguageLetter(const char* lcAll, const char* lcMessages, const char* lang);
