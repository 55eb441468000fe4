// The French and German modules against the English one, read the way the program reads them:
// the same resources under the same ids, every text translated and none lost, directives and
// mnemonics intact, the dialogs' controls unchanged but for their texts and room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/dos_module.h"
#include "platform/help/help_library.h"
#include "platform/resource/resource_access.h"
#include "platform/resource/resource_directory.h"
#include "platform/resource/resource_types.h"
#include "resources/kavrod.h"

namespace {

constexpr ULONG kStringIds = 1024;
constexpr LONG kStringCapacity = 256;
constexpr HAB kAnchor = 1;

struct Language {
  const char* module;
  const char* help;
  const char* fileDialogHelp;
  // Strings that read the same in this language as in English: names, numbers and words the
  // languages share.
  std::set<ULONG> sameAsEnglish;
  // The pictures that carry words, drawn in this language; every other resource without text is
  // the English one.
  std::set<std::pair<USHORT, USHORT>> translatedBitmaps;
};

// Names, numbers and the marks every language writes alike: the separator of a list of payments,
// the mark of more, the title bar's "file - name" with and without the mark of changes, a rate in
// percent.
const std::set<ULONG> kNamesAndNumbers = {1, 100, 245, 280, 282, 335, 336, 504, 506, 508, 509, 726};

const Language kLanguages[] = {
    {"KAVROF",
     "KAVROF.HLP",
     "FILEDLGF.HLP",
     [] {
       std::set<ULONG> same = kNamesAndNumbers;
       // "Date", "Page", "Total", "Avril" ... are French as they stand.
       same.insert({200, 256, 310, 363});
       return same;
     }(),
     {{RT_BITMAP, 7}, {RT_BITMAP, 8}}},
    {"KAVROG",
     "KAVROG.HLP",
     "FILEDLGG.HLP",
     [] {
       std::set<ULONG> same = kNamesAndNumbers;
       same.insert({108, 310, 314, 315, 317});  // Format, April, August, September, November
       same.insert({668, 670});                 // the US disclosure's APR keeps its name
       return same;
     }(),
     {{RT_BITMAP, 7}, {RT_BITMAP, 8}}},
};

// Test names and messages name the module, not the bytes of the record.
void PrintTo(const Language& language, std::ostream* out) {
  *out << language.module;
}

class Module {
 public:
  explicit Module(const char* name) {
    char failName[100] = "";
    rc_ = DosLoadModule(failName, sizeof failName, name, &handle_);
  }
  ~Module() {
    if (rc_ == NO_ERROR) DosFreeModule(handle_);
  }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  bool loaded() const { return rc_ == NO_ERROR; }
  HMODULE handle() const { return handle_; }

  std::string string(ULONG id) const {
    char buffer[kStringCapacity] = "";
    WinLoadString(kAnchor, handle_, id, kStringCapacity, buffer);
    return buffer;
  }
  std::vector<std::pair<USHORT, USHORT>> inventory() const {
    std::vector<std::pair<USHORT, USHORT>> all;
    const ResourceDirectory* d = moduleResourceDirectory(handle_);
    for (ULONG i = 0; d && i < d->count; ++i)
      all.emplace_back(d->entries[i].type, d->entries[i].id);
    std::sort(all.begin(), all.end());
    return all;
  }
  std::vector<BYTE> bytes(USHORT type, USHORT id) const {
    const BYTE* data = nullptr;
    ULONG size = 0;
    if (DosGetResource(handle_, type, id, &data) != NO_ERROR ||
        DosQueryResourceSize(handle_, type, id, &size) != NO_ERROR)
      return {};
    return {data, data + size};
  }
  DialogTemplate dialog(USHORT id) const {
    DialogTemplate d;
    EXPECT_EQ(loadDialogTemplate(handle_, id, d), NO_ERROR) << "dialog " << id;
    return d;
  }
  MenuTemplate menu(USHORT id) const {
    MenuTemplate m;
    EXPECT_EQ(loadMenuTemplate(handle_, id, m), NO_ERROR) << "menu " << id;
    return m;
  }

 private:
  HMODULE handle_ = 0;
  APIRET rc_ = NO_ERROR;
};

std::vector<USHORT> idsOfType(const Module& m, USHORT type) {
  std::vector<USHORT> ids;
  for (const auto& [t, id] : m.inventory())
    if (t == type) ids.push_back(id);
  return ids;
}

// The printf directives of a text, in order: "%d", "%s", "%5.2f" ...; "%%" is none.
std::vector<std::string> directives(const std::string& text) {
  std::vector<std::string> found;
  const auto within = [&](std::size_t at, const char* set) {
    return at < text.size() && text[at] != '\0' && std::strchr(set, text[at]) != nullptr;
  };
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
    std::size_t end = at + 1;
    if (within(end, "%")) {
      at = end + 1;
      continue;
    }
    while (within(end, "-+ #0"))
      ++end;
    while (within(end, "0123456789"))
      ++end;
    if (within(end, ".")) {
      ++end;
      while (within(end, "0123456789"))
        ++end;
    }
    if (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    found.push_back(text.substr(at, end - at));
    at = end;
  }
  return found;
}

// Adds the mnemonic of text to seen; a clash, a second "~" or a mnemonic that is not a plain
// letter or digit (the keyboard layer matches ASCII) is described in problems.
void collectMnemonic(const std::string& text, const std::string& where, std::set<char>& seen,
                     std::vector<std::string>& problems) {
  const std::size_t at = text.find('~');
  if (at == std::string::npos) return;
  if (text.find('~', at + 1) != std::string::npos) problems.push_back(where + ": two marks");
  const auto c = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
  if (!std::isalnum(c) || c >= 0x80) {
    problems.push_back(where + ": mnemonic on no plain letter in \"" + text + "\"");
    return;
  }
  if (!seen.insert(static_cast<char>(std::tolower(c))).second)
    problems.push_back(where + ": mnemonic '" + static_cast<char>(c) + "' twice, at \"" + text +
                       "\"");
}

void collectMenuMnemonics(const std::vector<MenuTemplateItem>& items, const std::string& where,
                          std::vector<std::string>& problems) {
  std::set<char> seen;
  for (const MenuTemplateItem& item : items) {
    collectMnemonic(item.text, where, seen, problems);
    if (!item.submenu.empty())
      collectMenuMnemonics(item.submenu, where + " > " + item.text, problems);
  }
}

// Menus alike but for their texts; a text is present exactly where the English one is.
void expectSameMenu(const std::vector<MenuTemplateItem>& english,
                    const std::vector<MenuTemplateItem>& translated, const std::string& where) {
  ASSERT_EQ(translated.size(), english.size()) << where;
  for (std::size_t i = 0; i < english.size(); ++i) {
    const std::string at = where + " item " + std::to_string(english[i].id);
    EXPECT_EQ(translated[i].id, english[i].id) << at;
    EXPECT_EQ(translated[i].style, english[i].style) << at;
    EXPECT_EQ(translated[i].attribute, english[i].attribute) << at;
    EXPECT_EQ(translated[i].text.empty(), english[i].text.empty()) << at;
    expectSameMenu(english[i].submenu, translated[i].submenu, at);
  }
}

bool overlaps(const DialogControl& a, const DialogControl& b) {
  return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

class LanguageModules : public ::testing::TestWithParam<Language> {
 protected:
  Module english_{"KAVROE"};
  Module translated_{GetParam().module};
  void SetUp() override {
    ASSERT_TRUE(english_.loaded());
    ASSERT_TRUE(translated_.loaded()) << GetParam().module;
  }
};

TEST_P(LanguageModules, CarryTheResourcesOfTheEnglishModuleTypeByType) {
  EXPECT_EQ(translated_.inventory(), english_.inventory());
  // Resources without words are the English ones, byte for byte; the pictures with words are
  // drawn anew at the same size.
  for (const auto& [type, id] : english_.inventory()) {
    if (type == RT_STRING || type == RT_MENU || type == RT_DIALOG) continue;
    const std::string at = "type " + std::to_string(type) + " id " + std::to_string(id);
    if (GetParam().translatedBitmaps.count({type, id})) {
      BitmapResource mine, theirs;
      ASSERT_EQ(loadBitmapResource(translated_.handle(), id, mine), NO_ERROR) << at;
      ASSERT_EQ(loadBitmapResource(english_.handle(), id, theirs), NO_ERROR) << at;
      EXPECT_EQ(std::make_tuple(mine.width, mine.height, mine.bitCount),
                std::make_tuple(theirs.width, theirs.height, theirs.bitCount))
          << at;
      EXPECT_TRUE(mine.bytes != theirs.bytes) << at << " still shows the English words";
    } else {
      EXPECT_EQ(translated_.bytes(type, id), english_.bytes(type, id)) << at;
    }
  }
}

TEST_P(LanguageModules, TranslateEveryStringAndKeepItsDirectives) {
  for (ULONG id = 0; id < kStringIds; ++id) {
    const std::string english = english_.string(id);
    const std::string text = translated_.string(id);
    EXPECT_EQ(text.empty(), english.empty()) << "string " << id << ": \"" << text << "\"";
    EXPECT_EQ(directives(text), directives(english)) << "string " << id << ": \"" << text << "\"";
    if (!english.empty() && !GetParam().sameAsEnglish.count(id)) {
      EXPECT_NE(text, english) << "string " << id << " is not translated";
    }
    // Blanks that line up report columns stay where they are.
    if (!english.empty() && english.front() == ' ') {
      EXPECT_EQ(text.front(), ' ') << "string " << id << " lost its leading blanks";
    }
  }
}

// The display name, and the file type the program stamps on every saved loan (string 282), are
// the same in every language, so that a file saved in one opens as a loan file in another.
TEST_P(LanguageModules, KeepTheNameAndTheFileType) {
  for (const ULONG id : {1u, 245u, 282u})
    EXPECT_EQ(translated_.string(id), english_.string(id)) << "string " << id;
}

TEST_P(LanguageModules, MenusKeepTheirItemsWithUniqueMnemonics) {
  std::vector<std::string> problems;
  for (USHORT id : idsOfType(english_, RT_MENU)) {
    const MenuTemplate english = english_.menu(id), translated = translated_.menu(id);
    expectSameMenu(english.items, translated.items, "menu " + std::to_string(id));
    collectMenuMnemonics(translated.items, "menu " + std::to_string(id), problems);
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_P(LanguageModules, DialogsKeepTheirControlsAndGiveEachMnemonicOnce) {
  std::vector<std::string> problems;
  for (USHORT id : idsOfType(english_, RT_DIALOG)) {
    const DialogTemplate english = english_.dialog(id), translated = translated_.dialog(id);
    const std::string at = "dialog " + std::to_string(id);
    EXPECT_EQ(std::make_tuple(translated.style, translated.frameFlags, translated.presentation),
              std::make_tuple(english.style, english.frameFlags, english.presentation))
        << at;
    EXPECT_EQ(translated.text.empty(), english.text.empty()) << at;
    ASSERT_EQ(translated.controls.size(), english.controls.size()) << at;
    std::set<char> seen;
    for (std::size_t i = 0; i < english.controls.size(); ++i) {
      const DialogControl &e = english.controls[i], &t = translated.controls[i];
      const std::string control = at + " control " + std::to_string(i) + " \"" + t.text + "\"";
      EXPECT_EQ(std::make_tuple(t.windowClass, t.id, t.style, t.presentation),
                std::make_tuple(e.windowClass, e.id, e.style, e.presentation))
          << control;
      EXPECT_EQ(t.text.empty(), e.text.empty()) << control;
      collectMnemonic(t.text, at, seen, problems);
      // Room taken for a longer text must not take a neighbour's.
      for (std::size_t k = i + 1; k < english.controls.size(); ++k)
        if (!overlaps(e, english.controls[k]) && overlaps(t, translated.controls[k]))
          problems.push_back(control + " now overlaps control " + std::to_string(k));
    }
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_P(LanguageModules, HelpLibrariesHaveEveryPanelTranslated) {
  const std::pair<const char*, const char*> libraries[] = {
      {"KAVROE.HLP", GetParam().help}, {"FILEDLGE.HLP", GetParam().fileDialogHelp}};
  for (const auto& [englishName, name] : libraries) {
    HelpLibrary english, translated;
    ASSERT_EQ(english.open(englishName), NO_ERROR) << english.error();
    ASSERT_EQ(translated.open(name), NO_ERROR) << translated.error();
    EXPECT_EQ(translated.panelIds(), english.panelIds()) << name;
    for (USHORT id : english.panelIds()) {
      const HelpPanel* mine = translated.panel(id);
      const HelpPanel* theirs = english.panel(id);
      if (!mine) continue;
      EXPECT_FALSE(mine->title.empty()) << name << " panel " << id;
      EXPECT_NE(mine->title, theirs->title) << name << " panel " << id << " title";
      EXPECT_TRUE(mine->text != theirs->text) << name << " panel " << id << " is not translated";
      // A translation runs to about the length of the English text, not to a summary of it.
      EXPECT_GT(mine->text.size() * 10, theirs->text.size() * 8) << name << " panel " << id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FrenchAndGerman, LanguageModules, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.module); });

// The English module holds itself to the same mnemonic rule the translations are checked by.
TEST(EnglishModule, GivesEachMnemonicOncePerDialogAndMenu) {
  const Module english("KAVROE");
  ASSERT_TRUE(english.loaded());
  std::vector<std::string> problems;
  for (USHORT id : idsOfType(english, RT_MENU))
    collectMenuMnemonics(english.menu(id).items, "menu " + std::to_string(id), problems);
  for (USHORT id : idsOfType(english, RT_DIALOG)) {
    std::set<char> seen;
    for (const DialogControl& c : english.dialog(id).controls)
      collectMnemonic(c.text, "dialog " + std::to_string(id), seen, problems);
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The pages of the notebook sit in the main window under its action bar: Alt with a letter goes
// to the page first, so a page's mnemonic must not be one of the action bar's. The Help button
// shares the Help menu's letter on purpose: both lead to help.
const USHORT kPageDialogs[] = {DLG_CALCULATOR, DLG_SETTINGS, DLG_QUALIFY, DLG_VULNERABILITY,
                               DLG_FILES,      DLG_PRINTER,  DLG_FORMAT,  DLG_PRINTER_SETUP};

char mnemonicOf(const std::string& text) {
  const std::size_t at = text.find('~');
  if (at == std::string::npos || at + 1 >= text.size()) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
}

class PageMnemonics : public ::testing::TestWithParam<const char*> {};

TEST_P(PageMnemonics, LeaveTheActionBarItsOwn) {
  const Module module(GetParam());
  ASSERT_TRUE(module.loaded()) << GetParam();
  std::map<char, USHORT> actionBar;  // mnemonic -> submenu id
  for (const MenuTemplateItem& item : module.menu(MENU_ACTION_BAR).items)
    if (const char m = mnemonicOf(item.text)) actionBar[m] = item.id;
  ASSERT_FALSE(actionBar.empty());
  std::vector<std::string> problems;
  for (USHORT id : kPageDialogs)
    for (const DialogControl& c : module.dialog(id).controls) {
      const auto menu = actionBar.find(mnemonicOf(c.text));
      if (menu == actionBar.end()) continue;
      if (c.id == DID_HELP_BUTTON && menu->second == IDM_HELP) continue;
      problems.push_back("dialog " + std::to_string(id) + " \"" + c.text +
                         "\" takes the key of menu " + std::to_string(menu->second));
    }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PageMnemonics,
                         ::testing::Values("KAVROE", "KAVROF", "KAVROG"),
                         [](const auto& info) { return std::string(info.param); });

// No text a user can read names a system other than the desktop Kavro runs on: the print
// queue and the print driver are the ones a Linux desktop has (CUPS), in every module and its
// help.
void collectMenuTexts(const std::vector<MenuTemplateItem>& items, const std::string& where,
                      std::vector<std::pair<std::string, std::string>>& texts) {
  for (const MenuTemplateItem& item : items) {
    texts.emplace_back(where, item.text);
    collectMenuTexts(item.submenu, where, texts);
  }
}

struct ModuleTexts {
  const char* module;
  const char* help;
  const char* fileDialogHelp;
};

void PrintTo(const ModuleTexts& texts, std::ostream* out) {
  *out << texts.module;
}

class ModuleWords : public ::testing::TestWithParam<ModuleTexts> {};

TEST_P(ModuleWords, NameNoOtherOperatingSystem) {
  const Module module(GetParam().module);
  ASSERT_TRUE(module.loaded()) << GetParam().module;
  std::vector<std::pair<std::string, std::string>> texts;  // where, text
  for (ULONG id = 0; id < kStringIds; ++id)
    texts.emplace_back("string " + std::to_string(id), module.string(id));
  for (USHORT id : idsOfType(module, RT_DIALOG)) {
    const DialogTemplate d = module.dialog(id);
    texts.emplace_back("dialog " + std::to_string(id), d.text);
    for (const DialogControl& c : d.controls)
      texts.emplace_back("dialog " + std::to_string(id), c.text);
  }
  for (USHORT id : idsOfType(module, RT_MENU))
    collectMenuTexts(module.menu(id).items, "menu " + std::to_string(id), texts);
  for (const char* name : {GetParam().help, GetParam().fileDialogHelp}) {
    HelpLibrary library;
    ASSERT_EQ(library.open(name), NO_ERROR) << library.error();
    for (USHORT id : library.panelIds()) {
      const HelpPanel* panel = library.panel(id);
      if (!panel) continue;
      const std::string where = std::string(name) + " panel " + std::to_string(id);
      texts.emplace_back(where, panel->title);
      texts.emplace_back(where, panel->text);
    }
  }
  std::vector<std::string> found;
  for (const auto& [where, text] : texts)
    if (text.find("OS/2") != std::string::npos) found.push_back(where + ": \"" + text + "\"");
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

const ModuleTexts kModuleTexts[] = {{"KAVROE", "KAVROE.HLP", "FILEDLGE.HLP"},
                                    {"KAVROF", "KAVROF.HLP", "FILEDLGF.HLP"},
                                    {"KAVROG", "KAVROG.HLP", "FILEDLGG.HLP"}};
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ModuleWords, ::testing::ValuesIn(kModuleTexts),
                         [](const auto& info) { return std::string(info.param.module); });

}  // namespace
