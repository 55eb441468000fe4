#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/system_values.h"
#include "qt_fixture.h"

namespace {

struct Note {
  ULONG msg;
  USHORT id;
  USHORT code;
  bool operator==(const Note&) const = default;
};
void PrintTo(const Note& n, std::ostream* os) {
  *os << "{msg 0x" << std::hex << n.msg << std::dec << ", id " << n.id << ", code " << n.code
      << "}";
}
using Notes = std::vector<Note>;
Notes notes;

// Records the notifications, commands and help requests a dialog receives.
MRESULT recordingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL) {
    if (SHORT2FROMMP(mp1) != EN_CHANGE)
      notes.push_back({msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
    return nullptr;
  }
  if (msg == WM_COMMAND || msg == WM_HELP) notes.push_back({msg, SHORT1FROMMP(mp1), 0});
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class DialogKeyboard : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    notes.clear();
    pm::setInsertMode(true);
  }
  HWND load(ULONG id) {
    const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, recordingDlgProc, module(), id, nullptr);
    EXPECT_NE(dlg, NULLHANDLE) << "dialog " << id;
    test::showAndActivate(dlg);
    notes.clear();
    return dlg;
  }
  void press(HWND control, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(test::inputWidgetOf(control), key, mods);
    runPosted();
  }
  std::string text(HWND dlg, ULONG id) {
    char buf[64];
    WinQueryDlgItemText(dlg, id, sizeof buf, buf);
    return buf;
  }
};

TEST_F(DialogKeyboard, TabLeavesTheFieldBeforeTheNextOneHearsOfIt) {
  const HWND dlg = load(600);
  const HWND value = WinWindowFromID(dlg, 605);
  WinSetFocus(HWND_DESKTOP, value);
  press(value, Qt::Key_Tab);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, 608));
  EXPECT_EQ(notes, (Notes{{WM_CONTROL, 605, EN_SETFOCUS},
                          {WM_CONTROL, 605, EN_KILLFOCUS},
                          {WM_CONTROL, 608, EN_SETFOCUS}}));
  notes.clear();
  QTest::keyClick(test::inputWidgetOf(WinWindowFromID(dlg, 608)), Qt::Key_Backtab,
                  Qt::ShiftModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), value);
  EXPECT_EQ(notes, (Notes{{WM_CONTROL, 608, EN_KILLFOCUS}, {WM_CONTROL, 605, EN_SETFOCUS}}));
  WinDestroyWindow(dlg);
}

TEST_F(DialogKeyboard, EnterPressesTheDefaultButtonAndEscapeCancels) {
  const HWND dlg = load(1000);
  const HWND name = WinWindowFromID(dlg, 1001);
  WinSetFocus(HWND_DESKTOP, name);
  notes.clear();
  press(name, Qt::Key_Return);
  press(name, Qt::Key_Escape);
  EXPECT_EQ(notes, (Notes{{WM_COMMAND, 205, 0}, {WM_COMMAND, DID_CANCEL, 0}}));
  WinDestroyWindow(dlg);
}

TEST_F(DialogKeyboard, AltMnemonicPressesItsButtonAndF1AsksForHelp) {
  const HWND dlg = load(1000);
  const HWND name = WinWindowFromID(dlg, 1001);
  WinSetFocus(HWND_DESKTOP, name);
  notes.clear();
  press(name, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, 302));
  press(WinWindowFromID(dlg, 302), Qt::Key_F1);
  EXPECT_EQ(notes,
            (Notes{{WM_CONTROL, 1001, EN_KILLFOCUS}, {WM_COMMAND, 302, 0}, {WM_HELP, 302, 0}}));
  WinDestroyWindow(dlg);
}

TEST_F(DialogKeyboard, ArrowsMoveWithinTheRadioGroupAndCheck) {
  const HWND dlg = load(600);
  WinSendDlgItemMsg(dlg, 601, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  const HWND first = WinWindowFromID(dlg, 601);
  WinSetFocus(HWND_DESKTOP, first);
  press(first, Qt::Key_Down);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, 602));
  EXPECT_EQ(LONGFROMMR(WinSendDlgItemMsg(dlg, 601, BM_QUERYCHECKINDEX, nullptr, nullptr)), 2u)
      << "the group box opens the group";
  EXPECT_FALSE(LONGFROMMR(WinSendDlgItemMsg(dlg, 601, BM_QUERYCHECK, nullptr, nullptr)));
  EXPECT_EQ(notes, (Notes{{WM_CONTROL, 602, BN_CLICKED}}));
  WinDestroyWindow(dlg);
}

// The index counts from the window that opens the group: the group box in the Edit Payments
// dialog, the first radio button on the format page.
TEST_F(DialogKeyboard, CheckIndexCountsFromTheStartOfTheGroup) {
  struct Case {
    const char* name;
    USHORT dialog;
    USHORT checked;  // 0: none
    LONG index;
  };
  const Case cases[] = {
      {"payment x 1", 600, 601, 1},         {"entered value", 600, 604, 4},
      {"none checked", 600, 0, -1},         {"repayment only", 1100, 1101, 0},
      {"both side by side", 1100, 1103, 2},
  };
  for (const auto& c : cases) {
    const HWND dlg = load(c.dialog);
    ASSERT_NE(dlg, NULLHANDLE) << c.name;
    const USHORT first = c.dialog + 1;
    for (USHORT id = first; id < first + 4; ++id)
      WinSendDlgItemMsg(dlg, id, BM_SETCHECK, MPFROMSHORT(id == c.checked), nullptr);
    for (USHORT asked : {first, static_cast<USHORT>(first + 2)})
      EXPECT_EQ(static_cast<LONG>(static_cast<SHORT>(SHORT1FROMMR(
                    WinSendDlgItemMsg(dlg, asked, BM_QUERYCHECKINDEX, nullptr, nullptr)))),
                c.index)
          << c.name << ", asked of " << asked;
    WinDestroyWindow(dlg);
  }
}

PFNWP previousEntryProc = nullptr;
// Consumes the letter x, as the number fields of the pages reject keys.
MRESULT rejectX(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR && (CHARMSG_FS(mp1) & KC_CHAR) && CHARMSG_CHR(mp2) == 'x')
    return MRFROMLONG(TRUE);
  return previousEntryProc(hwnd, msg, mp1, mp2);
}

TEST_F(DialogKeyboard, SubclassThatConsumesACharacterKeepsItOutOfTheField) {
  const HWND dlg = load(1000);
  const HWND name = WinWindowFromID(dlg, 1001);
  previousEntryProc = WinSubclassWindow(name, rejectX);
  WinSetFocus(HWND_DESKTOP, name);
  QTest::keyClicks(test::inputWidgetOf(name), "1x2x3");
  EXPECT_EQ(text(dlg, 1001), "123");
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(name, EM_QUERYCHANGED, nullptr, nullptr)));
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(name, EM_QUERYCHANGED, nullptr, nullptr)));
  WinDestroyWindow(dlg);
}

TEST_F(DialogKeyboard, OverwriteModeReplacesTheCharacterAfterTheCursor) {
  const HWND dlg = load(1000);
  const HWND name = WinWindowFromID(dlg, 1001);
  WinSetWindowText(name, "1234");
  WinSendMsg(name, EM_SETSEL, MPFROM2SHORT(1, 1), nullptr);
  pm::setInsertMode(false);
  QTest::keyClicks(test::inputWidgetOf(name), "9");
  EXPECT_EQ(text(dlg, 1001), "1934");
  pm::setInsertMode(true);
  QTest::keyClicks(test::inputWidgetOf(name), "5");
  EXPECT_EQ(text(dlg, 1001), "19534");
  WinDestroyWindow(dlg);
}

TEST_F(DialogKeyboard, TextLimitSelectionAndReadOnly) {
  const HWND dlg = load(1000);
  const HWND name = WinWindowFromID(dlg, 1001);
  WinSendMsg(name, EM_SETTEXTLIMIT, MPFROMSHORT(5), nullptr);
  WinSetFocus(HWND_DESKTOP, name);
  QTest::keyClicks(test::inputWidgetOf(name), "abcdefg");
  EXPECT_EQ(text(dlg, 1001), "abcde");
  WinSendMsg(name, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
  const ULONG sel = LONGFROMMR(WinSendMsg(name, EM_QUERYSEL, nullptr, nullptr));
  EXPECT_EQ(LOUSHORT(sel), 0);
  EXPECT_EQ(HIUSHORT(sel), 5) << "a selection past the end stops at the end";
  WinSendMsg(name, EM_SETREADONLY, MPFROMSHORT(TRUE), nullptr);
  QTest::keyClicks(test::inputWidgetOf(name), "z");
  EXPECT_EQ(text(dlg, 1001), "abcde");
  WinDestroyWindow(dlg);
}

TEST_F(DialogKeyboard, CharMessageCarriesOs2Flags) {
  static std::vector<std::pair<USHORT, USHORT>> seen;  // flags without the scan code bit, key
  seen.clear();
  const HWND dlg = load(1000);
  const HWND name = WinWindowFromID(dlg, 1001);
  previousEntryProc = WinSubclassWindow(name, [](HWND h, ULONG m, MPARAM a, MPARAM b) -> MRESULT {
    const USHORT vk = CHARMSG_VKEY(b);
    const bool shiftKey = vk == VK_ALT || vk == VK_SHIFT || vk == VK_CTRL;
    if (m == WM_CHAR && !shiftKey)
      seen.push_back({static_cast<USHORT>(CHARMSG_FS(a) & ~KC_SCANCODE),
                      (CHARMSG_FS(a) & KC_VIRTUALKEY) ? CHARMSG_VKEY(b) : CHARMSG_CHR(b)});
    return previousEntryProc(h, m, a, b);
  });
  QWidget* w = test::inputWidgetOf(name);
  QTest::keyPress(w, Qt::Key_A);
  QTest::keyRelease(w, Qt::Key_A);
  QTest::keyPress(w, Qt::Key_Up, Qt::AltModifier);
  QTest::keyRelease(w, Qt::Key_Up, Qt::AltModifier);
  QTest::keyClick(w, Qt::Key_Tab);
  runPosted();
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen[0], (std::pair<USHORT, USHORT>{KC_CHAR, 'a'}));
  EXPECT_EQ(seen[1], (std::pair<USHORT, USHORT>{KC_CHAR | KC_KEYUP, 'a'}));
  EXPECT_EQ(seen[2], (std::pair<USHORT, USHORT>{KC_VIRTUALKEY | KC_ALT, VK_UP}));
  EXPECT_EQ(seen[3], (std::pair<USHORT, USHORT>{KC_VIRTUALKEY | KC_ALT | KC_KEYUP, VK_UP}));
  EXPECT_EQ(seen[4], (std::pair<USHORT, USHORT>{KC_VIRTUALKEY, VK_TAB}));
  WinDestroyWindow(dlg);
}

}  // namespace

namespace {

TEST_F(DialogKeyboard, AnotherWindowTakingOverTakesTheFocusFromTheField) {
  const HWND dlg = load(1000);
  const HWND name = WinWindowFromID(dlg, 1001);
  WinSetFocus(HWND_DESKTOP, name);
  notes.clear();
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(notes, (Notes{{WM_CONTROL, 1001, EN_KILLFOCUS}}));
  notes.clear();
  test::showAndActivate(dlg);
  EXPECT_EQ(notes, (Notes{{WM_CONTROL, 1001, EN_SETFOCUS}}));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), name);
  WinDestroyWindow(dlg);
}

}  // namespace

namespace {

TEST_F(DialogKeyboard, FocusOnADisabledFieldStaysThereAndReachesItOnceEnabled) {
  const HWND dlg = load(600);
  const HWND value = WinWindowFromID(dlg, 605);
  const HWND charges = WinWindowFromID(dlg, 606);
  WinSetFocus(HWND_DESKTOP, value);
  notes.clear();
  WinEnableWindow(value, FALSE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), value) << "disabling a field leaves the focus on it";
  EXPECT_EQ(notes, Notes{});
  WinEnableWindow(charges, FALSE);
  WinSetFocus(HWND_DESKTOP, charges);
  WinEnableWindow(charges, TRUE);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), charges);
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(charges))
      << "enabled, the field's widget takes the keys";
  EXPECT_EQ(notes, (Notes{{WM_CONTROL, 605, EN_KILLFOCUS}, {WM_CONTROL, 606, EN_SETFOCUS}}));
  WinDestroyWindow(dlg);
}

}  // namespace

namespace {

// A field that refuses its value takes the focus back as it loses it.
MRESULT refusingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == 605 && SHORT2FROMMP(mp1) == EN_KILLFOCUS)
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, 605));
  return recordingDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(DialogKeyboard, FocusTakenBackWhileLeavingAFieldStaysThere) {
  const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, refusingDlgProc, module(), 600, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  test::showAndActivate(dlg);
  const HWND value = WinWindowFromID(dlg, 605);
  WinSetFocus(HWND_DESKTOP, value);
  notes.clear();
  press(value, Qt::Key_Tab);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), value);
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(value));
  EXPECT_EQ(notes, (Notes{{WM_CONTROL, 605, EN_KILLFOCUS},
                          {WM_CONTROL, 608, EN_SETFOCUS},
                          {WM_CONTROL, 608, EN_KILLFOCUS},
                          {WM_CONTROL, 605, EN_SETFOCUS}}));
  WinDestroyWindow(dlg);
}

}  // namespace
