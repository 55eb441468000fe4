// A settings file KAVRO.INI that the program cannot use as its own: the program says so once at
// start-up, naming the file and the reason, and goes on with the settings it could read; one that
// another program keeps locked does not hold the window up, and a write it refuses is reported.
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "../support/scratch_folder.h"
#include "../support/small_filesystem.h"
#include "platform/prf/prf.h"
#include "platform/win/list_messages.h"
#include "platform/win/pm_window.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "storage/recent_files.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/settings_write.h"

namespace fs = std::filesystem;

namespace {

const unsigned char kMethods[12] = {0, 4, 3, 0, 0, 2, 0, 0, 0x6D, 0x01, 0, 0};

class ProfileFault : public test::ProgramTest {
 protected:
  std::string profileFile() const { return folder + "/kavro/KAVRO.INI"; }
  // A profile of the program's own with one recent file and one named setting.
  void writeProfile() {
    writeBytes(pathIn("car.kav"), "");
    const HINI hini = PrfOpenProfile(0, profileFile().c_str());
    RecentFiles list;
    list.AddRecent(pathIn("car.kav").c_str());
    const RecentFiles::Record record = list.toRecord();
    PrfWriteProfileData(hini, kProfileApp, kLastFilesKey, record.data(), record.size());
    PrfWriteProfileData(hini, kMethodsApp, "CAR", kMethods, sizeof kMethods);
    PrfCloseProfile(hini);
  }
};

enum class Make { kGarbage, kTruncated, kForeign, kReadOnly, kDirectory, kFileForFolder };

struct FaultCase {
  const char* name;
  Make make;
  const char* before;  // the file's name comes between these two
  const char* after;
  bool read;  // the file's recent file and named setting are there
};

const FaultCase kFaultCases[] = {
    {"garbage", Make::kGarbage, "The settings file ",
     " is damaged. Settings you change last until Kavro ends.", false},
    {"cut_short", Make::kTruncated, "The settings file ",
     " is damaged. Settings you change last until Kavro ends.", false},
    {"another_programs_database", Make::kForeign, "",
     " belongs to another program. Settings you change last until Kavro ends.", false},
    {"read_only", Make::kReadOnly, "The settings file ",
     " is read-only. Its settings are used; those you change last until Kavro ends.", true},
    {"a_folder", Make::kDirectory, "",
     " is a folder, not a settings file. Settings you change last until Kavro ends.", false},
    {"a_file_in_place_of_its_folder", Make::kFileForFolder, "The settings file ",
     " cannot be created. Settings you change last until Kavro ends.", false},
};

class ProfileFaultBox : public ProfileFault, public ::testing::WithParamInterface<FaultCase> {
 protected:
  void make(Make what) {
    fs::create_directories(folder + "/kavro");
    switch (what) {
      case Make::kGarbage:
        writeBytes(profileFile(), std::string(3000, 'g'));
        break;
      case Make::kTruncated:
        writeProfile();
        writeBytes(profileFile(), fileBytes(profileFile()).substr(0, 4096));
        break;
      case Make::kForeign: {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(profileFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE songs (title TEXT)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        break;
      }
      case Make::kReadOnly:
        writeProfile();
        fs::permissions(profileFile(),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(folder, fs::perms::all);
        fs::permissions(folder + "/kavro", fs::perms::all);
        break;
      case Make::kDirectory:
        fs::create_directory(profileFile());
        break;
      case Make::kFileForFolder:
        fs::remove_all(folder + "/kavro");
        writeBytes(folder + "/kavro", "a file");
        break;
    }
  }
};

TEST_P(ProfileFaultBox, IsToldOnceAtStartUpWithTheFileAndTheReason) {
  const FaultCase& c = GetParam();
  make(c.make);
  // A root test runner passes every permission check; the read-only case meets the file as
  // "nobody" does (the file-system uid is the calling thread's own, and the threads it starts').
  const bool asNobody = c.make == Make::kReadOnly && geteuid() == 0;
  if (asNobody) setfsuid(65534);
  const bool started = startReady();
  if (asNobody) setfsuid(0);
  ASSERT_TRUE(started);
  dispatchPosted();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.before + profileFile() + c.after);
  EXPECT_EQ(boxes[0].style, MB_OK | MB_WARNING | MB_MOVEABLE);
  EXPECT_TRUE(ctx().profile->heldForRunOnly());
  EXPECT_EQ(ctx().recentFiles->count(), c.read ? 1 : 0);
  const char* named = ctx().profile->FirstSettingsName();
  EXPECT_EQ(named ? std::string(named) : "", c.read ? "CAR" : "");
  ASSERT_TRUE(closeAndRunToEnd());
  EXPECT_EQ(boxes.size(), 1u) << "told once: the run's writes land in memory";
  if (c.make == Make::kReadOnly) fs::permissions(profileFile(), fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Faults, ProfileFaultBox, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holding the profile's write lock: a thread of this test, on a connection of
// its own, from the holder's making until its end.
class HeldLock {
 public:
  explicit HeldLock(const std::string& file)
      : holder_([this, file] {
          const HINI hini = PrfOpenProfile(0, file.c_str());
          PrfUpdateProfileData(hini, kProfileApp, "Lock", [&](const std::vector<BYTE>& stored) {
            held_.set_value();
            letGo_.wait();
            return stored;
          });
          PrfCloseProfile(hini);
        }) {
    held_.get_future().wait();
  }
  ~HeldLock() {
    release_.set_value();
    holder_.join();
  }

 private:
  std::promise<void> held_, release_;
  std::future<void> letGo_ = release_.get_future();
  std::thread holder_;
};

// The program starts with what the locked file holds, says that the file is in use, and a Save of
// a named setting and the close each come back, while the lock is still held, with a box that says
// what was not saved.
TEST_F(ProfileFault, ALockedProfileDoesNotHoldTheWindowUpAndRefusedWritesAreTold) {
  writeProfile();
  const HeldLock lock(profileFile());

  ASSERT_TRUE(startReady());
  dispatchPosted();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The settings file " + profileFile() +
                               " is in use by another program. Settings you change may not be "
                               "saved.");
  EXPECT_FALSE(ctx().profile->heldForRunOnly());
  EXPECT_EQ(ctx().recentFiles->count(), 1) << "read while locked";

  turnTo(PAGE_SETTINGS);
  const HWND settings = page(PAGE_SETTINGS);
  const HWND list = WinWindowFromID(settings, IDC_NAMED_SETTINGS);
  ASSERT_TRUE(ctx().profile->SetSettingsName("CAR"));
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));  // <Save>
  WinSetFocus(HWND_DESKTOP, list);
  QTest::keyClick(test::inputWidgetOf(list), Qt::Key_Return);
  ASSERT_TRUE(dispatchUntil([] { return !SettingsWritePending(); }));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "The settings were not saved in " + profileFile() +
                               ": the file is in use by another program or cannot be written.");

  ctx().recentFiles->AddRecent(pathIn("boat.kav").c_str());
  ASSERT_TRUE(closeAndRunToEnd());
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].text, "The list of recent files was not saved in " + profileFile() +
                               ": the file is in use by another program or cannot be written.");
}

// A settings file that opens without a fault on a disk that is full: the printer the first start
// chooses for it is not stored, and the start says so, once.
TEST_F(ProfileFault, APrinterChoiceTheProfileRefusesAtTheStartIsToldOnce) {
  const SmallFilesystem disk(folder + "/kavro");
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small filesystem needs root";
  writeProfile();
  disk.fill();

  ASSERT_TRUE(startReady());
  dispatchPosted();
  EXPECT_EQ(ctx().profile->fault(), static_cast<ULONG>(PRF_FAULT_NONE));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The settings were not saved in " + profileFile() +
                               ": the file is in use by another program or cannot be written.");
}

// The Create Settings dialog, when it comes, gets `name` and Enter.
std::unique_ptr<QTimer> nameInCreateSettings(const char* name) {
  auto typing = std::make_unique<QTimer>();
  QObject::connect(typing.get(), &QTimer::timeout, [t = typing.get(), name] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* field = w->findChild<QLineEdit*>();
      if (!w->isVisible() || w->windowTitle() != QLatin1String("Create Settings") || !field)
        continue;
      t->stop();
      field->setFocus();
      QTest::keyClicks(field, name);
      QTest::keyClick(field, Qt::Key_Return);
      return;
    }
  });
  typing->start(10);
  return typing;
}

// Save, Save As and Delete of a named setting while another program holds the lock: the key comes
// back with the write handed to the worker, the window's loop serves what is posted while the
// lock is still held, and the refusal comes after, as the box that says the settings were not
// saved, with the list and the name in use as they were.
TEST_F(ProfileFault, ANamedSettingsWriteWaitsForTheLockOffTheWindowsThread) {
  writeProfile();
  const HeldLock lock(profileFile());
  ASSERT_TRUE(startReady());
  dispatchPosted();
  turnTo(PAGE_SETTINGS);
  const HWND list = WinWindowFromID(page(PAGE_SETTINGS), IDC_NAMED_SETTINGS);
  const std::string notSaved = "The settings were not saved in " + profileFile() +
                               ": the file is in use by another program or cannot be written.";
  struct Case {
    const char* name;
    SHORT item;
    std::size_t questions;  // boxes the action asks before its write
  };
  const Case cases[] = {{"<Save>", 1, 0}, {"<Save As>", 2, 0}, {"<Delete>", 3, 1}};
  for (const auto& c : cases) {
    ASSERT_TRUE(ctx().profile->SetSettingsName("CAR"));
    boxes.clear();
    boxAnswers = {MBID_YES};
    const auto typing = nameInCreateSettings("boat");
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(c.item), MPFROMSHORT(TRUE));
    WinSetFocus(HWND_DESKTOP, list);
    QTest::keyClick(test::inputWidgetOf(list), Qt::Key_Return);
    EXPECT_TRUE(SettingsWritePending()) << c.name;
    EXPECT_EQ(boxes.size(), c.questions) << c.name << ": no outcome before the key came back";
    dispatchPosted();
    ASSERT_TRUE(dispatchUntil([] { return !SettingsWritePending(); })) << c.name;
    ASSERT_EQ(boxes.size(), c.questions + 1) << c.name;
    EXPECT_EQ(boxes.back().text, notSaved) << c.name;
    EXPECT_STREQ(ctx().profile->SettingsName(), "CAR") << c.name;
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)), 5) << c.name;
  }
  const auto worker = trace->messagesOf(ctx().windows->workerWindow);
  EXPECT_EQ(std::count(worker.begin(), worker.end(), UM_WRITE_SETTINGS), 3)
      << "each write done by the worker";
}

}  // namespace
