#include "platform/prf/prf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class ProfileFile : public ::testing::Test {
 protected:
  void SetUp() override {
    hini_ = PrfOpenProfile(0, name_.c_str());
    ASSERT_NE(hini_, NULLHANDLE);
  }
  void TearDown() override { PrfCloseProfile(hini_); }
  void write(const char* app, const char* key, const std::string& value) {
    ASSERT_EQ(PrfWriteProfileData(hini_, app, key, value.data(), value.size()), TRUE) << key;
  }
  ULONG size(const char* app, const char* key) {
    ULONG bytes = 99;
    PrfQueryProfileSize(hini_, app, key, &bytes);
    return bytes;
  }
  std::string read(const char* app, const char* key, ULONG room = 256) {
    std::string buffer(room, '#');
    PrfQueryProfileData(hini_, app, key, buffer.data(), &room);
    return buffer.substr(0, room);
  }

  ScratchFolder folder_;
  std::string name_ = folder_.file("config/kavro/KAVRO.INI");
  HINI hini_ = NULLHANDLE;
};

TEST_F(ProfileFile, IsCreatedWithItsFoldersForTheOwnerOnly) {
  EXPECT_TRUE(fs::is_regular_file(name_));
  EXPECT_EQ(fs::status(name_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(folder_.file("config/kavro")).permissions() & fs::perms::all,
            fs::perms::owner_all);
}

struct SizeCase {
  const char* name;
  const char* key;
  std::string value;  // "" with write false: never written
  bool write;
  BOOL found;
  ULONG size;
};

const SizeCase kSizeCases[] = {
    {"missing key", "None", "", false, FALSE, 0},
    {"text with terminator", "Files", std::string("/home/ana\0", 10), true, TRUE, 10},
    {"binary with zeros", "Blob", std::string("\0\1\0\2", 4), true, TRUE, 4},
    {"empty value", "Empty", "", true, TRUE, 0},
    {"800-byte record", "LastFiles", std::string(800, 'x'), true, TRUE, 800},
};

TEST_F(ProfileFile, SizesAreExactByteCounts) {
  for (const auto& c : kSizeCases) {
    if (c.write) write("Kavro", c.key, c.value);
    ULONG bytes = 99;
    EXPECT_EQ(PrfQueryProfileSize(hini_, "Kavro", c.key, &bytes), c.found) << c.name;
    EXPECT_EQ(bytes, c.size) << c.name;
    if (c.found) {
      EXPECT_EQ(read("Kavro", c.key, 1000), c.value) << c.name;
    }
  }
}

TEST_F(ProfileFile, AppsAndKeysAreSeparateAndCaseSensitive) {
  write("Kavro", "Files", "a");
  write("Methods", "Files", "bb");
  EXPECT_EQ(read("Kavro", "Files"), "a");
  EXPECT_EQ(read("Methods", "Files"), "bb");
  EXPECT_EQ(size("Kavro", "files"), 0u);
  EXPECT_EQ(size("kavro", "Files"), 0u);
}

TEST_F(ProfileFile, ShortBufferGetsThePartThatFits) {
  write("Kavro", "Files", "abcdef");
  ULONG room = 4;
  char buffer[8] = {};
  EXPECT_EQ(PrfQueryProfileData(hini_, "Kavro", "Files", buffer, &room), FALSE);
  EXPECT_EQ(room, 4u);
  EXPECT_EQ(std::string(buffer), "abcd");
}

TEST_F(ProfileFile, NullKeyListsTheKeysInTheOrderWritten) {
  EXPECT_EQ(size("Methods", nullptr), 0u) << "no keys";
  write("Methods", "Home", "1");
  write("Methods", "Car", "2");
  write("Methods", "Boat", "3");
  write("Methods", "Car", "4");  // rewriting keeps the place
  write("Kavro", "Files", "x");
  const std::string expected("Home\0Car\0Boat\0\0", 15);
  EXPECT_EQ(size("Methods", nullptr), expected.size());
  EXPECT_EQ(read("Methods", nullptr), expected);
}

TEST_F(ProfileFile, NullDataDeletesTheKeyAndNullKeyTheApplication) {
  write("Methods", "Home", "1");
  write("Methods", "Car", "2");
  write("Kavro", "Files", "x");
  EXPECT_EQ(PrfWriteProfileData(hini_, "Methods", "Home", nullptr, 0), TRUE);
  EXPECT_EQ(size("Methods", "Home"), 0u);
  EXPECT_EQ(read("Methods", nullptr), std::string("Car\0\0", 5));
  EXPECT_EQ(PrfWriteProfileData(hini_, "Methods", nullptr, nullptr, 0), TRUE);
  EXPECT_EQ(size("Methods", nullptr), 0u);
  EXPECT_EQ(read("Kavro", "Files"), "x");
}

TEST_F(ProfileFile, ValuesOutliveTheHandle) {
  write("Kavro", "Files", "kept");
  PrfCloseProfile(hini_);
  hini_ = PrfOpenProfile(0, name_.c_str());
  ASSERT_NE(hini_, NULLHANDLE);
  EXPECT_EQ(read("Kavro", "Files"), "kept");
}

TEST_F(ProfileFile, ClosedHandleIsRefused) {
  const HINI closed = hini_;
  ASSERT_EQ(PrfCloseProfile(closed), TRUE);
  hini_ = PrfOpenProfile(0, nullptr);
  EXPECT_EQ(PrfWriteProfileData(closed, "Kavro", "Files", "x", 1), FALSE);
  ULONG bytes = 7;
  EXPECT_EQ(PrfQueryProfileSize(closed, "Kavro", "Files", &bytes), FALSE);
  EXPECT_EQ(bytes, 0u);
  EXPECT_EQ(PrfCloseProfile(closed), FALSE);
}

TEST(PrfOpenProfile, MemoryProfileLastsUntilClosed) {
  const HINI first = PrfOpenProfile(0, nullptr);
  const HINI second = PrfOpenProfile(0, nullptr);
  ASSERT_NE(first, NULLHANDLE);
  ASSERT_EQ(PrfWriteProfileData(first, "Kavro", "Files", "x", 1), TRUE);
  ULONG bytes = 0;
  EXPECT_EQ(PrfQueryProfileSize(first, "Kavro", "Files", &bytes), TRUE);
  EXPECT_EQ(PrfQueryProfileSize(second, "Kavro", "Files", &bytes), FALSE) << "each is its own";
  PrfCloseProfile(first);
  PrfCloseProfile(second);
}

TEST(PrfOpenProfile, FileThatIsNotAProfileIsNotOpenedNorTouched) {
  ScratchFolder folder;
  const std::string name = folder.file("KAVRO.INI");
  const std::string text = "this is someone's text file, not a profile\n" + std::string(600, 'x');
  writeBytes(name, text);
  EXPECT_EQ(PrfOpenProfile(0, name.c_str()), NULLHANDLE);
  EXPECT_EQ(fileBytes(name), text);
}

TEST(PrfOpenProfile, UnwritableFolderGivesNoHandle) {
  ScratchFolder folder;
  writeBytes(folder.file("plain"), "x");
  EXPECT_EQ(PrfOpenProfile(0, folder.file("plain/kavro/KAVRO.INI").c_str()), NULLHANDLE);
}

std::string keyName(int writer, int i) {
  return "w" + std::to_string(writer) + "k" + std::to_string(i);
}

bool writeKeys(const std::string& name, int writer, int count) {
  const HINI hini = PrfOpenProfile(0, name.c_str());
  if (hini == NULLHANDLE) return false;
  bool all = true;
  for (int i = 0; i < count; ++i) {
    const std::string key = keyName(writer, i);
    all = PrfWriteProfileData(hini, "Kavro", key.c_str(), key.data(), key.size()) == TRUE && all;
  }
  PrfCloseProfile(hini);
  return all;
}

void expectEveryKey(const std::string& name, int writers, int count) {
  const HINI hini = PrfOpenProfile(0, name.c_str());
  ASSERT_NE(hini, NULLHANDLE);
  for (int w = 0; w < writers; ++w) {
    for (int i = 0; i < count; ++i) {
      const std::string key = keyName(w, i);
      ULONG bytes = 0;
      EXPECT_EQ(PrfQueryProfileSize(hini, "Kavro", key.c_str(), &bytes), TRUE) << key;
      EXPECT_EQ(bytes, key.size()) << key;
    }
  }
  PrfCloseProfile(hini);
}

TEST(ProfileSharing, TwoProcessesWritingAtOnceLoseNoKey) {
  ScratchFolder folder;
  const std::string name = folder.file("KAVRO.INI");
  constexpr int kKeys = 150;
  PrfCloseProfile(PrfOpenProfile(0, name.c_str()));  // both find the table ready
  const pid_t first = startChild([&] { return writeKeys(name, 0, kKeys) ? 0 : 1; });
  const pid_t second = startChild([&] { return writeKeys(name, 1, kKeys) ? 0 : 1; });
  EXPECT_EQ(waitForChild(first), 0);
  EXPECT_EQ(waitForChild(second), 0);
  expectEveryKey(name, 2, kKeys);
}

TEST(ProfileSharing, TwoThreadsOnOneHandleLoseNoKey) {
  ScratchFolder folder;
  const std::string name = folder.file("KAVRO.INI");
  const HINI hini = PrfOpenProfile(0, name.c_str());
  ASSERT_NE(hini, NULLHANDLE);
  constexpr int kKeys = 150;
  std::vector<std::thread> threads;
  for (int w = 0; w < 2; ++w) {
    threads.emplace_back([hini, w] {
      for (int i = 0; i < kKeys; ++i) {
        const std::string key = keyName(w, i);
        PrfWriteProfileData(hini, "Kavro", key.c_str(), key.data(), key.size());
        ULONG bytes = 0;
        PrfQueryProfileSize(hini, "Kavro", key.c_str(), &bytes);
      }
    });
  }
  for (auto& t : threads)
    t.join();
  PrfCloseProfile(hini);
  expectEveryKey(name, 2, kKeys);
}

}  // namespace
