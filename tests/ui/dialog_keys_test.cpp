// The program's modal dialogs as the program opens them, left by real keys: Escape acts as the
// dialog's "~Cancel" and Enter presses its default button, from the control that has the focus
// when the dialog comes up.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/loan.h"
#include "platform/prf/prf.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_state.h"
#include "platform/win/list_messages.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "ui/page_index.h"
#include "ui/settings_write.h"

namespace {

constexpr SHORT kSaveAsItem = 2;  // "<Save As>" in the named-settings list

struct DialogKeyCase {
  const char* name;
  USHORT dialog;
  const char* typed;  // into the focused field before the key, or none
  Qt::Key key;
  bool accepted;  // the dialog's "~Ok" happened, else its "~Cancel"
};

const DialogKeyCase kDialogKeyCases[] = {
    {"About, Enter", DLG_ABOUT, nullptr, Qt::Key_Return, true},
    {"About, Escape", DLG_ABOUT, nullptr, Qt::Key_Escape, false},
    {"Edit Payments, Enter", DLG_EDIT_PAYMENTS, nullptr, Qt::Key_Return, true},
    {"Edit Payments, keypad Enter", DLG_EDIT_PAYMENTS, nullptr, Qt::Key_Enter, true},
    {"Edit Payments, Escape", DLG_EDIT_PAYMENTS, nullptr, Qt::Key_Escape, false},
    {"Create Settings, Enter", DLG_CREATE_SETTINGS, "keys", Qt::Key_Return, true},
    {"Create Settings, Escape", DLG_CREATE_SETTINGS, "keys", Qt::Key_Escape, false},
};

class DialogKeys : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    makeReadyLoan(10000, 12, 1);
  }
  void TearDown() override {
    driver_.reset();
    if (program && ctx().windows->workerThread) {
      boxAnswers.assign(4, MBID_NO);
      EXPECT_TRUE(closeAndRunToEnd());
    }
    ProgramTest::TearDown();
  }

  // Presses `key` in the dialog once it shows; a dialog the key left open is closed after a while,
  // so that the test goes on, and reported.
  void pressWhenShown(const DialogKeyCase& c) {
    seen_ = leftOpen_ = false;
    ticksAfterKey_ = -1;
    driver_ = std::make_unique<QTimer>();
    QObject::connect(driver_.get(), &QTimer::timeout, [this, c] {
      const HWND dlg = shownDialog(c.dialog);
      if (!dlg) return;
      seen_ = true;
      if (ticksAfterKey_ < 0) {
        const HWND focus = WinQueryFocus(HWND_DESKTOP);
        if (!focus || WinQueryWindow(focus, QW_PARENT) != dlg) return;
        QWidget* input = test::inputWidgetOf(focus);
        QApplication::setActiveWindow(input->window());
        if (c.typed) QTest::keyClicks(input, c.typed);
        QTest::keyClick(input, c.key);
        ticksAfterKey_ = 0;
      } else if (++ticksAfterKey_ > 40) {
        leftOpen_ = true;
        WinDismissDlg(dlg, DID_CANCEL_BUTTON);
      }
    });
    driver_->start(5);
  }
  static HWND shownDialog(USHORT id) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const HWND h = w->property(pm::kHwndProperty).toUInt();
      if (h && w->isVisible() && WinQueryWindowUShortId(h) == id && pm::isDialog(h)) return h;
    }
    return NULLHANDLE;
  }
  // Opens the dialog as the user does; returns when it is closed.
  void open(USHORT dialog) {
    switch (dialog) {
      case DLG_ABOUT:
        WinSendMsg(ctx().windows->clientWindow, WM_COMMAND, MPFROMSHORT(IDM_HELP_ABOUT),
                   MPFROM2SHORT(CMDSRC_MENU, FALSE));
        break;
      case DLG_EDIT_PAYMENTS:
        WinSendMsg(page(PAGE_SCHEDULE), WM_COMMAND, MPFROMSHORT(IDM_EDIT_ALL),
                   MPFROM2SHORT(CMDSRC_MENU, FALSE));
        break;
      case DLG_CREATE_SETTINGS: {
        const HWND list = WinWindowFromID(page(PAGE_SETTINGS), IDC_NAMED_SETTINGS);
        WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(kSaveAsItem), MPFROMSHORT(TRUE));
        WinSetFocus(HWND_DESKTOP, list);
        QTest::keyClick(test::inputWidgetOf(list), Qt::Key_Return);
        break;
      }
      default:
        break;
    }
    dispatchPosted();
    ASSERT_TRUE(waitForTasks());
    // The settings' write comes back from the worker.
    ASSERT_TRUE(dispatchUntil([] { return !SettingsWritePending(); }));
  }
  void turnToPageOf(USHORT dialog) {
    if (dialog == DLG_EDIT_PAYMENTS) turnTo(PAGE_SCHEDULE);
    if (dialog == DLG_CREATE_SETTINGS) turnTo(PAGE_SETTINGS);
    ASSERT_TRUE(waitForTasks());
  }
  // Whether the dialog's "~Ok" took effect: payment edits made, settings saved under the name.
  bool okTookEffect(USHORT dialog) {
    switch (dialog) {
      case DLG_EDIT_PAYMENTS:
        return ctx().documents.loan->edits.count > 0;
      case DLG_CREATE_SETTINGS: {
        ULONG size = 0;
        return PrfQueryProfileSize(ctx().profile->handle(), kMethodsApp, "KEYS", &size) != FALSE;
      }
      default:
        return false;
    }
  }

  bool seen_ = false;
  bool leftOpen_ = false;
  int ticksAfterKey_ = -1;
  std::unique_ptr<QTimer> driver_;
};

TEST_F(DialogKeys, EscapeCancelsAndEnterPressesTheDefaultButton) {
  for (const auto& c : kDialogKeyCases) {
    turnToPageOf(c.dialog);
    pressWhenShown(c);
    open(c.dialog);
    driver_.reset();
    EXPECT_TRUE(seen_) << c.name;
    EXPECT_FALSE(leftOpen_) << c.name << ": the key left the dialog open";
    if (c.dialog != DLG_ABOUT) {
      EXPECT_EQ(okTookEffect(c.dialog), c.accepted) << c.name;
    }
    // The next case starts from nothing done.
    WinSendMsg(page(PAGE_SCHEDULE), WM_COMMAND, MPFROMSHORT(IDM_RESET),
               MPFROM2SHORT(CMDSRC_MENU, FALSE));
    ASSERT_TRUE(waitForTasks());
    PrfWriteProfileData(ctx().profile->handle(), kMethodsApp, "KEYS", nullptr, 0);
  }
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
