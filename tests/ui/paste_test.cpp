// Text pasted into the pages' figure fields meets the rules typing meets, by every way a user
// pastes (the keys, the field's menu, a drop, the middle button of X11), in the module's figure
// marks: a paste the rules refuse sounds the alarm, says why and leaves the text as it was.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QWindow>
#include <string>
#include <utility>

#include "engine/loan.h"
#include "page_fixture.h"
#include "platform/win/alarm.h"
#include "platform/win/entry_field.h"
#include "platform/win/system_values.h"
#include "ui/input_refusal.h"
#include "ui/resource_text.h"

namespace {

enum class Way { kCtrlV, kShiftInsert, kMenu, kDrop };
constexpr Way kWays[] = {Way::kCtrlV, Way::kShiftInsert, Way::kMenu, Way::kDrop};

const char* nameOf(Way w) {
  switch (w) {
    case Way::kCtrlV:
      return "Ctrl+V";
    case Way::kShiftInsert:
      return "Shift+Insert";
    case Way::kMenu:
      return "menu";
    case Way::kDrop:
      return "drop";
  }
  return "";
}

// The field's own menu, opened by the right button, and its Paste clicked as a user does.
// False when the menu had no such item.
bool pasteByMenu(QWidget* input) {
  bool clicked = false;
  QTimer::singleShot(0, [&clicked] {
    // What the menu's showing brought about comes before the user's click.
    QCoreApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    // The item Qt's edit menu has for the paste keys.
    for (QAction* a : menu->actions())
      if (a->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
        if (!std::exchange(clicked, true))
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
  });
  // Through the window, as the window system delivers the click, so that Qt makes it the
  // context menu's event.
  QWindow* window = input->window()->windowHandle();
  const QPoint at = input->mapTo(input->window(), QPoint(4, input->height() / 2));
  QTest::mouseClick(window, Qt::RightButton, {}, at);
  return clicked;
}

void pasteBy(Way way, QWidget* input) {
  switch (way) {
    case Way::kCtrlV:
      QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
      break;
    case Way::kShiftInsert: {
      const LONG mode = WinQuerySysValue(HWND_DESKTOP, SV_INSERTMODE);
      QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
      EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_INSERTMODE), mode) << "the paste keeps the mode";
      break;
    }
    case Way::kMenu:
      EXPECT_TRUE(pasteByMenu(input));
      break;
    // The clipboard's text dragged in from another program, dropped after the field's text.
    case Way::kDrop: {
      QMimeData text;
      text.setText(QGuiApplication::clipboard()->text());
      const QPoint at(input->width() - 2, input->height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, {});
      QApplication::sendEvent(input, &enter);
      QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, {});
      QApplication::sendEvent(input, &drop);
      break;
    }
  }
}

class PastedFigures : public test::PageTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ASSERT_TRUE(startReady({GetParam()}));
    dispatchPosted();
    dlg = page(PAGE_CALCULATOR);
    ASSERT_NE(dlg, NULLHANDLE);
    turnTo(PAGE_CALCULATOR);
  }
  double figure(USHORT id) {
    return id == IDC_AMOUNT ? ctx().documents.loan->amount : ctx().documents.loan->annualRate;
  }
  std::string reason(ULONG id) {
    if (id == IDS_TOO_MANY_DECIMALS)
      return formatString(ctx().anchorBlock, ctx().resourceModule, id, 4);
    return loadString(ctx().anchorBlock, ctx().resourceModule, id);
  }
  // The field holding `before` with the cursor at its end, then the clipboard's text pasted.
  void paste(USHORT id, const char* before, const char* pasted, Way way) {
    WinSetFocus(HWND_DESKTOP, item(id));
    WinSetWindowText(item(id), before);
    const auto end = static_cast<USHORT>(std::string(before).size());
    WinSendMsg(item(id), EM_SETSEL, MPFROM2SHORT(end, end), nullptr);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
    alarms.clear();
    pasteBy(way, test::inputWidgetOf(item(id)));
    dispatchPosted();
  }
};

struct PasteCase {
  const char* language;
  USHORT field;
  const char* before;
  const char* pasted;
  const char* after;
  ULONG reason;   // 0: the paste is taken
  double stored;  // the figure once the field is left; a refused paste leaves it as it was
};

const PasteCase kPasteCases[] = {
    {"/e", IDC_AMOUNT, "", "-5", "", IDS_AMOUNT_HAS_NO_SIGN, 0},
    {"/e", IDC_AMOUNT, "", "1e9", "", IDS_AMOUNT_CHARACTERS, 0},
    {"/e", IDC_AMOUNT, "", "12,34,5", "", IDS_COMMAS_GROUP_THREE, 0},
    {"/e", IDC_AMOUNT, "1,000", "5", "1,000", IDS_COMMAS_GROUP_THREE, 1000},
    {"/e", IDC_AMOUNT, "", "320,000.00", "320,000.00", 0, 320000},
    {"/e", IDC_AMOUNT, "$", "1,250.5", "$1,250.5", 0, 1250.5},
    {"/e", IDC_RATE, "", "150", "", IDS_RATE_AT_MOST_100, 0},
    {"/e", IDC_RATE, "6", ".87501", "6", IDS_TOO_MANY_DECIMALS, 6},
    {"/e", IDC_RATE, "6", ".875", "6.875", 0, 6.875},
    {"/g", IDC_AMOUNT, "", "320.000,00", "320.000,00", 0, 320000},
    {"/g", IDC_AMOUNT, "", "12.34.5", "", IDS_COMMAS_GROUP_THREE, 0},
    {"/g", IDC_AMOUNT, "", "-5", "", IDS_AMOUNT_HAS_NO_SIGN, 0},
    {"/g", IDC_RATE, "", "6.875", "", IDS_POINT_FOR_DECIMALS, 0},
    {"/g", IDC_RATE, "", "6,875", "6,875", 0, 6.875},
};

TEST_P(PastedFigures, APasteMeetsTheRulesOfTyping) {
  for (const auto& c : kPasteCases) {
    if (std::string(c.language) != GetParam()) continue;
    for (const Way way : kWays) {
      const std::string name = std::string(c.language) + " \"" + c.before + "\" + \"" + c.pasted +
                               "\" by " + nameOf(way);
      // The figure the field holds before, as the page has read it.
      typeInto(c.field, c.before);
      const std::string status = pageStatus();
      const double before = figure(c.field);
      paste(c.field, c.before, c.pasted, way);
      EXPECT_EQ(text(c.field), c.after) << name;
      EXPECT_EQ(alarms, c.reason ? std::vector<ULONG>{WA_WARNING} : std::vector<ULONG>{}) << name;
      EXPECT_EQ(pageStatus(), c.reason ? reason(c.reason) : status) << name;
      QTest::keyClick(test::inputWidgetOf(item(c.field)), Qt::Key_Tab);
      dispatchPosted();
      EXPECT_DOUBLE_EQ(figure(c.field), c.reason ? before : c.stored) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, PastedFigures, ::testing::Values("/e", "/g"));

class PastedSpinText : public test::PageTest {};

// A spin button's typed text is a value within its limits; a paste is held to the same.
TEST_F(PastedSpinText, APasteIsAValueWithinTheLimitsOrRefused) {
  open(PAGE_CALCULATOR);
  struct Case {
    const char* pasted;
    const char* after;
    bool refused;
  };
  const Case cases[] = {{"1e9", "", true}, {"-5", "", true}, {"12", "12", false}};
  for (const auto& c : cases) {
    WinSetFocus(HWND_DESKTOP, item(IDC_PERIOD_YEARS));
    WinSetWindowText(item(IDC_PERIOD_YEARS), "");
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    alarms.clear();
    EXPECT_TRUE(pasteByMenu(test::inputWidgetOf(item(IDC_PERIOD_YEARS))));
    dispatchPosted();
    EXPECT_EQ(text(IDC_PERIOD_YEARS), c.after) << c.pasted;
    EXPECT_EQ(alarms, c.refused ? std::vector<ULONG>{WA_WARNING} : std::vector<ULONG>{})
        << c.pasted;
    if (c.refused) {
      EXPECT_EQ(pageStatus(), SpinRangeReason(item(IDC_PERIOD_YEARS))) << c.pasted;
    }
  }
}

class PastedSelection : public test::PageTest {};

// X11 pastes the selection where the middle button is clicked.
TEST_F(PastedSelection, TheMiddleButtonsPasteMeetsTheFieldsRules) {
  open(PAGE_CALCULATOR);
  if (!QGuiApplication::clipboard()->supportsSelection())
    GTEST_SKIP() << "no selection on this platform";
  QWidget* amount = test::inputWidgetOf(item(IDC_AMOUNT));
  WinSetFocus(HWND_DESKTOP, item(IDC_AMOUNT));
  WinSetWindowText(item(IDC_AMOUNT), "");
  for (const auto& [pasted, after] : {std::pair{"-5", ""}, std::pair{"320,000.00", "320,000.00"}}) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted), QClipboard::Selection);
    alarms.clear();
    QTest::mouseClick(amount, Qt::MiddleButton, {}, QPoint(4, amount->height() / 2));
    dispatchPosted();
    EXPECT_EQ(text(IDC_AMOUNT), after) << pasted;
    EXPECT_EQ(alarms.empty(), *after != '\0') << pasted;
  }
}

}  // namespace
