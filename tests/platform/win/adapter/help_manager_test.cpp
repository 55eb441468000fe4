#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <vector>

#include "platform/help/help_manager.h"
#include "platform/help/help_window.h"
#include "platform/resource/resource_access.h"
#include "platform/win/dialog.h"
#include "platform/win/frame_window.h"
#include "platform/win/menu.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"

namespace {

std::vector<std::pair<ULONG, ULONG>> appHeard;  // message, mp1

MRESULT clientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == HM_ERROR || msg == HM_HELPSUBITEM_NOT_FOUND) {
    appHeard.push_back({msg, LONGFROMMP(mp1)});
    return nullptr;
  }
  if (msg == HM_QUERY_KEYS_HELP) return MRFROMSHORT(9999);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class HelpManager : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    appHeard.clear();
    WinRegisterClass(hab_, "TESTHELPAPP", clientProc, 0, 4);
    ULONG flags = FCF_TITLEBAR | FCF_MENU;
    frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "TESTHELPAPP", "Kavro", 0,
                               module(), 1, &client);
    init = HELPINIT{sizeof(HELPINIT),
                    0,
                    nullptr,
                    PMHELPTABLEFROMID(HELPTABLE_MAIN),
                    module(),
                    NULLHANDLE,
                    0,
                    0,
                    const_cast<char*>("Kavro"),
                    CMIC_HIDE_PANEL_ID,
                    const_cast<char*>("KAVROE.HLP")};
    help = WinCreateHelpInstance(hab_, &init);
    ASSERT_NE(help, NULLHANDLE);
    ASSERT_EQ(init.ulReturnCode, 0u);
    ASSERT_TRUE(WinAssociateHelpInstance(help, frame));
  }
  void TearDown() override {
    WinDestroyHelpInstance(help);
    WinDestroyWindow(frame);
    WindowFixture::TearDown();
  }
  pm::HelpWindow* window() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* h = dynamic_cast<pm::HelpWindow*>(w); h && h->isVisible()) return h;
    return nullptr;
  }
  HWND frame = NULLHANDLE, client = NULLHANDLE, help = NULLHANDLE;
  HELPINIT init{};
};

TEST_F(HelpManager, DisplaysPanelsWithTitlesAndGoesBackAndForward) {
  EXPECT_EQ(WinQueryHelpInstance(client), help);
  EXPECT_EQ(WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(100), MPFROMSHORT(HM_RESOURCEID)),
            nullptr);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->currentPanel(), 100);
  EXPECT_TRUE(window()->shownText().startsWith("Calculator page"));
  EXPECT_EQ(window()->windowTitle(), "Kavro");
  WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(9999), nullptr);
  window()->back();
  EXPECT_EQ(window()->currentPanel(), 100);
  window()->forward();
  EXPECT_EQ(window()->currentPanel(), 9999);
  WinSendMsg(help, HM_HELP_CONTENTS, nullptr, nullptr);
  EXPECT_EQ(window()->currentPanel(), 0);
  EXPECT_TRUE(window()->shownText().contains("Calculator page"));
}

// Escape leaves the help window wherever its focus is: in the panel or on a button. Other keys
// leave it open.
TEST_F(HelpManager, EscapeClosesTheHelpWindow) {
  WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(100), MPFROMSHORT(HM_RESOURCEID));
  pm::HelpWindow* shown = window();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(shown)) << "the keys go to the help window";
  QWidget* const focusable[] = {shown->findChild<QTextBrowser*>(),
                                shown->findChild<QPushButton*>()};
  for (QWidget* w : focusable) {
    ASSERT_NE(w, nullptr);
    WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(100), MPFROMSHORT(HM_RESOURCEID));
    ASSERT_TRUE(shown->isVisible());
    QTest::keyClick(w, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_TRUE(shown->isVisible()) << w->metaObject()->className();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(shown->isVisible()) << w->metaObject()->className();
  }
  // F1 shows it again.
  WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(100), MPFROMSHORT(HM_RESOURCEID));
  EXPECT_EQ(window(), shown);
}

TEST_F(HelpManager, MissingPanelTellsTheApplication) {
  EXPECT_NE(WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(4242), nullptr), nullptr);
  EXPECT_EQ(appHeard, (std::vector<std::pair<ULONG, ULONG>>{{HM_ERROR, HMERR_PANEL_NOT_FOUND}}));
}

TEST_F(HelpManager, KeysHelpAsksTheApplicationForItsPanel) {
  WinSendMsg(help, HM_KEYS_HELP, nullptr, nullptr);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->currentPanel(), 9999);
}

TEST_F(HelpManager, F1InADialogShowsThePanelTheTablesNameForTheControl) {
  HelpTable table;
  ASSERT_EQ(loadHelpTable(module(), HELPTABLE_MAIN, table), NO_ERROR);
  USHORT expected = 0;
  for (const auto& e : table.entries)
    if (e.windowId == DLG_EDIT_PAYMENTS) {
      HelpSubtable sub;
      ASSERT_EQ(loadHelpSubtable(module(), e.subtableId(), sub), NO_ERROR);
      for (const auto& s : sub.entries)
        if (s.id == IDC_ENTERED_VALUE) expected = s.panel;
    }
  ASSERT_NE(expected, 0);
  const HWND dlg = WinLoadDlg(HWND_DESKTOP, client, nullptr, module(), DLG_EDIT_PAYMENTS, nullptr);
  test::showAndActivate(dlg);
  const HWND value = WinWindowFromID(dlg, IDC_ENTERED_VALUE);
  WinSetFocus(HWND_DESKTOP, value);
  QTest::keyClick(test::inputWidgetOf(value), Qt::Key_F1);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->currentPanel(), expected);
  WinDestroyWindow(dlg);
}

// F1 on an open menu: the item's id in the subtable of the window the owner made active (the
// main frame when none is), as the schedule page does on WM_INITMENU.
TEST_F(HelpManager, F1OnAMenuItemShowsTheHelpOfTheItem) {
  WinRegisterClass(hab_, "TESTPAGE", WinDefWindowProc, 0, 4);
  const HWND page = WinCreateWindow(client, "TESTPAGE", "", WS_VISIBLE, 0, 0, 100, 100, client,
                                    HWND_TOP, ID_SCHEDULE_PAGE, nullptr, nullptr);
  struct Case {
    const char* name;
    bool popup;
    const char* item;
    USHORT panel;
  };
  const Case cases[] = {
      {"File item of the action bar", false, "&Open", HELP_FILE_MENU},
      {"item of the schedule page's popup", true, "Edit", HELP_SCHEDULE_POPUP},
  };
  for (const auto& c : cases) {
    QMenu* menu = nullptr;
    HWND popup = NULLHANDLE;
    if (c.popup) {
      WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(page), MPFROMHWND(page));
      popup = WinLoadMenu(page, module(), MENU_SCHEDULE_POPUP);
      ASSERT_TRUE(WinPopupMenu(HWND_DESKTOP, page, popup, 50, 50, 0, PU_KEYBOARD)) << c.name;
      menu = qobject_cast<QMenu*>(test::widgetOf(popup));
    } else {
      WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(NULLHANDLE), MPFROMHWND(NULLHANDLE));
      for (auto* m : test::widgetOf(WinWindowFromID(frame, FID_MENU))->findChildren<QMenu*>())
        for (QAction* a : m->actions())
          if (a->text() == QLatin1String(c.item)) menu = m;
      if (menu) menu->popup(QPoint(50, 50));
    }
    ASSERT_NE(menu, nullptr) << c.name;
    for (QAction* a : menu->actions())
      if (a->text() == QLatin1String(c.item)) menu->setActiveAction(a);
    ASSERT_NE(menu->activeAction(), nullptr) << c.name;
    QTest::keyClick(menu, Qt::Key_F1);
    ASSERT_NE(window(), nullptr) << c.name;
    EXPECT_EQ(window()->currentPanel(), c.panel) << c.name;
    menu->hide();
    window()->hide();
    if (popup) WinDestroyWindow(popup);
  }
  WinDestroyWindow(page);
}

TEST_F(HelpManager, IndexAndCoverPageAndLibrarySwitch) {
  RECTL cover{40, 30, 600, 450};
  EXPECT_EQ(WinSendMsg(help, HM_SET_COVERPAGE_SIZE, &cover, nullptr), nullptr);
  WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_HELPINDEX), nullptr);
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->shownText().startsWith("Index"));
  EXPECT_EQ(window()->width(), 560);
  EXPECT_EQ(WinSendMsg(help, HM_SET_HELP_LIBRARY_NAME, MPFROMP("FILEDLGE.HLP"), nullptr), nullptr);
  EXPECT_NE(WinSendMsg(help, HM_SET_HELP_LIBRARY_NAME, MPFROMP("NOSUCH.HLP"), nullptr), nullptr);
}

// Extended help: the panel the help table gives the window the program made active, else the
// frame's; the system command of the menu and HM_EXT_HELP alike.
TEST_F(HelpManager, ExtendedHelpShowsThePanelOfTheActiveWindowElseOfTheFrame) {
  WinRegisterClass(hab_, "TESTWORKWINDOW", WinDefWindowProc, 0, 4);
  const HWND fileDialog = WinCreateWindow(client, "TESTWORKWINDOW", "", 0, 0, 0, 10, 10, client,
                                          HWND_TOP, DLG_FILE, nullptr, nullptr);
  const HWND unknown = WinCreateWindow(client, "TESTWORKWINDOW", "", 0, 0, 0, 10, 10, client,
                                       HWND_TOP, 77, nullptr, nullptr);
  const struct {
    const char* name;
    HWND active;
    bool bySystemCommand;
    USHORT panel;
  } cases[] = {
      {"the frame, from its menu", NULLHANDLE, true, HELP_GENERAL},
      {"the frame, asked for", NULLHANDLE, false, HELP_GENERAL},
      {"the file dialog made active", fileDialog, true, DLG_FILE},
      {"the file dialog, asked for", fileDialog, false, DLG_FILE},
      {"a window the table does not know", unknown, true, HELP_GENERAL},
  };
  for (const auto& c : cases) {
    WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(c.active), MPFROMHWND(c.active));
    if (c.bySystemCommand)
      WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_HELPEXTENDED), nullptr);
    else
      EXPECT_EQ(WinSendMsg(help, HM_EXT_HELP, nullptr, nullptr), nullptr) << c.name;
    ASSERT_NE(window(), nullptr) << c.name;
    EXPECT_EQ(window()->currentPanel(), c.panel) << c.name;
    window()->hide();
  }
  EXPECT_TRUE(appHeard.empty());
  // An instance that serves no frame still knows the window it was told is active.
  ASSERT_TRUE(WinAssociateHelpInstance(NULLHANDLE, frame));
  WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(fileDialog), MPFROMHWND(fileDialog));
  EXPECT_EQ(WinSendMsg(help, HM_EXT_HELP, nullptr, nullptr), nullptr);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->currentPanel(), DLG_FILE);
  window()->hide();
  WinSendMsg(help, HM_SET_ACTIVE_WINDOW, MPFROMHWND(NULLHANDLE), MPFROMHWND(NULLHANDLE));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(help, HM_EXT_HELP, nullptr, nullptr)),
            LONG{HMERR_HELPTABLE_UNDEFINE});
  EXPECT_EQ(window(), nullptr);
  WinDestroyWindow(unknown);
  WinDestroyWindow(fileDialog);
}

TEST_F(HelpManager, TheIndexListsEveryPanelByTitleAndOpensTheOneChosen) {
  WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_HELPINDEX), nullptr);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->currentPanel(), 0);
  const QStringList lines = window()->shownText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 3);
  EXPECT_EQ(lines.front(), "Index");
  QStringList titles = lines.mid(1);
  QStringList sorted = titles;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(titles, sorted);
  for (const char* title : {"Calculator page", "Kavro", "Keys help", "Using help"})
    EXPECT_TRUE(titles.contains(QLatin1String(title))) << title;
  // The Index button of the window and HM_HELP_INDEX show it again after a panel.
  WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(100), nullptr);
  EXPECT_EQ(WinSendMsg(help, HM_HELP_INDEX, nullptr, nullptr), nullptr);
  EXPECT_EQ(window()->shownText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1), titles);
  // An entry chosen with the keyboard opens its panel.
  auto* text = window()->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  text->setFocus();
  const int calculator = static_cast<int>(titles.indexOf(QLatin1String("Calculator page")));
  for (int k = 0; k <= calculator; ++k)
    QTest::keyClick(text, Qt::Key_Tab);
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(window()->currentPanel(), 100);
}

struct CoverCase {
  const char* name;
  RECTL cover;
  ULONG reply;
};

// A rectangle without area is refused and the cover page stays as it was; one that is accepted
// places the help window, counted from the screen's lower left.
TEST_F(HelpManager, TheCoverPagePlacesTheHelpWindowAndARectangleWithoutAreaIsRefused) {
  const CoverCase cases[] = {
      {"accepted", {40, 30, 600, 450}, 0},
      {"no width", {100, 30, 100, 450}, HMERR_INVALID_COVERPAGE_SIZE},
      {"upside down", {40, 450, 600, 30}, HMERR_INVALID_COVERPAGE_SIZE},
      {"right of left reversed", {600, 30, 40, 450}, HMERR_INVALID_COVERPAGE_SIZE},
      {"another accepted", {10, 20, 610, 420}, 0},
  };
  RECTL shown{};
  for (const auto& c : cases) {
    RECTL cover = c.cover;
    EXPECT_EQ(LONGFROMMR(WinSendMsg(help, HM_SET_COVERPAGE_SIZE, &cover, nullptr)), LONG(c.reply))
        << c.name;
    if (c.reply == 0) shown = c.cover;
    WinSendMsg(help, HM_HELP_INDEX, nullptr, nullptr);
    ASSERT_NE(window(), nullptr) << c.name;
    const int screenHeight = window()->screen()->geometry().height();
    EXPECT_EQ(window()->geometry(), QRect(shown.xLeft, screenHeight - shown.yTop,
                                          shown.xRight - shown.xLeft, shown.yTop - shown.yBottom))
        << c.name;
  }
  EXPECT_EQ(LONGFROMMR(WinSendMsg(help, HM_SET_COVERPAGE_SIZE, nullptr, nullptr)),
            LONG{HMERR_INVALID_COVERPAGE_SIZE});
}

TEST_F(HelpManager, MissingLibraryStillGivesAnInstanceWithAnError) {
  HELPINIT bad = init;
  bad.pszHelpLibraryName = const_cast<char*>("NOSUCH.HLP");
  const HWND other = WinCreateHelpInstance(hab_, &bad);
  ASSERT_NE(other, NULLHANDLE);
  EXPECT_EQ(bad.ulReturnCode, HMERR_OPEN_LIB_FILE);
  EXPECT_TRUE(WinDestroyHelpInstance(other));
  EXPECT_FALSE(WinDestroyHelpInstance(other));
  EXPECT_TRUE(WinAssociateHelpInstance(NULLHANDLE, frame));
  EXPECT_EQ(WinQueryHelpInstance(client), NULLHANDLE);
}

}  // namespace
