// A modal dialog takes the keyboard from its owner: the desktop activates it and the keys the
// user presses reach its first control, with no click needed; once it ends the owner has them
// again, at the control that had them before.
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_keyboard.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"

namespace {

HWND openedDialog = NULLHANDLE;

MRESULT rememberingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) openedDialog = hwnd;
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

struct FocusNotice {
  USHORT id;
  USHORT code;
  bool operator==(const FocusNotice&) const = default;
};
std::vector<FocusNotice> focusNotices;

MRESULT noticingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL && (SHORT2FROMMP(mp1) == EN_SETFOCUS || SHORT2FROMMP(mp1) == EN_KILLFOCUS))
    focusNotices.push_back({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class ModalDialogFocus : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    pm::setMessageBoxHook({});
    owner = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, noticingDlgProc, module(), 600, nullptr);
    ASSERT_NE(owner, NULLHANDLE);
    test::showAndActivate(owner);
    WinSetFocus(HWND_DESKTOP, field(IDC_ENTERED_AMOUNT));
    focusNotices.clear();
  }
  void TearDown() override {
    if (owner) WinDestroyWindow(owner);
    WindowFixture::TearDown();
  }
  HWND field(USHORT id) const { return WinWindowFromID(owner, id); }
  HWND owner = NULLHANDLE;
};

// Answers the next message box with Enter, as a user does, once it is up.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      timer_.stop();
      // Enter, as the keys give it; a click leaves the pointer over the owner, which gives the
      // keys to it on an X server without a window manager.
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer_.start(10);
  }

 private:
  QTimer timer_;
};

// What a dialog sees once the box it asked for ends: whether it is active, and its focus.
struct AfterBox {
  bool active = false;
  bool focusKept = false;   // in the core
  bool widgetKept = false;  // and on the widget
};

void askAndLook(HWND dlg, AfterBox& seen) {
  const HWND field = WinWindowFromID(dlg, IDC_ENTERED_AMOUNT);
  WinSetFocus(HWND_DESKTOP, field);
  const BoxAnswerer user;
  WinMessageBox(HWND_DESKTOP, dlg, "Invalid or missing name.", "", 0, MB_OK | MB_ICONEXCLAMATION);
  seen.active = QTest::qWaitForWindowActive(test::widgetOf(dlg));
  seen.focusKept = WinQueryFocus(HWND_DESKTOP) == field;
  seen.widgetKept = QApplication::focusWidget() == test::inputWidgetOf(field);
}

constexpr ULONG kAskBox = WM_USER + 1;
AfterBox seenInDialog;

MRESULT askingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) WinPostMsg(hwnd, kAskBox, nullptr, nullptr);
  if (msg == kAskBox) {
    askAndLook(hwnd, seenInDialog);
    WinDismissDlg(hwnd, DID_OK);
    return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// The real box, not the hook: the owner is disabled and the box active while it is up; with no
// window manager to do it, the owner is activated again once it ends, its focus where it was.
TEST_F(ModalDialogFocus, TheOwnerHasTheKeysAgainAfterAMessageBox) {
  // An X server gives the keys of no window to the one under the pointer: let that be none.
  QCursor::setPos(0, 0);
  AfterBox seen;
  askAndLook(owner, seen);
  EXPECT_TRUE(seen.active) << "a window";
  EXPECT_TRUE(seen.focusKept) << "a window";
  EXPECT_TRUE(seen.widgetKept) << "a window";
  // A modal dialog over a window, as the Create Settings dialog asks for a name.
  seenInDialog = {};
  WinDlgBox(HWND_DESKTOP, owner, askingDlgProc, module(), 600, nullptr);
  EXPECT_TRUE(seenInDialog.active) << "a modal dialog";
  EXPECT_TRUE(seenInDialog.focusKept) << "a modal dialog";
  EXPECT_TRUE(seenInDialog.widgetKept) << "a modal dialog";
}

// A click on a field of a window not active yet gives the field the focus in the core as well:
// the keys, Tab among them, go on from there, and the field left hears that it lost it.
TEST_F(ModalDialogFocus, AClickMovesTheFocusAlsoInAWindowNotActiveYet) {
  const struct {
    const char* name;
    bool boxFirst;  // else another window has the keys
    USHORT from, clicked, afterTab;
  } cases[] = {
      {"another window active", false, IDC_ENTERED_AMOUNT, IDC_LATE_CHARGES,
       IDC_EVERY_LATER_PAYMENT},
      {"another window active, back", false, IDC_LATE_CHARGES, IDC_ENTERED_AMOUNT,
       IDC_EXTRA_AMOUNT},
      {"after a message box", true, IDC_ENTERED_AMOUNT, IDC_LATE_CHARGES, IDC_EVERY_LATER_PAYMENT},
  };
  for (const auto& c : cases) {
    QWidget other;
    if (c.boxFirst) {
      WinSetFocus(HWND_DESKTOP, field(c.from));
      const BoxAnswerer user;
      WinMessageBox(HWND_DESKTOP, owner, "Loan has changed.", "", 0, MB_OK);
    } else {
      // What a desktop without a window manager may leave behind: the keys with another window
      // while the program moves the focus in its own.
      other.show();
      other.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&other)) << c.name;
      WinSetFocus(HWND_DESKTOP, field(c.from));
    }
    focusNotices.clear();
    QTest::mouseClick(test::inputWidgetOf(field(c.clicked)), Qt::LeftButton);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field(c.clicked)) << c.name;
    // The desktop activates the window clicked.
    test::widgetOf(owner)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(owner))) << c.name;
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field(c.clicked)) << c.name;
    EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(field(c.clicked))) << c.name;
    EXPECT_EQ(focusNotices,
              (std::vector<FocusNotice>{{c.from, EN_KILLFOCUS}, {c.clicked, EN_SETFOCUS}}))
        << c.name;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field(c.afterTab)) << c.name;
  }
}

TEST_F(ModalDialogFocus, TheDialogIsActiveWhileOpenAndTheOwnerAgainOnceItEnds) {
  const HWND owner = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, WinDefDlgProc, module(), 600, nullptr);
  ASSERT_NE(owner, NULLHANDLE);
  test::showAndActivate(owner);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(owner, 605));
  openedDialog = NULLHANDLE;

  bool keyReachedDialog = false;
  int ticks = 0;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!openedDialog || !WinIsWindowVisible(openedDialog)) return;
    QWidget* dialog = test::widgetOf(openedDialog);
    if (QApplication::activeWindow() != dialog && ++ticks < 50) return;
    user.stop();
    // The keys go where the desktop sends them: the focus widget of the active window.
    QWidget* target = QApplication::focusWidget();
    keyReachedDialog = target && target->window() == dialog;
    if (keyReachedDialog)
      QTest::keyClick(target, Qt::Key_Escape);
    else
      WinDismissDlg(openedDialog, 77);
  });
  user.start(10);
  const ULONG result = WinDlgBox(HWND_DESKTOP, owner, rememberingDlgProc, module(), 600, nullptr);
  EXPECT_TRUE(keyReachedDialog) << "the dialog is active and a control of it has the focus";
  EXPECT_EQ(result, ULONG(DID_CANCEL)) << "Escape typed on the dialog ends it";
  // The owner takes the keys again, at the field the user left.
  const HWND field = WinWindowFromID(owner, 605);
  EXPECT_TRUE(QTest::qWaitForWindowActive(test::widgetOf(owner)));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field);
  EXPECT_EQ(QApplication::focusWidget(), test::inputWidgetOf(field));
  WinDestroyWindow(owner);
}

}  // namespace
