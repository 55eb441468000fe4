// The Files page: the folder the file dialogs open in, checked before it is stored.
#include <QAbstractButton>
#include <QTest>
#include <filesystem>

#include "platform/prf/prf.h"
#include "platform/win/alarm.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "ui/files_folder.h"
#include "ui/page_index.h"

namespace {

class FilesPage : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    std::filesystem::create_directory(pathIn("loans"));
    ASSERT_TRUE(startReady());
    turnTo(PAGE_FILES);
  }
  void TearDown() override {
    if (program && ctx().windows->workerThread) {
      EXPECT_TRUE(closeAndRunToEnd());
    }
    ProgramTest::TearDown();
  }
  HWND files() { return page(PAGE_FILES); }
  std::string shown() {
    char text[300] = {};
    WinQueryDlgItemText(files(), IDC_FILES_PATH, sizeof text, text);
    return text;
  }
  void press(USHORT button) {
    auto* b = qobject_cast<QAbstractButton*>(test::widgetOf(WinWindowFromID(files(), button)));
    ASSERT_NE(b, nullptr);
    b->click();
    dispatchPosted();
  }
};

TEST_F(FilesPage, StartsWithTheCurrentFolderStored) {
  EXPECT_EQ(storedFilesFolder(*ctx().profile), std::filesystem::current_path().string());
  EXPECT_EQ(shown(), std::filesystem::current_path().string());
}

struct FolderCase {
  const char* name;
  std::string typed;
  const char* error;  // null: accepted
  std::string shownAfter;
  std::string stored;  // "" : the folder stored before stays
};

TEST_F(FilesPage, SaveStoresOnlyAnAbsoluteFolderThatExists) {
  const std::string before = storedFilesFolder(*ctx().profile);
  const std::string loans = pathIn("loans");
  const FolderCase cases[] = {
      {"empty", "", "Invalid or missing name.", "", ""},
      {"relative", "loans", "Invalid or missing name.", "loans", ""},
      {"a drive letter is no folder here", "C:\\LOANS", "Invalid or missing name.", "C:\\LOANS",
       ""},
      {"missing folder", pathIn("gone"), "Invalid file directory.", pathIn("gone"), ""},
      {"missing with a slash: shortened, still missing", pathIn("gone") + "/",
       "Invalid file directory.", pathIn("gone"), ""},
      {"a file is no folder", pathIn("loans/../kavro/KAVRO.INI"), "Invalid file directory.",
       pathIn("loans/../kavro/KAVRO.INI"), ""},
      {"an existing folder", loans, nullptr, loans, loans},
      {"the root", "/", nullptr, "/", "/"},
  };
  for (const auto& c : cases) {
    boxes.clear();
    alarms.clear();
    WinSetDlgItemText(files(), IDC_FILES_PATH, c.typed.c_str());
    press(DID_SAVE);
    if (c.error) {
      ASSERT_EQ(boxes.size(), 1u) << c.name;
      EXPECT_EQ(boxes[0].text, c.error) << c.name;
      EXPECT_EQ(boxes[0].title, "Kavro") << c.name;
      EXPECT_EQ(boxes[0].owner, files()) << c.name;
      EXPECT_EQ(boxes[0].style, 0x4040u) << c.name;
      EXPECT_EQ(storedFilesFolder(*ctx().profile), before) << c.name;
      EXPECT_TRUE(alarms.empty()) << c.name;
    } else {
      EXPECT_TRUE(boxes.empty()) << c.name;
      EXPECT_EQ(storedFilesFolder(*ctx().profile), c.stored) << c.name;
      EXPECT_EQ(alarms, (std::vector<ULONG>{WA_NOTE})) << c.name;
    }
    EXPECT_EQ(shown(), c.shownAfter) << c.name;
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(files(), IDC_FILES_PATH)) << c.name;
    if (!c.error) {
      // Put the first folder back for the next case.
      const std::string b = before;
      ctx().profile->WriteKey(kFilesKey, b.c_str(), static_cast<ULONG>(b.size() + 1));
    }
  }
}

TEST_F(FilesPage, AFolderTheProfileRefusesToStoreSoundsTheErrorAndSaysSo) {
  PrfCloseProfile(ctx().profile->handle());  // the profile gone from under the page
  WinSetDlgItemText(files(), IDC_FILES_PATH, pathIn("loans").c_str());
  press(DID_SAVE);
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_ERROR}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The settings were not saved in " + folder +
                               "/kavro/KAVRO.INI: the file is in use by another program or "
                               "cannot be written.");
}

TEST_F(FilesPage, UndoShowsTheStoredFolderAgain) {
  const std::string stored = storedFilesFolder(*ctx().profile);
  WinSetDlgItemText(files(), IDC_FILES_PATH, "/somewhere/else");
  press(DID_UNDO);
  EXPECT_EQ(shown(), stored);
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_NOTE}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(files(), IDC_FILES_PATH));
}

}  // namespace
