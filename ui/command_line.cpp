#include "ui/command_line.h"

namespace {

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void chooseLanguage(char letter, CommandLine& line) {
  if (letter != 'E' && letter != 'F' && letter != 'G') return;
  line.language = languageModules(letter);
  line.languageSwitched = true;
}

}  // namespace

LanguageModules languageModules(char letter) {
  const std::string l(1, letter);
  return {"KAVRO" + l, "KAVRO" + l + ".HLP", "FILEDLG" + l + ".HLP", letter};
}

char desktopLanguageLetter(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string_view value;
  for (const char* candidate : {lcAll, lcMessages, lang}) {
    if (candidate && *candidate) {
      value = candidate;
      break;
    }
  }
  if (value.substr(0, 2) == "fr") return 'F';
  if (value.substr(0, 2) == "de") return 'G';
  return 'E';
}

char languageSwitchLetter(std::string_view argument) {
  if (argument.size() != 2) return 0;
  if (argument[0] == '/' && isLetter(argument[1])) return upper(argument[1]);
  if (argument == "-E" || argument == "-F" || argument == "-G") return argument[1];
  return 0;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k] ? argv[k] : "";
    if (const char letter = languageSwitchLetter(argument))
      chooseLanguage(letter, line);
    else if (!argument.empty())
      line.fileName = argument;
  }
  return line;
}
