// A window disabled with WinEnableWindowDeferredPaint refuses input at once and looks disabled
// only if it still is after the delay.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>

#include "platform/win/qt_peer.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"

namespace {

void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

class DeferredGreying : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    WinRegisterClass(hab_, "TESTBUSY", WinDefWindowProc, 0, 4);
    client = WinCreateWindow(HWND_DESKTOP, "TESTBUSY", "", WS_VISIBLE, 0, 0, 300, 200, NULLHANDLE,
                             HWND_TOP, 1, nullptr, nullptr);
    field = WinCreateWindow(client, WC_ENTRYFIELD, "", WS_VISIBLE | ES_MARGIN, 10, 150, 200, 20,
                            client, HWND_TOP, 2, nullptr, nullptr);
    button = WinCreateWindow(client, WC_BUTTON, "~Go", WS_VISIBLE | BS_PUSHBUTTON, 10, 100, 80, 24,
                             client, HWND_TOP, 3, nullptr, nullptr);
    test::showAndActivate(client);
  }
  void TearDown() override {
    WinDestroyWindow(client);
    WindowFixture::TearDown();
  }
  QLineEdit* edit() const { return qobject_cast<QLineEdit*>(test::inputWidgetOf(field)); }
  QAbstractButton* push() const { return qobject_cast<QAbstractButton*>(test::widgetOf(button)); }
  bool accessibleDisabled(QWidget* w) const {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a && a->state().disabled;
  }
  HWND client = NULLHANDLE, field = NULLHANDLE, button = NULLHANDLE;
};

TEST_F(DeferredGreying, InputIsRefusedAtOnceThoughNothingLooksDisabledYet) {
  struct Case {
    const char* name;
    std::function<void()> give;
    std::function<bool()> taken;
  };
  QSignalSpy clicks(push(), &QAbstractButton::clicked);
  const Case cases[] = {
      {"a key typed into the field", [&] { QTest::keyClicks(edit(), "7"); },
       [&] { return edit()->text().contains('7'); }},
      {"a click on the button", [&] { QTest::mouseClick(push(), Qt::LeftButton); },
       [&] { return !clicks.isEmpty(); }},
      {"the space bar on the button",
       [&] {
         push()->setFocus();
         QTest::keyClick(push(), Qt::Key_Space);
       },
       [&] { return !clicks.isEmpty(); }},
  };
  for (const Case& c : cases) {
    edit()->clear();
    clicks.clear();
    ASSERT_TRUE(WinEnableWindowDeferredPaint(client, FALSE)) << c.name;
    EXPECT_FALSE(WinIsWindowEnabled(client)) << c.name;
    EXPECT_TRUE(push()->isEnabled() && edit()->isEnabled()) << c.name << ": not greyed yet";
    c.give();
    EXPECT_FALSE(c.taken()) << c.name << " reached a disabled window";
    ASSERT_TRUE(WinEnableWindowDeferredPaint(client, TRUE)) << c.name;
    c.give();
    EXPECT_TRUE(c.taken()) << c.name << " once enabled again";
  }
}

TEST_F(DeferredGreying, AWindowStillDisabledAfterTheDelayLooksDisabled) {
  ASSERT_TRUE(WinEnableWindowDeferredPaint(client, FALSE));
  EXPECT_FALSE(accessibleDisabled(push())) << "within the delay the look stays";
  // The delay's own timer, not the test's shortcut to it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !push()->isEnabled(); }, 60000));
  EXPECT_FALSE(edit()->isEnabled());
  EXPECT_TRUE(accessibleDisabled(push()));
  ASSERT_TRUE(WinEnableWindowDeferredPaint(client, TRUE));
  EXPECT_TRUE(push()->isEnabled());
  EXPECT_FALSE(accessibleDisabled(push()));
}

TEST_F(DeferredGreying, EnabledWithinTheDelayItNeverRepaints) {
  settle();
  test::PaintCounter counter(test::widgetOf(client));
  ASSERT_TRUE(WinEnableWindowDeferredPaint(client, FALSE));
  ASSERT_TRUE(WinEnableWindowDeferredPaint(client, TRUE));
  pm::applyDeferredGreying();
  settle();
  EXPECT_TRUE(push()->isEnabled());
  EXPECT_EQ(counter.paints, 0);
  // The counter sees the repaint a plain disable causes.
  WinEnableWindow(client, FALSE);
  WinEnableWindow(client, TRUE);
  settle();
  EXPECT_GT(counter.paints, 0);
}

TEST_F(DeferredGreying, APlainDisableOrTheTestsShortcutGreysAtOnce) {
  for (const bool plain : {true, false}) {
    ASSERT_TRUE(WinEnableWindowDeferredPaint(client, FALSE));
    if (plain)
      WinEnableWindow(client, FALSE);
    else
      pm::applyDeferredGreying();
    EXPECT_FALSE(push()->isEnabled()) << plain;
    EXPECT_TRUE(accessibleDisabled(push())) << plain;
    ASSERT_TRUE(WinEnableWindow(client, TRUE));
    EXPECT_TRUE(push()->isEnabled()) << plain;
  }
}

}  // namespace
