#include "print/res_string.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "print/report_fixture.h"

namespace {

class ResStringTest : public ReportTest {};

struct LoadCase {
  const char* name;
  HAB anchor;
  bool withModule;
  ULONG id;
  ULONG capacity;
  const char* text;
};

TEST_F(ResStringTest, LoadsFromTheStringTableCutToCapacity) {
  const LoadCase cases[] = {
      {"display name", kAnchor, true, 245, 15, "Kavro"},
      {"exactly fits", kAnchor, true, 245, 6, "Kavro"},
      {"one short: cut to capacity - 1", kAnchor, true, 245, 5, "Kavr"},
      {"41 characters at capacity 20 keep 19", kAnchor, true, 257, 20, "A M O R T I Z A T I"},
      {"leading blanks kept", kAnchor, true, 255, 20, " Sum Of "},
      {"id 0 is empty", kAnchor, true, 0, 30, ""},
      {"anchor 0 is empty", 0, true, 245, 30, ""},
      {"id without text is empty", kAnchor, true, 383, 30, ""},
      {"no module is empty", kAnchor, false, 245, 30, ""},
  };
  for (const auto& c : cases) {
    const StringTable table = strings();
    const ResString s(c.anchor, c.withModule ? table.module : 0, c.id, c.capacity);
    EXPECT_STREQ(s.text(), c.text) << c.name;
    EXPECT_EQ(s.length(), std::string(c.text).size()) << c.name;
    EXPECT_EQ(s.capacity(), c.capacity) << c.name;
    EXPECT_EQ(s.anchor(), c.anchor) << c.name;
  }
}

struct IntegerCase {
  const char* name;
  std::int16_t value;
  const char* text;
};

TEST(ResString, IntegerTextHasCapacityTen) {
  const IntegerCase cases[] = {
      {"one", 1, "1"},
      {"zero", 0, "0"},
      {"smallest", -32768, "-32768"},
      {"largest", 32767, "32767"},
  };
  for (const auto& c : cases) {
    const ResString s(c.value);
    EXPECT_STREQ(s.text(), c.text) << c.name;
    EXPECT_EQ(s.length(), std::string(c.text).size()) << c.name;
    EXPECT_EQ(s.capacity(), 10u) << c.name;
    EXPECT_EQ(s.anchor(), 0u) << c.name;
    EXPECT_EQ(s.module(), 0u) << c.name;
  }
}

TEST(ResString, TextConstructorTakesExactlyTheRoomItNeeds) {
  const ResString s("LPT");
  EXPECT_STREQ(s.text(), "LPT");
  EXPECT_EQ(s.capacity(), 4u);
  const ResString empty("");
  EXPECT_EQ(empty.capacity(), 1u);
  EXPECT_EQ(empty.length(), 0u);
}

struct JoinCase {
  const char* name;
  ResString left;
  ResString right;
  const char* text;
  ULONG capacity;
};

TEST_F(ResStringTest, JoiningGrowsOnlyWhenNeeded) {
  const StringTable t = strings();
  const JoinCase cases[] = {
      {"LPT2", ResString("LPT"), ResString(std::int16_t{2}), "LPT2", 5},
      {"room enough: capacity kept", t.load(256, 20), ResString(" 12"), "Page 12", 20},
      {"just fits", ResString(t.anchor, t.module, 256, 6), ResString("!"), "Page!", 6},
      {"one over: grows to the joined text", ResString(t.anchor, t.module, 256, 5), ResString("!"),
       "Page!", 6},
      {"empty right: a plain copy", ResString(t.anchor, t.module, 256, 30), ResString(""), "Page",
       30},
      {"empty left", ResString(""), ResString("abc"), "abc", 4},
  };
  for (const auto& c : cases) {
    const ResString joined = c.left + c.right;
    EXPECT_STREQ(joined.text(), c.text) << c.name;
    EXPECT_EQ(joined.length(), std::string(c.text).size()) << c.name;
    EXPECT_EQ(joined.capacity(), c.capacity) << c.name;
    EXPECT_EQ(joined.anchor(), c.left.anchor()) << c.name;
    EXPECT_EQ(joined.module(), c.left.module()) << c.name;
    EXPECT_STREQ(c.left.text(), std::string(c.text).substr(0, c.left.length()).c_str())
        << c.name << ": left unchanged";
  }
}

TEST_F(ResStringTest, CopyAndAssignmentTakeTheOthersCapacityAndOrigin) {
  const ResString loaded = strings().load(246, 40);
  const ResString copy(loaded);
  EXPECT_STREQ(copy.text(), "Amount");
  EXPECT_EQ(copy.capacity(), 40u);
  EXPECT_EQ(copy.anchor(), kAnchor);
  EXPECT_EQ(copy.module(), strings().module);
  EXPECT_NE(copy.text(), loaded.text()) << "a buffer of its own";

  ResString target("a much longer text than the other one");
  target = loaded;
  EXPECT_STREQ(target.text(), "Amount");
  EXPECT_EQ(target.capacity(), 40u);
  EXPECT_EQ(target.module(), strings().module);

  ResString& self = target;
  target = self;
  EXPECT_STREQ(target.text(), "Amount");
  EXPECT_EQ(target.capacity(), 40u);
}

TEST(ResString, StreamsAsOneStringUnderWidthAndAlignment) {
  std::ostringstream out;
  out << '[' << std::setw(8) << std::right << ResString("ab") << ']';
  out << '[' << std::setw(8) << std::left << ResString("cd") << ']';
  out << '[' << std::setw(2) << ResString("longer") << ']';
  EXPECT_EQ(out.str(), "[      ab][cd      ][longer]");
}

}  // namespace
