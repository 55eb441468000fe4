#include <set>
#include <string>

#include "kavroe_module.h"
#include "platform/help/help_library.h"
#include "platform/resource/resource_access.h"

namespace {

// Panels the program shows by number besides those named in the help tables: help for help,
// the File menu, the schedule page and its popup, the cover pages, every page and dialog, the
// general panel and keys help.
const USHORT kProgramPanels[] = {0,   1,   4,   5,    6,    50,   100,  400,  500, 600,
                                 700, 800, 900, 1000, 1100, 1200, 1300, 9991, 9999};

// Help text long enough to explain something, not a stub.
constexpr std::size_t kMinimumText = 200;

std::set<USHORT> panelsOfTheHelpTables(HMODULE module) {
  std::set<USHORT> panels;
  HelpTable table;
  EXPECT_EQ(loadHelpTable(module, 4096, table), NO_ERROR);
  for (const HelpTableEntry& e : table.entries) {
    panels.insert(e.extendedPanel);
    HelpSubtable subtable;
    EXPECT_EQ(loadHelpSubtable(module, e.subtableId(), subtable), NO_ERROR);
    for (const HelpSubtableEntry& s : subtable.entries)
      panels.insert(s.panel);
  }
  return panels;
}

void expectPanel(const HelpLibrary& library, USHORT id, const char* libraryName) {
  const HelpPanel* panel = library.panel(id);
  ASSERT_NE(panel, nullptr) << libraryName << " panel " << id;
  EXPECT_FALSE(panel->title.empty()) << libraryName << " panel " << id;
  EXPECT_GE(panel->text.size(), kMinimumText) << libraryName << " panel " << id;
}

using KavroeHelpLibrary = KavroeModule;

TEST_F(KavroeHelpLibrary, HoldsEveryPanelOfTheHelpTables) {
  HelpLibrary library;
  ASSERT_EQ(library.open("KAVROE.HLP"), NO_ERROR) << library.error();
  const std::set<USHORT> panels = panelsOfTheHelpTables(module());
  EXPECT_FALSE(panels.empty());
  for (USHORT id : panels)
    expectPanel(library, id, "KAVROE.HLP");
}

TEST_F(KavroeHelpLibrary, HoldsEveryPanelTheProgramShows) {
  HelpLibrary library;
  ASSERT_EQ(library.open("KAVROE.HLP"), NO_ERROR) << library.error();
  for (USHORT id : kProgramPanels)
    expectPanel(library, id, "KAVROE.HLP");
}

TEST_F(KavroeHelpLibrary, KeysHelpListsTheAccelerators) {
  HelpLibrary library;
  ASSERT_EQ(library.open("KAVROE.HLP"), NO_ERROR) << library.error();
  const HelpPanel* keys = library.panel(9999);
  ASSERT_NE(keys, nullptr);
  for (const char* key : {"Ctrl+PageDown", "Ctrl+PageUp", "Ctrl+Home", "Ctrl+End", "Ctrl+Up",
                          "Ctrl+Down", "Alt+Down", "F1"}) {
    EXPECT_NE(keys->text.find(key), std::string::npos) << key;
  }
}

TEST(FileDialogHelpLibrary, HoldsTheFileDialogPanels) {
  HelpLibrary library;
  ASSERT_EQ(library.open("FILEDLGE.HLP"), NO_ERROR) << library.error();
  for (USHORT id : {0, 900})
    expectPanel(library, id, "FILEDLGE.HLP");
}

}  // namespace
