// The Help menu's items that the help manager serves itself, chosen with the keyboard in the
// running program: Extended Help shows the panel the help table gives the main window, Help
// Index the index of every panel; both in the help window on the cover page of the screen, and
// neither when the program has no help.
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/dos/dos_module.h"
#include "platform/help/help_window.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/system_values.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "ui/page_index.h"

namespace {

pm::HelpWindow* shownHelp() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = dynamic_cast<pm::HelpWindow*>(w); h && h->isVisible()) return h;
  return nullptr;
}

// The help library's text without one of its panels.
std::string libraryWithout(const std::string& text, int panel) {
  std::istringstream in(text);
  std::string out, line;
  bool skipping = false;
  const std::string start = ":panel " + std::to_string(panel) + " ";
  while (std::getline(in, line)) {
    if (line.rfind(":panel ", 0) == 0) skipping = line.rfind(start, 0) == 0;
    if (!skipping) out += line + "\n";
  }
  return out;
}

class HelpMenu : public test::ProgramTest {
 protected:
  void TearDown() override {
    if (QWidget* help = shownHelp()) help->hide();
    ProgramTest::TearDown();
  }
  // Alt+H opens the Help menu; the item's mnemonic chooses it.
  void chooseHelpItem(Qt::Key mnemonic) {
    QTest::keyClick(test::widgetOf(frame()), Qt::Key_H, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(qobject_cast<QMenu*>(menu), nullptr) << "Alt+H opened no menu";
    QTest::keyClick(menu, mnemonic);
    dispatchPosted();
  }
  // A module folder like the built one, with the help library given instead of the real one
  // (none when `library` is empty).
  void installModules(const std::string& library) {
    const std::string built = moduleFolders().front();
    const std::string modules = folder + "/modules";
    std::filesystem::create_directory(modules);
    for (const char* file : {"KAVROE.so", "FILEDLGE.HLP"})
      std::filesystem::copy_file(built + "/" + file, modules + "/" + file);
    if (!library.empty()) std::ofstream(modules + "/KAVROE.HLP") << library;
    setModuleFolderForTesting(modules);
  }
  static std::string builtLibrary() {
    std::ifstream in(moduleFolders().front() + "/KAVROE.HLP");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Where the help window stands: the screen inset by a sixteenth on every side.
  static QRect coverPage() {
    const int cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    const int cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    return QRect(cx / 16, cy / 16, cx - 2 * (cx / 16), cy - 2 * (cy / 16));
  }
};

TEST_F(HelpMenu, ExtendedHelpShowsTheMainWindowsPanelOnEveryPage) {
  ASSERT_TRUE(startReady());
  ASSERT_NE(program->helpInstance(), NULLHANDLE);
  for (ULONG index : {PAGE_WELCOME, PAGE_CALCULATOR, PAGE_SCHEDULE, PAGE_QUALIFY, PAGE_FILES}) {
    turnTo(index);
    chooseHelpItem(Qt::Key_E);
    pm::HelpWindow* help = shownHelp();
    ASSERT_NE(help, nullptr) << "page " << index;
    EXPECT_EQ(help->currentPanel(), HELP_GENERAL) << "page " << index;
    EXPECT_TRUE(help->shownText().startsWith("Kavro\n")) << help->shownText().toStdString();
    EXPECT_EQ(help->windowTitle(), "Kavro");
    EXPECT_EQ(help->geometry(), coverPage()) << "page " << index;
    help->hide();
  }
  EXPECT_TRUE(boxes.empty());
  ASSERT_TRUE(closeAndRunToEnd());
}

TEST_F(HelpMenu, HelpIndexListsEveryPanelAndOpensTheOneChosen) {
  ASSERT_TRUE(startReady());
  turnTo(PAGE_CALCULATOR);
  chooseHelpItem(Qt::Key_I);
  pm::HelpWindow* help = shownHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->currentPanel(), 0);
  EXPECT_EQ(help->geometry(), coverPage());
  const QStringList lines = help->shownText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.front(), "Index");
  const QStringList titles = lines.mid(1);
  for (const char* title : {"Calculator page", "Files page", "Kavro", "Keys help", "Schedule page"})
    EXPECT_TRUE(titles.contains(QLatin1String(title))) << title;
  // Tab to the Files page's entry and open it.
  auto* text = help->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  text->setFocus();
  for (qsizetype k = 0; k <= titles.indexOf(QLatin1String("Files page")); ++k)
    QTest::keyClick(text, Qt::Key_Tab);
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(help->currentPanel(), DLG_FILES);
  EXPECT_TRUE(boxes.empty());
  ASSERT_TRUE(closeAndRunToEnd());
}

TEST_F(HelpMenu, WithoutAHelpLibraryBothItemsDoNothing) {
  installModules("");
  ASSERT_TRUE(startReady());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Help Terminated Due to Error");
  EXPECT_EQ(boxes[0].title, "Help Creation Error");
  EXPECT_EQ(program->helpInstance(), NULLHANDLE);
  for (Qt::Key item : {Qt::Key_E, Qt::Key_I}) {
    chooseHelpItem(item);
    EXPECT_EQ(shownHelp(), nullptr);
  }
  EXPECT_EQ(boxes.size(), 1u) << "nothing more is reported";
  EXPECT_TRUE(WinIsWindowEnabled(ctx().windows->notebook));
  ASSERT_TRUE(closeAndRunToEnd());
}

TEST_F(HelpMenu, AnExtendedHelpPanelTheLibraryLacksIsReportedAndHelpGoesOn) {
  installModules(libraryWithout(builtLibrary(), HELP_GENERAL));
  ASSERT_TRUE(startReady());
  ASSERT_NE(program->helpInstance(), NULLHANDLE);
  ASSERT_TRUE(boxes.empty());
  chooseHelpItem(Qt::Key_E);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Help Terminated Due to Error");
  EXPECT_EQ(boxes[0].title, "Help Error");
  EXPECT_EQ(boxes[0].owner, ctx().windows->clientWindow);
  EXPECT_EQ(boxes[0].style, MB_OK | MB_MOVEABLE);
  EXPECT_EQ(shownHelp(), nullptr) << "there is no panel to show";
  chooseHelpItem(Qt::Key_I);
  pm::HelpWindow* help = shownHelp();
  ASSERT_NE(help, nullptr) << "the index still shows";
  EXPECT_FALSE(help->shownText().contains("\nKavro\n"));
  EXPECT_EQ(boxes.size(), 1u);
  ASSERT_TRUE(closeAndRunToEnd());
}

}  // namespace
