// Reader of the help libraries (KAVROE.HLP, FILEDLGE.HLP): plain UTF-8 text of our own format.
//
//   :help 1                          first line: the format and its version
//   :# a comment                     ignored
//   :panel 100 Calculator page       starts panel 100 with its title
//   Body lines, as written.          the panel's text until the next :panel
//   ::text                           a body line that begins with ":" (one ":" is dropped)
//
// In the text a blank line separates paragraphs and a line beginning with "- " is a list item.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/os2def.h"

struct HelpPanel {
  USHORT id = 0;
  std::string title;
  std::string text;  // lines joined with "\n", without leading or trailing blank lines
};

class HelpLibrary {
 public:
  // Reads the library NAME (such as "KAVROE.HLP") from the program's module folder, where the
  // resource modules are. ERROR_INVALID_NAME for a name with a path in it, ERROR_FILE_NOT_FOUND,
  // ERROR_BAD_FORMAT for a malformed library (error() says where); the library stays empty.
  APIRET open(PCSZ name);
  // Reads a library from a path; the same codes.
  APIRET load(const std::string& path);
  // Parses library text; source names it in error messages.
  APIRET parse(const std::string& text, const std::string& source);

  const HelpPanel* panel(USHORT id) const;
  std::vector<USHORT> panelIds() const;
  // What went wrong in the last open, load or parse, e.g. "KAVROE.HLP line 7: panel 100 twice".
  const std::string& error() const { return error_; }

 private:
  APIRET fail(APIRET rc, std::string message);

  std::map<USHORT, HelpPanel> panels_;
  std::string error_;
};
