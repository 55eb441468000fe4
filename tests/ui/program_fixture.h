// The window program itself, run in the test's thread: a private profile folder, message boxes
// and file dialogs answered by the test, the alarms heard, and the loop run until the program
// gets where the test wants it.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win/message_box.h"
#include "platform/win/message_trace.h"
#include "platform/win/pm_window.h"
#include "ui/app_context.h"
#include "ui/program.h"
#include "ui/program_windows.h"
#include "ui/schedule_page.h"

class QAction;
class QTimer;

namespace test {

// A file dialog as the user met it, and what the user did.
struct FileDialogSeen {
  QString title;
  QString folder;
  QStringList filters;
  // What the dialog proposed before the user chose.
  QStringList proposed;
};

// The message line's text, and whether it showed in red, each time its text changed.
struct LineText {
  std::string text;
  bool red;
  bool operator==(const LineText&) const = default;
};
void PrintTo(const LineText& t, std::ostream* os);

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Up to the shown main window; false when the program refused to start.
  bool start(const std::vector<std::string>& arguments = {});
  // ... and on until the worker is ready, the interface enabled and the main window active.
  bool startReady(const std::vector<std::string>& arguments = {});
  // Runs the loop until `done` holds; false when the loop was told to quit first.
  bool dispatchUntil(const std::function<bool()>& done);
  // Dispatches what has been posted so far.
  void dispatchPosted();
  // Until every task handed to the worker is done.
  bool waitForTasks();
  // Closes the main window as the desktop does and runs the loop to its end.
  bool closeAndRunToEnd();

  AppContext& ctx() { return program->context(); }
  HWND frame() const { return program->frame(); }
  HWND page(ULONG index) { return ctx().windows->pageWindows[index]; }
  void watchMessageLine();
  // The boxes answered from boxAnswers, as from the start; a test may let real ones show between.
  void answerBoxes();
  std::string pageStatus();
  bool fileItemEnabled(USHORT id);
  // A menu item by its text as Qt shows it ("E&xit"), and recent-file item n (1..3).
  QAction* menuAction(const QString& text);
  QAction* recentFileAction(int n);
  // Turns the notebook to a page as the program does, and runs what that posts.
  void turnTo(ULONG index);
  // Only turns: what the turn posts, and a task it hands over, are still to come.
  void turnToWithoutDispatch(ULONG index);
  // Answers the next file dialogs in order: a full name to choose it, none to cancel.
  void answerFileDialogs(std::deque<std::optional<std::string>> answers);
  // A loan that is ready for its schedules: complete and solved.
  void makeReadyLoan(double amount, double rate, int years);
  std::string pathIn(const std::string& name) const { return folder + "/" + name; }

  std::string folder;
  std::unique_ptr<pm::MessageTrace> trace;
  std::unique_ptr<Program> program;
  std::vector<pm::MessageBoxRequest> boxes;
  // Answers to message boxes in order; afterwards No, Cancel or OK as the box offers.
  std::deque<ULONG> boxAnswers;
  std::vector<ULONG> alarms;
  std::vector<LineText> lineTexts;
  std::vector<FileDialogSeen> fileDialogs;

 private:
  std::deque<std::optional<std::string>> dialogAnswers_;
  std::unique_ptr<QTimer> dialogAnswerer_;
  std::unique_ptr<QTimer> watchdog_;
};

// The running program with its main window active, turned by the user to the calculator page.
class ActiveCalculatorTest : public ProgramTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  HWND item(USHORT id) const { return WinWindowFromID(calc, id); }

  HWND calc = NULLHANDLE;
};

// A program test whose dialogs a timer answers: the timer stops before the program is closed, and
// the close declines every box that asks to save.
class DialogDrivenProgramTest : public ProgramTest {
 protected:
  void TearDown() override;
  // The program's command line switches (the module's).
  virtual std::vector<std::string> switches() const { return {}; }
  // Runs `drive` every few milliseconds from the loop until the test ends.
  void driveDialogs(std::function<void()> drive);

  std::unique_ptr<QTimer> dialogDriver_;
};

}  // namespace test
