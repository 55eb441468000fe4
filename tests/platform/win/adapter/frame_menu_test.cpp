#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include "platform/win/dialog.h"
#include "platform/win/frame_window.h"
#include "platform/win/menu.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pointer_icon.h"
#include "platform/win/presentation_params.h"
#include "platform/win/switch_entry.h"
#include "platform/win/system_classes.h"
#include "platform/win/system_values.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"

namespace {

struct Heard {
  ULONG msg;
  USHORT id;
  USHORT source;
  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os) {
  *os << "{msg 0x" << std::hex << h.msg << std::dec << ", id " << h.id << ", source " << h.source
      << "}";
}
std::vector<Heard> heard;

MRESULT clientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND || msg == WM_INITMENU) {
    heard.push_back({msg, SHORT1FROMMP(mp1), msg == WM_COMMAND ? SHORT1FROMMP(mp2) : USHORT{0}});
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class FrameAndMenus : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    heard.clear();
    WinRegisterClass(hab_, "TESTKAVRO", clientProc, CS_SIZEREDRAW, 4);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_ICON |
                  FCF_ACCELTABLE;
    frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "TESTKAVRO", "Kavro", 0, module(), 1, &client);
    ASSERT_NE(frame, NULLHANDLE);
    WinSetWindowPos(frame, NULLHANDLE, 10, 10, 640, 480, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    test::showAndActivate(frame);
    menu = WinWindowFromID(frame, FID_MENU);
  }
  void TearDown() override {
    if (frame) WinDestroyWindow(frame);
    WindowFixture::TearDown();
  }
  QAction* action(USHORT id) {
    const QString texts[] = {QStringLiteral("&Open"), QStringLiteral("&About")};
    for (auto* a : test::widgetOf(menu)->findChildren<QAction*>())
      if ((id == IDM_FILE_OPEN && a->text() == texts[0]) ||
          (id == IDM_HELP_ABOUT && a->text() == texts[1]))
        return a;
    return nullptr;
  }
  HWND frame = NULLHANDLE, client = NULLHANDLE, menu = NULLHANDLE;
};

TEST_F(FrameAndMenus, FrameHasItsClientAndActionBarLaidOut) {
  ASSERT_NE(menu, NULLHANDLE);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  RECTL c;
  WinQueryWindowRect(client, &c);
  EXPECT_EQ(c.xRight, 640);
  EXPECT_EQ(c.yTop, 480 - WinQuerySysValue(HWND_DESKTOP, SV_CYMENU));
  EXPECT_EQ(test::widgetOf(frame)->windowTitle(), "Kavro");
  EXPECT_FALSE(test::widgetOf(frame)->windowIcon().isNull()) << "the module's icon 1";
}

// F10, and Alt with a menu's mnemonic, open the action bar's menus from a window that leaves
// the key alone; a letter without Alt stays the window's.
TEST_F(FrameAndMenus, KeysNoWindowTakesOpenTheActionBarMenus) {
  struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* menuOpened;  // nullptr: none
  };
  const KeyCase cases[] = {
      {"F10", Qt::Key_F10, Qt::NoModifier, "&File"},
      {"Alt+F", Qt::Key_F, Qt::AltModifier, "&File"},
      {"Alt+H", Qt::Key_H, Qt::AltModifier, "&Help"},
      {"Alt+Q, no such menu", Qt::Key_Q, Qt::AltModifier, nullptr},
      {"F without Alt", Qt::Key_F, Qt::NoModifier, nullptr},
  };
  auto* bar = qobject_cast<QMenuBar*>(test::widgetOf(menu));
  ASSERT_NE(bar, nullptr);
  for (const auto& c : cases) {
    QTest::keyClick(test::widgetOf(client), c.key, c.modifiers);
    QApplication::processEvents();
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!c.menuOpened) {
      EXPECT_EQ(open, nullptr) << c.name;
    } else {
      ASSERT_NE(open, nullptr) << c.name;
      EXPECT_EQ(open->title().toStdString(), c.menuOpened) << c.name;
    }
    if (open) open->close();
    bar->setActiveAction(nullptr);
    QApplication::processEvents();
  }
}

// The keyboard's way out of the action bar leads back to the field it came from: Escape twice,
// or an item chosen whose command leaves the focus alone. The bar kept it, and took no key that
// turns a page or leaves it.
TEST_F(FrameAndMenus, LeavingTheActionBarByKeyGivesTheFocusBack) {
  struct LeaveCase {
    const char* name;
    std::vector<Qt::Key> keysInMenu;  // pressed on the open menu, then on the bar while it has it
  };
  const LeaveCase cases[] = {
      {"Escape, Escape", {Qt::Key_Escape, Qt::Key_Escape}},
      {"an item chosen by its mnemonic", {Qt::Key_O}},
  };
  const HWND page = WinLoadDlg(client, NULLHANDLE, nullptr, module(), 1000, nullptr);
  ASSERT_NE(page, NULLHANDLE);
  WinShowWindow(page, TRUE);
  const HWND field = WinWindowFromID(page, 1001);
  for (const auto& c : cases) {
    WinSetFocus(HWND_DESKTOP, field);
    QApplication::processEvents();
    QTest::keyClick(test::inputWidgetOf(field), Qt::Key_F, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << c.name;
    for (const Qt::Key key : c.keysInMenu) {
      QWidget* at = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                      : QApplication::focusWidget();
      ASSERT_NE(at, nullptr) << c.name;
      QTest::keyClick(at, key);
      QApplication::processEvents();
    }
    runPosted();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.name;
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field) << c.name;
    EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(field)) << c.name;
  }
}

TEST_F(FrameAndMenus, ItemAttributesReachSubmenusOnlyWhenAsked) {
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(IDM_FILE_OPEN, FALSE),
                                     MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED))));
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(IDM_FILE_OPEN, TRUE),
                                    MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED))));
  ASSERT_NE(action(IDM_FILE_OPEN), nullptr);
  EXPECT_FALSE(action(IDM_FILE_OPEN)->isEnabled());
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_FILE_OPEN, TRUE),
                                    MPFROMSHORT(MIA_DISABLED))),
            MIA_DISABLED);
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(IDM_FILE_OPEN, TRUE),
             MPFROM2SHORT(MIA_DISABLED, 0));
  EXPECT_TRUE(action(IDM_FILE_OPEN)->isEnabled());
  EXPECT_TRUE(LONGFROMMR(
      WinSendMsg(menu, MM_SETITEMTEXT, MPFROMSHORT(IDM_FILE_RECENT1), MPFROMP("~1. CAR"))));
}

TEST_F(FrameAndMenus, ChosenItemsAndAcceleratorsBecomeCommandsOfTheClient) {
  action(IDM_FILE_OPEN)->trigger();
  QTest::keyClick(test::widgetOf(client), Qt::Key_Home, Qt::ControlModifier);
  runPosted();
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_COMMAND, IDM_FILE_OPEN, CMDSRC_MENU},
                                       {WM_COMMAND, IDA_FIRST_PAGE, CMDSRC_ACCELERATOR}}));
}

TEST_F(FrameAndMenus, SubmenuOpeningSendsInitMenu) {
  auto menus = test::widgetOf(menu)->findChildren<QMenu*>();
  ASSERT_FALSE(menus.empty());
  emit menus.front()->aboutToShow();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().msg, WM_INITMENU);
}

TEST_F(FrameAndMenus, PopupMenuFromTheModuleIsOwnedAndShown) {
  const HWND popup = WinLoadMenu(client, module(), MENU_SCHEDULE_POPUP);
  ASSERT_NE(popup, NULLHANDLE);
  EXPECT_EQ(WinQueryWindow(popup, QW_OWNER), client);
  EXPECT_TRUE(WinPopupMenu(client, client, popup, 20, 20, 0,
                           PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_KEYBOARD));
  auto* m = qobject_cast<QMenu*>(test::widgetOf(popup));
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->isVisible());
  m->actions().front()->trigger();
  runPosted();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), (Heard{WM_COMMAND, IDM_DESELECT, CMDSRC_MENU}));
  m->hide();
  EXPECT_EQ(WinLoadMenu(client, module(), 77), NULLHANDLE);
  POINTL p;
  EXPECT_TRUE(WinQueryPointerPos(HWND_DESKTOP, &p));
}

TEST_F(FrameAndMenus, PopupMenuInitializesItsOwnerAndOpensAtTheDesktopPoint) {
  const HWND popup = WinLoadMenu(client, module(), MENU_SCHEDULE_POPUP);
  ASSERT_NE(popup, NULLHANDLE);
  heard.clear();
  const POINTL at{120, 150};  // from the screen's lower left, as WinQueryPointerPos gives it
  ASSERT_TRUE(WinPopupMenu(HWND_DESKTOP, client, popup, at.x, at.y, 0,
                           PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_KEYBOARD));
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_INITMENU, MENU_SCHEDULE_POPUP, 0}}));
  auto* m = qobject_cast<QMenu*>(test::widgetOf(popup));
  ASSERT_NE(m, nullptr);
  const int screenHeight = QGuiApplication::primaryScreen()->size().height();
  EXPECT_EQ(m->pos(), QPoint(at.x, screenHeight - 1 - at.y));
  m->hide();
  WinDestroyWindow(popup);
}

}  // namespace

namespace {

PVOID clientCreationData = nullptr;
MRESULT kavroClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) clientCreationData = mp1;
  return clientProc(hwnd, msg, mp1, mp2);
}

// The frame made as a window of class WC_FRAME, its client made after it with the program's
// record as creation data.
TEST_F(FrameAndMenus, FrameFromCreationDataGetsItsControlsAndItsClientTheRecord) {
  WinRegisterClass(hab_, "TESTKAVROCD", kavroClientProc, CS_SIZEREDRAW, 4);
  FRAMECDATA data{sizeof(FRAMECDATA),
                  FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_ICON |
                      FCF_ACCELTABLE,
                  module(), 1};
  const HWND made = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Kavro", 0, 0, 0, 0, 0, NULLHANDLE,
                                    HWND_TOP, 1, &data, nullptr);
  ASSERT_NE(made, NULLHANDLE);
  int record = 0;
  const HWND madeClient = WinCreateWindow(made, "TESTKAVROCD", "", 0, 0, 0, 0, 0, made, HWND_BOTTOM,
                                          FID_CLIENT, &record, nullptr);
  ASSERT_NE(madeClient, NULLHANDLE);
  EXPECT_EQ(clientCreationData, &record);
  EXPECT_NE(WinWindowFromID(made, FID_MENU), NULLHANDLE);
  EXPECT_TRUE(test::widgetOf(made)->isWindow());
  EXPECT_FALSE(test::widgetOf(made)->windowIcon().isNull());
  WinSetWindowPos(made, NULLHANDLE, 20, 20, 500, 400, SWP_MOVE | SWP_SIZE | SWP_SHOW);
  test::showAndActivate(made);
  heard.clear();
  QTest::keyClick(test::widgetOf(madeClient), Qt::Key_Home, Qt::ControlModifier);
  runPosted();
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_COMMAND, IDA_FIRST_PAGE, CMDSRC_ACCELERATOR}}));
  WinDestroyWindow(made);
}

TEST_F(FrameAndMenus, ActivatingPositionBringsTheFrameToTheFront) {
  ULONG flags = FCF_TITLEBAR;
  HWND otherClient = NULLHANDLE;
  const HWND other = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "TESTKAVRO", "Other", 0, module(),
                                        1, &otherClient);
  ASSERT_NE(other, NULLHANDLE);
  WinSetWindowPos(other, NULLHANDLE, 30, 30, 200, 150, SWP_MOVE | SWP_SIZE | SWP_SHOW);
  test::showAndActivate(other);
  ASSERT_NE(QApplication::activeWindow(), test::widgetOf(frame));
  WinSetWindowPos(frame, NULLHANDLE, 10, 10, 640, 480,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  EXPECT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(frame)));
  WinDestroyWindow(other);
}

TEST_F(FrameAndMenus, BadFrameCreationDataMakesNoFrame) {
  struct Case {
    const char* name;
    USHORT cb;
    USHORT id;
    USHORT error;
  };
  const Case cases[] = {
      {"creation data of another size", 4, 1, PMERR_INVALID_PARAMETER},
      {"action bar missing from the module", sizeof(FRAMECDATA), 77, PMERR_RESOURCE_NOT_FOUND},
  };
  for (const auto& c : cases) {
    FRAMECDATA data{c.cb, FCF_MENU, module(), c.id};
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Kavro", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                              c.id, &data, nullptr),
              NULLHANDLE)
        << c.name;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), c.error) << c.name;
  }
}

TEST_F(FrameAndMenus, SwitchEntryTitlesTheWindowAndNamesTheProgram) {
  SWCNTRL entry{};
  entry.hwnd = frame;
  entry.uchVisibility = SWL_VISIBLE;
  entry.fbJump = SWL_JUMPABLE;
  std::snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s", "Kavro Loan Calculator");
  EXPECT_NE(WinAddSwitchEntry(&entry), NULLHANDLE);
  EXPECT_EQ(test::widgetOf(frame)->windowTitle(), "Kavro Loan Calculator");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.kavro.Kavro");
  entry.hwnd = 0x00440001;
  EXPECT_EQ(WinAddSwitchEntry(&entry), NULLHANDLE);
}

// The frame answers WM_QUERYICON with the icon it loaded, whose mask makes its corners
// transparent; the task-list entry shows that icon; the icon goes with the frame.
TEST_F(FrameAndMenus, FrameIconIsQueriedShownInTheTaskListAndFreedWithTheFrame) {
  const HPOINTER icon = LONGFROMMR(WinSendMsg(frame, WM_QUERYICON, nullptr, nullptr));
  ASSERT_NE(icon, NULLHANDLE);
  const QImage picture = pm::iconOf(icon).pixmap(32, 32).toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "a corner outside the mask";
  EXPECT_EQ(qAlpha(picture.pixel(16, 16)), 255) << "the middle of the picture";

  QGuiApplication::setWindowIcon(QIcon());
  SWCNTRL entry{};
  entry.hwnd = frame;
  entry.hwndIcon = icon;
  std::snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s", "Kavro");
  ASSERT_NE(WinAddSwitchEntry(&entry), NULLHANDLE);
  EXPECT_FALSE(QGuiApplication::windowIcon().isNull());

  ULONG plain = FCF_TITLEBAR;
  const HWND other =
      WinCreateStdWindow(HWND_DESKTOP, 0, &plain, nullptr, "", 0, module(), 1, nullptr);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(other, WM_QUERYICON, nullptr, nullptr)), NULLHANDLE)
      << "a frame made without FCF_ICON has none";
  WinDestroyWindow(other);

  WinDestroyWindow(frame);
  frame = NULLHANDLE;
  EXPECT_TRUE(pm::iconOf(icon).isNull());
  EXPECT_FALSE(WinDestroyPointer(icon)) << "already destroyed with its frame";
}

TEST_F(FrameAndMenus, PointersLoadFromTheModuleAndFailCleanly) {
  const HPOINTER icon = WinLoadPointer(HWND_DESKTOP, module(), 1);
  ASSERT_NE(icon, NULLHANDLE);
  EXPECT_TRUE(WinDestroyPointer(icon));
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, module(), 77), NULLHANDLE);
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 1), NULLHANDLE) << "no module";
}

}  // namespace

namespace {

TEST_F(FrameAndMenus, AcceleratorsWorkFromAFieldOfAPageWithoutOwner) {
  const HWND page = WinLoadDlg(client, NULLHANDLE, nullptr, module(), 1000, nullptr);
  ASSERT_NE(page, NULLHANDLE);
  WinShowWindow(page, TRUE);
  const HWND field = WinWindowFromID(page, 1001);
  WinSetFocus(HWND_DESKTOP, field);
  heard.clear();
  QTest::keyClick(test::inputWidgetOf(field), Qt::Key_PageDown, Qt::ControlModifier);
  runPosted();
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_COMMAND, IDA_NEXT_PAGE, CMDSRC_ACCELERATOR}}));
  char text[8];
  WinQueryWindowText(field, sizeof text, text);
  EXPECT_STREQ(text, "") << "the accelerator's key does not reach the field";
}

}  // namespace

namespace {

// A larger font set on the frame reaches its action bar, which grows to show its items instead
// of folding them all behind its extension button; the client gives up the difference.
TEST_F(FrameAndMenus, ActionBarGrowsWithTheFrameFont) {
  static char font[] = "18.Helv";
  ASSERT_TRUE(WinSetPresParam(frame, PP_FONTNAMESIZE, sizeof font, font));
  WinSetWindowPos(frame, NULLHANDLE, 10, 10, 600, 400, SWP_MOVE | SWP_SIZE);
  auto* bar = qobject_cast<QMenuBar*>(test::widgetOf(menu));
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(bar->sizeHint().height(), WinQuerySysValue(HWND_DESKTOP, SV_CYMENU))
      << "the font makes a taller bar than the desktop's";
  EXPECT_GE(bar->height(), bar->sizeHint().height());
  for (QAction* a : bar->actions())
    EXPECT_FALSE(bar->actionGeometry(a).isEmpty()) << a->text().toStdString() << " is shown";
  RECTL c;
  WinQueryWindowRect(client, &c);
  EXPECT_EQ(c.yTop, 400 - bar->height());
}

}  // namespace
