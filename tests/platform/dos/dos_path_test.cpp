#include "platform/dos/dos_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

struct StatusCase {
  const char* name;
  const char* file;
  ULONG bufferSize;
  APIRET rc;
  ULONG size;
  ULONG attributes;
};

const StatusCase kStatusCases[] = {
    {"file", "data", 24, NO_ERROR, 5, 0},
    {"folder", "sub", 24, NO_ERROR, 0, FILE_DIRECTORY},
    {"missing file", "none", 24, ERROR_FILE_NOT_FOUND, 0, 0},
    {"missing folder", "gone/none", 24, ERROR_PATH_NOT_FOUND, 0, 0},
    {"buffer too small", "data", 23, ERROR_BUFFER_OVERFLOW, 0, 0},
};

TEST(DosQueryPathInfo, StandardLevelReportsSizeAndKind) {
  for (const auto& c : kStatusCases) {
    ScratchFolder folder;
    writeBytes(folder.file("data"), "12345");
    fs::create_directory(folder.file("sub"));
    FILESTATUS3 status{};
    EXPECT_EQ(DosQueryPathInfo(folder.file(c.file).c_str(), FIL_STANDARD, &status, c.bufferSize),
              c.rc)
        << c.name;
    if (c.rc != NO_ERROR) continue;
    if (!(c.attributes & FILE_DIRECTORY)) {
      EXPECT_EQ(status.cbFile, c.size) << c.name;
    }
    EXPECT_EQ(status.attrFile & FILE_DIRECTORY, c.attributes) << c.name;
    EXPECT_GE(status.fdateLastWrite >> 9, 40) << c.name << ": written after 2020";
  }
}

struct FullNameCase {
  const char* name;
  const char* asked;     // relative to the scratch folder
  const char* expected;  // relative to the scratch folder
};

const FullNameCase kFullNameCases[] = {
    {"plain file", "data", "data"},
    {"file not there yet", "new", "new"},
    {"through a folder link", "folderlink/inner", "sub/inner"},
    {"link to a file", "filelink", "data"},
    {"dangling link", "dangling", "sub/later"},
    {"dot parts", "sub/../data", "data"},
};

TEST(DosQueryPathInfo, FullNameResolvesLinks) {
  for (const auto& c : kFullNameCases) {
    ScratchFolder folder;
    const fs::path base = fs::canonical(folder.path());
    writeBytes(folder.file("data"), "x");
    fs::create_directory(folder.file("sub"));
    fs::create_directory_symlink("sub", folder.file("folderlink"));
    fs::create_symlink("data", folder.file("filelink"));
    fs::create_symlink(folder.file("sub/later"), folder.file("dangling"));
    char full[512] = {};
    ASSERT_EQ(DosQueryPathInfo(folder.file(c.asked).c_str(), FIL_QUERYFULLNAME, full, sizeof full),
              NO_ERROR)
        << c.name;
    EXPECT_EQ(std::string(full), (base / c.expected).string()) << c.name;
  }
}

TEST(DosQueryPathInfo, FullNameNeedsRoomForTheTerminator) {
  ScratchFolder folder;
  const std::string full = fs::canonical(folder.path()).string();
  char buffer[512] = {};
  EXPECT_EQ(DosQueryPathInfo(full.c_str(), FIL_QUERYFULLNAME, buffer, full.size()),
            ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(DosQueryPathInfo(full.c_str(), FIL_QUERYFULLNAME, buffer, full.size() + 1), NO_ERROR);
  EXPECT_EQ(std::string(buffer), full);
}

// Changes the current folder for one test and puts the old one back.
class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& to) : old_(fs::current_path()) { fs::current_path(to); }
  ~CurrentFolder() { fs::current_path(old_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  fs::path old_;
};

TEST(DosQueryCurrentDir, GivesTheFolderBelowTheRoot) {
  ScratchFolder folder;
  fs::create_directory(folder.path() / "loans");
  const fs::path where = fs::canonical(folder.path() / "loans");
  const std::string expected = where.relative_path().string();
  const auto needed = static_cast<ULONG>(expected.size() + 1);
  struct Case {
    const char* name;
    fs::path folder;
    ULONG disk;
    ULONG bufferSize;
    APIRET rc;
    std::string text;
    ULONG sizeAfter;
  };
  const Case cases[] = {
      {"exact room", where, 0, needed, NO_ERROR, expected, needed},
      {"one byte short", where, 0, needed - 1, ERROR_BUFFER_OVERFLOW, "", needed},
      {"the root", "/", 0, 8, NO_ERROR, "", 8},
      {"a drive other than the current", where, 3, needed, ERROR_INVALID_DRIVE, "", needed},
  };
  for (const auto& c : cases) {
    CurrentFolder cd(c.folder);
    std::vector<BYTE> buffer(512, 0);
    ULONG size = c.bufferSize;
    EXPECT_EQ(DosQueryCurrentDir(c.disk, buffer.data(), &size), c.rc) << c.name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), c.text) << c.name;
    EXPECT_EQ(size, c.sizeAfter) << c.name;
  }
  EXPECT_EQ(DosQueryCurrentDir(0, nullptr, nullptr), ERROR_INVALID_PARAMETER);
}

TEST(DosDelete, RemovesOnceAndReportsMissing) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  writeBytes(name, "x");
  EXPECT_EQ(DosDelete(name.c_str()), NO_ERROR);
  EXPECT_FALSE(fs::exists(name));
  EXPECT_EQ(DosDelete(name.c_str()), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DosDelete(folder.file("gone/data").c_str()), ERROR_PATH_NOT_FOUND);
}

TEST(DosMove, ReplacesTheTargetAndKeepsItsPermissions) {
  ScratchFolder folder;
  const std::string target = folder.file("target");
  const std::string fresh = folder.file("fresh");
  writeBytes(target, "old");
  writeBytes(fresh, "new");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::permissions(fresh, fs::perms::all);
  ASSERT_EQ(DosMove(fresh.c_str(), target.c_str()), NO_ERROR);
  EXPECT_EQ(fileBytes(target), "new");
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(DosMove, MissingSourceFails) {
  ScratchFolder folder;
  EXPECT_EQ(DosMove(folder.file("none").c_str(), folder.file("target").c_str()),
            ERROR_FILE_NOT_FOUND);
}

}  // namespace
