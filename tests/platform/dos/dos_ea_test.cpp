#include "platform/dos/dos_ea.h"

#include <gtest/gtest.h>

#include <sys/xattr.h>
#include <string>

#include "platform/dos/dos_file.h"
#include "platform/dos/dos_memory.h"
#include "support/scratch_folder.h"

namespace {

// One FEA2 in its list, laid out byte by byte.
std::string feaList(const std::string& name, const std::string& value) {
  std::string entry;
  entry += std::string(4, '\0');  // oNextEntryOffset
  entry += '\0';                  // fEA
  entry += static_cast<char>(name.size());
  entry += static_cast<char>(value.size() & 0xFF);
  entry += static_cast<char>(value.size() >> 8);
  entry += name + '\0' + value;
  const auto total = static_cast<unsigned>(entry.size() + 4);
  std::string list{static_cast<char>(total & 0xFF), static_cast<char>(total >> 8), '\0', '\0'};
  return list + entry;
}

std::string linuxAttribute(const std::string& file, const char* key) {
  char value[256];
  const ssize_t length = getxattr(file.c_str(), key, value, sizeof value);
  return length < 0 ? std::string("<none>") : std::string(value, static_cast<size_t>(length));
}

class AttributeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ULONG action = 0;
    ASSERT_EQ(DosOpen(name_.c_str(), &file_, &action, 0, FILE_NORMAL,
                      OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
                      OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE, nullptr),
              NO_ERROR);
  }
  void TearDown() override { DosClose(file_); }
  APIRET set(std::string list) {
    EAOP2 request{nullptr, list.data(), 7};
    return DosSetFileInfo(file_, FIL_QUERYEASIZE, &request, sizeof request);
  }

  ScratchFolder folder_;
  std::string name_ = folder_.file("data");
  HFILE file_ = 0;
};

const std::string kTypeValue("\xFD\xFF\x05\x00Kavro", 9);

TEST_F(AttributeFile, TypeBecomesTheUserAttribute) {
  ASSERT_EQ(set(feaList(".TYPE", kTypeValue)), NO_ERROR);
  EXPECT_EQ(linuxAttribute(name_, "user.TYPE"), kTypeValue);
}

TEST_F(AttributeFile, EmptyValueRemovesTheAttribute) {
  ASSERT_EQ(set(feaList(".TYPE", kTypeValue)), NO_ERROR);
  ASSERT_EQ(set(feaList(".TYPE", "")), NO_ERROR);
  EXPECT_EQ(linuxAttribute(name_, "user.TYPE"), "<none>");
}

struct BadListCase {
  const char* name;
  std::string list;
};

TEST_F(AttributeFile, InconsistentListsAreRefused) {
  std::string valueRunsPast = feaList(".TYPE", kTypeValue);
  valueRunsPast[10] = 60;
  std::string noTerminator = feaList(".TYPE", kTypeValue);
  noTerminator[12 + 5] = 'X';
  std::string shortList = feaList(".TYPE", kTypeValue);
  shortList[0] = 10;
  const BadListCase cases[] = {
      {"value runs past the list", valueRunsPast},
      {"name without terminator", noTerminator},
      {"list shorter than its entry", shortList},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(set(c.list), ERROR_EA_LIST_INCONSISTENT) << c.name;
    EXPECT_EQ(linuxAttribute(name_, "user.TYPE"), "<none>") << c.name;
  }
}

TEST_F(AttributeFile, OnlyLevelTwoSetsAttributes) {
  std::string list = feaList(".TYPE", kTypeValue);
  EAOP2 request{nullptr, list.data(), 0};
  EXPECT_EQ(DosSetFileInfo(file_, 1, &request, sizeof request), ERROR_INVALID_PARAMETER);
}

TEST(DosAllocMem, GivesZeroedMemoryAndFreesIt) {
  PVOID block = nullptr;
  ASSERT_EQ(DosAllocMem(&block, 64, PAG_COMMIT | PAG_READ | PAG_WRITE), NO_ERROR);
  ASSERT_NE(block, nullptr);
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(bytes[i], 0) << "byte " << i;
  EXPECT_EQ(DosFreeMem(block), NO_ERROR);
  EXPECT_EQ(DosAllocMem(&block, 0, PAG_COMMIT | PAG_READ), ERROR_INVALID_PARAMETER);
}

}  // namespace
