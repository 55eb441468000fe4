#include "print/line_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/dos/dos_file.h"
#include "print/port_device.h"
#include "print/port_environment.h"
#include "print/text_stream.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace {

std::string spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += s;
  return out;
}

struct WriteCase {
  const char* name;
  const char* setup;
  int shiftRight;
  int linesPerPage;
  std::string text;
  int count;  // -1: the text's length
  std::string sent;
  int consumed;
  int pageNumber;
};

const WriteCase kWriteCases[] = {
    {"shift 0 adds nothing", "", 0, 60, "ab\r\ncd\r\n", -1, "ab\r\ncd\r\n", 8, 1},
    {"shift 30 after opening, carriage returns and form feeds", "", 30, 60, "ab\r\ncd\fe", -1,
     spaces(30) + "ab\r" + spaces(30) + "\ncd\f" + spaces(30) + "e", 8, 2},
    {"only a line end: return, indent, feed", "", 3, 60, "\r\n", -1, spaces(3) + "\r   \n", 2, 1},
    {"setup string first, never counted", "\x1b(s17H\r\n\n\f", 0, 1, "x\r\ny\r\nz", -1,
     "\x1b(s17H\r\n\n\fx\r\ny\r\fz", 7, 2},
    {"empty setup string sends nothing first", "", 0, 60, "Q", -1, "Q", 1, 1},
    {"41st line feed of 40 goes out as a form feed", "", 0, 40, repeat("L\r\n", 42), -1,
     repeat("L\r\n", 40) + "L\r\f" + "L\r\n", 126, 2},
    {"after the form feed of an overflow the indent follows", "", 2, 40, repeat("\r\n", 41) + "x",
     -1, spaces(2) + repeat("\r  \n", 40) + "\r  \f  x", 83, 2},
    {"a form feed restarts the line count", "", 0, 2, "\n\f\n\n\n", -1, "\n\f\n\n\f", 5, 3},
    {"control-Z ends the text", "", 0, 60,
     "ab\x1a"
     "cd",
     -1, "ab", 2, 1},
    {"count 0 sends nothing", "", 0, 60, "abc\r\n", 0, "", 0, 1},
    {"tabs and escapes pass unchanged", "", 0, 60, "\t\x1b&l1O\x7f", -1, "\t\x1b&l1O\x7f", 7, 1},
};

TEST(LinePrinter, WritesTextByTheRules) {
  for (const auto& c : kWriteCases) {
    ScratchFolder folder;
    const std::string port = folder.file("lpt1");
    PortRedirect redirect(1, port);
    LinePrinter printer;
    printer.setSetupString(c.setup);
    printer.setShiftRight(c.shiftRight);
    printer.setLinesPerPage(c.linesPerPage);
    ASSERT_TRUE(printer.OpenPort()) << c.name;
    EXPECT_EQ(printer.pageNumber(), 1) << c.name;
    const int count = c.count < 0 ? static_cast<int>(c.text.size()) : c.count;
    EXPECT_EQ(printer.WriteText(c.text.c_str(), count), c.consumed) << c.name;
    EXPECT_EQ(printer.pageNumber(), c.pageNumber) << c.name;
    printer.ClosePort();
    EXPECT_EQ(printer.pageNumber(), 0) << c.name;
    EXPECT_FALSE(printer.failed()) << c.name;
    // Closing ejects nothing: the bytes end as the text left them.
    EXPECT_EQ(fileBytes(port), c.sent) << c.name;
  }
}

TEST(LinePrinter, BlocksFromAStreamGoOutInOrderAndEmptyTheStream) {
  ScratchFolder folder;
  const std::string port = folder.file("port");
  PortRedirect redirect(2, port);
  LinePrinter printer;
  printer.setDeviceName("LPT2");
  ASSERT_TRUE(printer.OpenPort());
  TextStream block(1024);
  block << "first\r\n";
  EXPECT_EQ(printer.WriteStream(block), 7);
  EXPECT_EQ(block.count(), 0u);
  block << "second\r\n";
  EXPECT_EQ(printer.WriteStream(block), 8);
  printer.ClosePort();
  EXPECT_EQ(fileBytes(port), "first\r\nsecond\r\n");
}

TEST(LinePrinter, ClosedPrinterTakesNothing) {
  LinePrinter printer;
  EXPECT_EQ(printer.WriteText("abc", 3), 0);
  EXPECT_EQ(printer.pageNumber(), 0);
  printer.ClosePort();  // closing a closed printer is harmless
  EXPECT_FALSE(printer.isOpen());
}

TEST(LinePrinter, ReopeningReplacesTheFormerOutput) {
  ScratchFolder folder;
  const std::string port = folder.file("lpt1");
  writeBytes(port, "an older and longer job");
  PortRedirect redirect(1, port);
  LinePrinter printer;
  ASSERT_TRUE(printer.OpenPort());
  printer.WriteText("new", 3);
  printer.ClosePort();
  EXPECT_EQ(fileBytes(port), "new");
}

TEST(LinePrinter, LongTextsAreCutToTheirFields) {
  LinePrinter printer;
  printer.setDeviceName("LPT123456789");
  EXPECT_STREQ(printer.deviceName(), "LPT12345");
  const std::string setup(60, 'S');
  printer.setSetupString(setup.c_str());
  EXPECT_EQ(std::string(printer.setupString()), std::string(40, 'S'));
}

struct OpenFailureCase {
  const char* name;
  const char* deviceName;
  const char* redirectTo;  // nullptr: no redirection
};

TEST(LinePrinter, PortThatCannotBeOpenedFails) {
  ScratchFolder folder;
  const std::string missingFolder = folder.file("no-such-folder/lpt");
  const OpenFailureCase cases[] = {
      {"path in a missing folder", "LPT1", missingFolder.c_str()},
      {"a folder", "LPT1", folder.path().c_str()},
      {"not a port name", "PRN", nullptr},
      {"port 0 does not exist", "LPT0", nullptr},
  };
  for (const auto& c : cases) {
    std::unique_ptr<PortRedirect> redirect;
    if (c.redirectTo) redirect = std::make_unique<PortRedirect>(1, c.redirectTo);
    LinePrinter printer;
    printer.setDeviceName(c.deviceName);
    EXPECT_FALSE(printer.OpenPort()) << c.name;
    EXPECT_FALSE(printer.isOpen()) << c.name;
    EXPECT_EQ(printer.WriteText("x", 1), 0) << c.name;
  }
}

TEST(LinePrinter, PortInUseCannotBeOpenedTwice) {
  ScratchFolder folder;
  PortRedirect redirect(1, folder.file("lpt1"));
  LinePrinter first;
  LinePrinter second;
  ASSERT_TRUE(first.OpenPort());
  EXPECT_FALSE(second.OpenPort());
  first.ClosePort();
  EXPECT_TRUE(second.OpenPort());
}

TEST(LinePrinter, DeviceThatAcceptsNothingFailsButTheJobIsCounted) {
  PortRedirect redirect(1, "/dev/full");
  LinePrinter printer;
  ASSERT_TRUE(printer.OpenPort());
  const std::string page = repeat("a line of the report\r\n", 1000);
  EXPECT_EQ(printer.WriteText(page.c_str(), static_cast<LONG>(page.size())),
            static_cast<LONG>(page.size()));
  printer.ClosePort();
  EXPECT_TRUE(printer.failed());
}

TEST(LinePrinter, DeviceThatStopsAcceptingKeepsWhatItTookAndFails) {
  ScratchFolder folder;
  const std::string port = folder.file("lpt1");
  const std::string text = repeat("0123456789\r\n", 5000);
  const int rc = runInChild([&] {
    PortRedirect redirect(1, port);
    limitFileSize(20000);
    LinePrinter printer;
    printer.setLinesPerPage(1000000);  // no form feeds: the text goes out unchanged
    if (!printer.OpenPort()) return 2;
    if (printer.WriteText(text.c_str(), static_cast<LONG>(text.size())) !=
        static_cast<LONG>(text.size()))
      return 3;
    printer.ClosePort();
    return printer.failed() ? 0 : 4;
  });
  EXPECT_EQ(rc, 0);
  const std::string sent = fileBytes(port);
  EXPECT_LE(sent.size(), 20000u);
  EXPECT_TRUE(sent == text.substr(0, sent.size())) << "the bytes taken are the text's first";
}

TEST(LinePrinter, FailureLastsOnlyUntilTheNextOpening) {
  ScratchFolder folder;
  const std::string port = folder.file("lpt1");
  LinePrinter printer;
  {
    PortRedirect full(1, "/dev/full");
    ASSERT_TRUE(printer.OpenPort());
    printer.WriteText("x", 1);
    printer.ClosePort();
    ASSERT_TRUE(printer.failed());
  }
  PortRedirect redirect(1, port);
  ASSERT_TRUE(printer.OpenPort());
  EXPECT_FALSE(printer.failed());
  printer.WriteText("y", 1);
  printer.ClosePort();
  EXPECT_FALSE(printer.failed());
  EXPECT_EQ(fileBytes(port), "y");
}

TEST(LinePrinter, DestroyingAnOpenPrinterClosesIt) {
  ScratchFolder folder;
  const std::string port = folder.file("lpt1");
  PortRedirect redirect(1, port);
  {
    LinePrinter printer;
    ASSERT_TRUE(printer.OpenPort());
    printer.WriteText("kept", 4);
  }
  EXPECT_EQ(fileBytes(port), "kept");
  LinePrinter again;
  EXPECT_TRUE(again.OpenPort());  // the port was released
}

struct PathCase {
  const char* name;
  const char* deviceName;
  const char* variable;  // KAVRO_ value for the name, or nullptr
  const char* path;
  bool mayCreate;
};

TEST(PortDevice, NamesMapToDevicesOrTheirVariables) {
  const PathCase cases[] = {
      {"LPT1 is the first device", "LPT1", nullptr, "/dev/lp0", false},
      {"LPT3 is the third device", "LPT3", nullptr, "/dev/lp2", false},
      {"the variable names another path", "LPT2", "/tmp/printer", "/tmp/printer", true},
      {"an empty variable names nothing", "LPT2", "", "/dev/lp1", false},
      {"not a port", "COM1", nullptr, "", false},
      {"no number", "LPT", nullptr, "", false},
      {"a letter after the number", "LPT1x", nullptr, "", false},
      {"a negative number", "LPT-1", nullptr, "", false},
  };
  for (const auto& c : cases) {
    const std::string variable = std::string("KAVRO_") + c.deviceName;
    if (c.variable)
      setenv(variable.c_str(), c.variable, 1);
    else
      unsetenv(variable.c_str());
    const PortPath port = portDevicePath(c.deviceName);
    EXPECT_EQ(port.path, c.path) << c.name;
    EXPECT_EQ(port.mayCreate, c.mayCreate) << c.name;
    unsetenv(variable.c_str());
  }
}

}  // namespace

namespace {

TEST(LinePrinter, OutputFileTakesThePlaceOfThePort) {
  ScratchFolder folder;
  PortRedirect redirect(1, folder.file("port"));
  const std::string file = folder.file("report.txt");
  LinePrinter printer;
  printer.setOutputFile(file.c_str());
  printer.setShiftRight(1);
  EXPECT_EQ(std::string(printer.outputName()), file);
  ASSERT_TRUE(printer.OpenPort());
  printer.WriteText("a\r\n", 3);
  printer.ClosePort();
  EXPECT_EQ(fileBytes(file), " a\r \n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("port")));
  LinePrinter missing;
  const std::string gone = folder.file("gone/report.txt");
  missing.setOutputFile(gone.c_str());
  EXPECT_FALSE(missing.OpenPort());
  EXPECT_EQ(std::string(missing.outputName()), gone);
}

TEST(LinePrinter, GivenHandleStaysOpenAfterClosing) {
  ScratchFolder folder;
  const std::string file = folder.file("out");
  HFILE handle = 0;
  ULONG action = 0;
  ASSERT_EQ(DosOpen(file.c_str(), &handle, &action, 0, FILE_NORMAL,
                    OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
                    OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr),
            NO_ERROR);
  LinePrinter printer;
  printer.setOutputHandle(handle);
  ASSERT_TRUE(printer.OpenPort());
  printer.WriteText("report\r\n", 8);
  printer.ClosePort();
  EXPECT_FALSE(printer.failed());
  ULONG written = 0;
  EXPECT_EQ(DosWrite(handle, "after", 5, &written), NO_ERROR) << "the handle is still open";
  DosClose(handle);
  EXPECT_EQ(fileBytes(file), "report\r\nafter");
}

}  // namespace

namespace {

TEST(LinePrinter, MissingPortDeviceIsNeverCreated) {
  if (std::filesystem::exists("/dev/lp8")) GTEST_SKIP() << "this machine has an LPT9";
  unsetenv("KAVRO_LPT9");
  LinePrinter printer;
  printer.setDeviceName("LPT9");
  EXPECT_FALSE(printer.OpenPort());
  EXPECT_FALSE(std::filesystem::exists("/dev/lp8"));
}

}  // namespace
