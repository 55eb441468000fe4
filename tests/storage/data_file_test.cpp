#include "storage/data_file.h"

#include <gtest/gtest.h>

#include <sys/xattr.h>
#include <filesystem>
#include <functional>
#include <string>

#include "support/scratch_folder.h"

namespace {

struct RefusalCase {
  const char* name;
  std::function<APIRET(DataFile& file, const std::string& otherName)> act;
  bool startOpen;  // opened for output on "data" before the act
  const char* nameAtConstruction;
  APIRET rc;
  const char* errorText;
};

const RefusalCase kRefusals[] = {
    {"Open without a name", [](DataFile& f, auto&) { return f.Open(DataFile::kRead); }, false, "",
     8, "Missing filename."},
    {"Open twice", [](DataFile& f, auto&) { return f.Open(DataFile::kRead); }, true, "data", 8,
     "File already open."},
    {"OpenNamed while open", [](DataFile& f, auto& n) { return f.OpenNamed(n.c_str(), 0); }, true,
     "data", 8, "File already open."},
    {"OpenNamed while open, empty name", [](DataFile& f, auto&) { return f.OpenNamed("", 0); },
     true, "data", 8, "File already open."},
    {"OpenNamed with an empty name", [](DataFile& f, auto&) { return f.OpenNamed("", 0); }, false,
     "data", 8, "Missing file name."},
    {"Read when closed",
     [](DataFile& f, auto&) {
       char b[4];
       return f.Read(b, 4);
     },
     false, "data", 8, "File not open."},
    {"Write when closed", [](DataFile& f, auto&) { return f.Write("ab", 2); }, false, "data", 8,
     "File not open."},
    {"SeekBy when closed", [](DataFile& f, auto&) { return f.SeekBy(1); }, false, "data", 8,
     "File not open."},
    {"SeekToStart when closed", [](DataFile& f, auto&) { return f.SeekToStart(); }, false, "data",
     8, "File not open."},
    {"SeekToEnd when closed", [](DataFile& f, auto&) { return f.SeekToEnd(); }, false, "data", 8,
     "File not open."},
    {"SetType when closed", [](DataFile& f, auto&) { return f.SetType("Kavro"); }, false, "data", 8,
     "File not open."},
    {"Close when closed", [](DataFile& f, auto&) { return f.Close(); }, false, "data", 8,
     "File not open."},
    {"Flush when closed", [](DataFile& f, auto&) { return f.Flush(); }, false, "data", 8,
     "File not open."},
    {"mode above 2", [](DataFile& f, auto&) { return f.Open(3); }, false, "data", 8, ""},
};

TEST(DataFile, RefusesWithTextAndCode) {
  for (const auto& c : kRefusals) {
    ScratchFolder folder;
    writeBytes(folder.file("data"), "abc");
    const std::string name = *c.nameAtConstruction ? folder.file(c.nameAtConstruction) : "";
    DataFile file(name.c_str());
    if (c.startOpen) {
      ASSERT_EQ(file.Open(DataFile::kOutput), NO_ERROR) << c.name;
    }
    EXPECT_EQ(c.act(file, folder.file("other")), c.rc) << c.name;
    EXPECT_EQ(file.ErrorText(), c.errorText) << c.name;
    EXPECT_EQ(file.isOpen(), c.startOpen) << c.name;
  }
}

TEST(DataFile, NameLongerThanItsFieldIsRefusedNotCut) {
  const std::string longName = "/tmp/" + std::string(255, 'n');  // 260 characters
  DataFile file(longName.c_str());
  EXPECT_EQ(file.Open(DataFile::kOutput), ERROR_FILENAME_EXCED_RANGE);
  EXPECT_EQ(file.ErrorText(), "File name too long.");
  EXPECT_FALSE(file.isOpen());
  EXPECT_FALSE(file.Exists());
  DataFile later("");
  EXPECT_EQ(later.OpenNamed(longName.c_str(), DataFile::kOutput), ERROR_FILENAME_EXCED_RANGE);
  EXPECT_EQ(later.ErrorText(), "File name too long.");
  const std::string fits(DataFile::kMaxName, 'n');
  DataFile exact(fits.c_str());
  EXPECT_STREQ(exact.fileName(), fits.c_str()) << "259 characters fit";
}

TEST(DataFile, FailedOpenLeavesItClosedAtEnd) {
  ScratchFolder folder;
  DataFile file(folder.file("none").c_str());
  EXPECT_EQ(file.Open(DataFile::kRead), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(file.ErrorText(), "") << "a failing DosOpen leaves the text to the caller";
  DataFile inMissingFolder(folder.file("gone/none").c_str());
  EXPECT_EQ(inMissingFolder.Open(DataFile::kOutput), ERROR_PATH_NOT_FOUND);
}

struct ReadCase {
  const char* name;
  std::string content;
  ULONG count;
  APIRET rc;
  ULONG delivered;
  ULONG positionAfter;
  bool atEndAfter;
};

const ReadCase kReads[] = {
    {"empty file", "", 4, NO_ERROR, 0, 0, true},
    {"part of the file", "abcdef", 4, NO_ERROR, 4, 4, false},
    {"exactly to the last byte", "abcd", 4, NO_ERROR, 4, 4, true},
    {"past the end", "ab", 4, NO_ERROR, 2, 2, true},
};

TEST(DataFile, ReadsCountPositionAndEnd) {
  for (const auto& c : kReads) {
    ScratchFolder folder;
    writeBytes(folder.file("data"), c.content);
    DataFile file(folder.file("data").c_str());
    ASSERT_EQ(file.Open(DataFile::kRead), NO_ERROR) << c.name;
    EXPECT_EQ(file.position(), 0u) << c.name;
    EXPECT_EQ(file.size(), c.content.size()) << c.name;
    EXPECT_FALSE(file.atEnd()) << c.name << ": a fresh open is not at end, even when empty";
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, c.count), c.rc) << c.name;
    EXPECT_EQ(file.lastReadCount(), c.delivered) << c.name;
    EXPECT_EQ(std::string(buffer, c.delivered), c.content.substr(0, c.delivered)) << c.name;
    EXPECT_EQ(file.position(), c.positionAfter) << c.name;
    EXPECT_EQ(file.atEnd(), c.atEndAfter) << c.name;
  }
}

struct SeekCase {
  const char* name;
  ULONG readFirst;
  LONG offset;
  APIRET rc;
  ULONG positionAfter;
  bool atEndAfter;
};

const SeekCase kSeeks[] = {
    {"back over a header", 3, -3, NO_ERROR, 0, false},
    {"forward within", 0, 4, NO_ERROR, 4, false},
    {"forward to the end", 0, 6, NO_ERROR, 6, true},
    {"back before the start falls back to it", 2, -10, NO_ERROR, 0, false},
};

TEST(DataFile, SeeksRelativeAndFallsBack) {
  for (const auto& c : kSeeks) {
    ScratchFolder folder;
    writeBytes(folder.file("data"), "abcdef");
    DataFile file(folder.file("data").c_str());
    ASSERT_EQ(file.Open(DataFile::kRead), NO_ERROR) << c.name;
    char buffer[8];
    if (c.readFirst) file.Read(buffer, c.readFirst);
    EXPECT_EQ(file.SeekBy(c.offset), c.rc) << c.name;
    EXPECT_EQ(file.position(), c.positionAfter) << c.name;
    EXPECT_EQ(file.atEnd(), c.atEndAfter) << c.name;
    EXPECT_EQ(file.ErrorText(), "") << c.name;
  }
}

TEST(DataFile, SeeksToStartAndEnd) {
  ScratchFolder folder;
  writeBytes(folder.file("data"), "abcdef");
  DataFile file(folder.file("data").c_str());
  ASSERT_EQ(file.Open(DataFile::kRead), NO_ERROR);
  EXPECT_EQ(file.SeekToEnd(), NO_ERROR);
  EXPECT_EQ(file.position(), 6u);
  EXPECT_TRUE(file.atEnd());
  EXPECT_EQ(file.SeekToStart(), NO_ERROR);
  EXPECT_EQ(file.position(), 0u);
  EXPECT_FALSE(file.atEnd());
}

// A position beyond what 32 bits count cannot be reached; a sparse file costs no disk.
TEST(DataFile, FailedMovesAreDescribed) {
  ScratchFolder folder;
  const std::string name = folder.file("huge");
  writeBytes(name, "x");
  std::filesystem::resize_file(name, 5ull << 30);
  DataFile file(name.c_str());
  ASSERT_EQ(file.Open(DataFile::kRead), NO_ERROR);
  EXPECT_EQ(file.SeekToEnd(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(file.ErrorText(), "DosSetFilePtr error rc=87");
  EXPECT_EQ(file.SeekToStart(), NO_ERROR);
  EXPECT_EQ(file.SeekBy(0x7FFFFFFF), NO_ERROR);
  EXPECT_EQ(file.SeekBy(0x7FFFFFFF), NO_ERROR);
  EXPECT_EQ(file.SeekBy(0x7FFFFFFF), ERROR_INVALID_PARAMETER)
      << "beyond 4 GiB, and the end of the file is too";
  EXPECT_EQ(file.ErrorText(), "DosSetFilePtr error rc=87");
  EXPECT_EQ(file.position(), 0xFFFFFFFEu) << "a refused move leaves the position";
  char byte = 'y';
  EXPECT_EQ(file.Read(&byte, 1), NO_ERROR);
  EXPECT_EQ(file.lastReadCount(), 1u) << "read where the class says it is";
  EXPECT_EQ(byte, '\0');
}

TEST(DataFile, OutputReplacesAndCloseCutsToTheHighestWrite) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  writeBytes(name, "an older and longer content");
  {
    DataFile file(name.c_str());
    ASSERT_EQ(file.Open(DataFile::kOutput), NO_ERROR);
    EXPECT_EQ(fileBytes(name), "") << "an existing file is emptied";
    ASSERT_EQ(file.Write("abcdef", 6), NO_ERROR);
    EXPECT_EQ(file.position(), 6u);
    EXPECT_EQ(file.size(), 6u);
    ASSERT_EQ(file.SeekBy(-4), NO_ERROR);
    ASSERT_EQ(file.Write("XY", 2), NO_ERROR);
    EXPECT_EQ(file.position(), 4u);
    EXPECT_EQ(file.size(), 6u) << "a shorter rewrite keeps the highest position";
    EXPECT_FALSE(file.atEnd()) << "writing leaves at end alone";
    ASSERT_EQ(file.Close(), NO_ERROR);
  }
  EXPECT_EQ(fileBytes(name), "abXYef");
}

TEST(DataFile, ExtendPositionsAtTheEnd) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  writeBytes(name, "old");
  DataFile file(name.c_str());
  ASSERT_EQ(file.Open(DataFile::kExtend), NO_ERROR);
  EXPECT_EQ(file.position(), 0u) << "extend replaces, as output does";
  ASSERT_EQ(file.Write("new", 3), NO_ERROR);
  ASSERT_EQ(file.Close(), NO_ERROR);
  EXPECT_EQ(fileBytes(name), "new");
}

TEST(DataFile, DestroyingAnOpenFileClosesIt) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  { DataFile(name.c_str()).Open(DataFile::kOutput); }
  DataFile again(name.c_str());
  EXPECT_EQ(again.Open(DataFile::kOutput), NO_ERROR) << "the lock went with the handle";
}

TEST(DataFile, OutputIsExclusiveAndReadIsShared) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  DataFile writer(name.c_str());
  ASSERT_EQ(writer.Open(DataFile::kOutput), NO_ERROR);
  DataFile reader(name.c_str());
  EXPECT_EQ(reader.Open(DataFile::kRead), ERROR_SHARING_VIOLATION);
  writer.Close();
  ASSERT_EQ(reader.Open(DataFile::kRead), NO_ERROR);
  DataFile secondReader(name.c_str());
  EXPECT_EQ(secondReader.Open(DataFile::kRead), NO_ERROR);
}

std::string typeOnDisk(const std::string& name) {
  char value[64];
  const ssize_t length = getxattr(name.c_str(), "user.TYPE", value, sizeof value);
  return length < 0 ? "<none>" : std::string(value, static_cast<size_t>(length));
}

TEST(DataFile, SetTypeStampsTheTypeAttribute) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  DataFile file(name.c_str());
  ASSERT_EQ(file.Open(DataFile::kOutput), NO_ERROR);
  ASSERT_EQ(file.SetType("Kavro"), NO_ERROR);
  ASSERT_EQ(file.Close(), NO_ERROR);
  EXPECT_EQ(typeOnDisk(name), std::string("\xFD\xFF\x05\x00Kavro", 9));
}

TEST(DataFile, SetTypeOnAReadFileChangesNothing) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  writeBytes(name, "x");
  DataFile file(name.c_str());
  ASSERT_EQ(file.Open(DataFile::kRead), NO_ERROR);
  EXPECT_EQ(file.SetType("Kavro"), 8u);
  EXPECT_EQ(file.ErrorText(), "File not open in output or extend mode.");
  EXPECT_EQ(typeOnDisk(name), "<none>");
}

TEST(DataFile, DeleteAndExists) {
  ScratchFolder folder;
  const std::string name = folder.file("data");
  DataFile file(name.c_str());
  EXPECT_FALSE(file.Exists());
  writeBytes(name, "x");
  EXPECT_TRUE(file.Exists());
  EXPECT_EQ(file.Delete(), NO_ERROR);
  EXPECT_FALSE(file.Exists());
  EXPECT_EQ(file.Delete(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
