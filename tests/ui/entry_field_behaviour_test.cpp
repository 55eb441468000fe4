// The number fields' keystroke rules and the lists' Alt+Up, by real keys on the fields of the
// page templates, in insert and in overwrite mode.
#include "ui/entry_field_behaviour.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform/win/alarm.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/list_messages.h"
#include "platform/win/system_values.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/program_documents.h"
#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace {

using uitest::inputWidgetOf;

enum class Filter { kAmount, kRate, kWholeNumber };
enum Mode : bool { kOverwrite = false, kInsert = true };

struct KeyCase {
  const char* name;
  Filter filter;
  Mode mode;
  const char* text;
  int first, last;  // the selection before the key; the cursor when both are equal
  char key;
  const char* after;
  bool beeps;
};

const KeyCase kKeyCases[] = {
    // "$" only in front, once.
    {"$ into an empty amount", Filter::kAmount, kInsert, "", 0, 0, '$', "$", false},
    {"second $ in insert mode", Filter::kAmount, kInsert, "$12", 0, 0, '$', "$12", true},
    {"$ after the first digit", Filter::kAmount, kInsert, "12", 1, 1, '$', "12", true},
    {"$ typed over the $", Filter::kAmount, kOverwrite, "$12", 0, 1, '$', "$12", false},
    {"$ over the $ not at the start", Filter::kAmount, kOverwrite, "$12", 1, 1, '$', "$12", true},
    {"$ over a whole selected text", Filter::kAmount, kInsert, "$12", 0, 3, '$', "$", false},
    {"$ over a selection after the start", Filter::kAmount, kInsert, "$12", 1, 3, '$', "$12", true},
    // Commas between groups of three digits.
    {"first comma after 1234", Filter::kAmount, kInsert, "1234", 4, 4, ',', "1234,", false},
    {"comma three digits on", Filter::kAmount, kInsert, "1,234", 5, 5, ',', "1,234,", false},
    {"comma two digits on", Filter::kAmount, kInsert, "1,23", 4, 4, ',', "1,23", true},
    {"comma four digits on", Filter::kAmount, kInsert, "1,2345", 6, 6, ',', "1,2345", true},
    {"comma at the start", Filter::kAmount, kInsert, "123", 0, 0, ',', "123", true},
    {"comma after a comma", Filter::kAmount, kInsert, "1,", 2, 2, ',', "1,", true},
    {"comma after the $", Filter::kAmount, kInsert, "$1", 1, 1, ',', "$1", true},
    {"comma after the period", Filter::kAmount, kInsert, "12.", 3, 3, ',', "12.", true},
    // A comma among the decimals, or a period in front of a group, would leave a figure that
    // reads as another one ("320.000,00" read as 320.00).
    {"comma among the decimals", Filter::kAmount, kInsert, "320.000", 7, 7, ',', "320.000", true},
    {"period in front of a group", Filter::kAmount, kInsert, "12,345", 1, 1, '.', "12,345", true},
    {"comma before a period's neighbour", Filter::kAmount, kInsert, "1234.5", 3, 3, ',', "1234.5",
     true},
    {"comma over a comma", Filter::kAmount, kOverwrite, "12,345", 2, 2, ',', "12,345", false},
    {"comma over a digit, two on", Filter::kAmount, kOverwrite, "1,234", 4, 4, ',', "1,234", true},
    {"comma after $ and three digits", Filter::kAmount, kInsert, "$1,234", 6, 6, ',', "$1,234,",
     false},
    {"comma over the selected comma and group", Filter::kAmount, kInsert, "12,345", 2, 6, ',',
     "12,", false},
    {"comma over a whole selected text", Filter::kAmount, kInsert, "1,234", 0, 5, ',', "1,234",
     true},
    // One period.
    {"period after digits", Filter::kAmount, kInsert, "125", 3, 3, '.', "125.", false},
    {"second period, insert", Filter::kAmount, kInsert, "12.50", 5, 5, '.', "12.50", true},
    // A selected period is typed over, not kept: the period that replaces it is the only one.
    {"period over the selected period, insert", Filter::kAmount, kInsert, "12.50", 2, 3, '.',
     "12.50", false},
    {"second period, insert, over a selected digit", Filter::kAmount, kInsert, "12.50", 3, 4, '.',
     "12.50", true},
    {"period over a whole selected text", Filter::kAmount, kInsert, "12.50", 0, 5, '.', ".", false},
    {"second period, overwrite, nothing selected", Filter::kAmount, kOverwrite, "12.50", 5, 5, '.',
     "12.50", true},
    {"period over the period", Filter::kAmount, kOverwrite, "12.50", 2, 3, '.', "12.50", false},
    {"period over a digit with a period", Filter::kAmount, kOverwrite, "12.50", 3, 4, '.', "12.50",
     true},
    // Overwrite mode too replaces a selection with the typed character.
    {"period over a selected digit", Filter::kAmount, kOverwrite, "125", 0, 1, '.', ".25", false},
    {"period over the next digit", Filter::kAmount, kOverwrite, "125", 2, 2, '.', "12.", false},
    {"period after a comma", Filter::kAmount, kInsert, "1,", 2, 2, '.', "1,", true},
    // Everything else: digits only.
    {"a digit", Filter::kAmount, kInsert, "12", 2, 2, '7', "127", false},
    {"a digit over a digit", Filter::kAmount, kOverwrite, "12", 0, 0, '7', "72", false},
    {"a letter", Filter::kAmount, kInsert, "12", 2, 2, 'a', "12", true},
    {"a blank", Filter::kAmount, kInsert, "12", 2, 2, ' ', "12", true},
    {"a minus", Filter::kAmount, kInsert, "12", 0, 0, '-', "12", true},

    // The rate stays at most 100.
    {"10.0 then 1", Filter::kRate, kInsert, "10.0", 4, 4, '1', "10.01", false},
    {"100 then 0", Filter::kRate, kInsert, "100", 3, 3, '0', "100", true},
    {"0 in front of 100", Filter::kRate, kInsert, "100", 0, 0, '0', "0100", false},
    {"1 in front of 50", Filter::kRate, kInsert, "50", 0, 0, '1', "50", true},
    {"1 over the 9 of 99", Filter::kRate, kOverwrite, "99", 0, 0, '1', "19", false},
    {"2 over the 1 of 100", Filter::kRate, kOverwrite, "100", 0, 0, '2', "100", true},
    // A selected rate, as Tab leaves it, is replaced by the digit typed over it.
    {"8 over a selected 12.000", Filter::kRate, kInsert, "12.000", 0, 6, '8', "8", false},
    {"8 over a selected 12.000, overwrite", Filter::kRate, kOverwrite, "12.000", 0, 6, '8', "8",
     false},
    {"9 over the selected 2 of 12.5", Filter::kRate, kInsert, "12.5", 1, 2, '9', "19.5", false},
    {"2 over the selected 0 of 10.5", Filter::kRate, kInsert, "10.5", 1, 2, '2', "12.5", false},
    {"1 over the selected 5 of 50", Filter::kRate, kInsert, "50", 1, 2, '1', "51", false},
    {"5 over the selected .5 of 10.5", Filter::kRate, kInsert, "10.5", 2, 4, '5', "10.5", true},
    {"a letter is refused", Filter::kRate, kInsert, "10", 2, 2, 'a', "10", true},
    {"a blank is refused", Filter::kRate, kInsert, "10", 2, 2, ' ', "10", true},
    {"first period", Filter::kRate, kInsert, "7", 1, 1, '.', "7.", false},
    {"second period, insert", Filter::kRate, kInsert, "7.25", 4, 4, '.', "7.25", true},
    {"second period, overwrite", Filter::kRate, kOverwrite, "7.25", 4, 4, '.', "7.25", true},
    {"period over the period", Filter::kRate, kOverwrite, "7.25", 1, 2, '.', "7.25", false},
    {"period over a selected digit", Filter::kRate, kOverwrite, "725", 0, 1, '.', ".25", false},
    {"period over a selection with the period", Filter::kRate, kInsert, "7.25", 0, 2, '.', ".25",
     false},
    {"period over the next digit", Filter::kRate, kOverwrite, "725", 0, 0, '.', ".25", false},
    // A digit typed over a selection replaces it; the rate judged is the one the field shows.
    {"a digit over the whole rate", Filter::kRate, kInsert, "12.000", 0, 6, '5', "5", false},
    {"a digit over the whole rate, overwrite", Filter::kRate, kOverwrite, "12.000", 0, 6, '9', "9",
     false},
    {"a digit over a selected period", Filter::kRate, kInsert, "1.55", 1, 2, '0', "1.55", true},
    {"a digit over selected decimals", Filter::kRate, kInsert, "99.5", 3, 4, '9', "99.9", false},

    {"years take a digit", Filter::kWholeNumber, kInsert, "30", 2, 2, '5', "305", false},
    {"years refuse a period", Filter::kWholeNumber, kInsert, "30", 2, 2, '.', "30", true},
    {"years refuse a comma", Filter::kWholeNumber, kOverwrite, "30", 0, 0, ',', "30", true},
};

// The rules' verdicts, each refusal with its reason.
struct VerdictCase {
  const char* name;
  Verdict (*judge)(const FieldState&, char);
  const char* text;
  int first, last;
  char key;
  int digitLimit;
  Verdict verdict;
};

const VerdictCase kVerdictCases[] = {
    {"a digit", JudgeAmountKey, "12", 2, 2, '3', 13, Verdict::kAccept},
    {"the 14th digit", JudgeAmountKey, "1234567890123", 13, 13, '4', 13, Verdict::kTooManyDigits},
    {"the 14th digit over a selected one", JudgeAmountKey, "1234567890123", 12, 13, '4', 13,
     Verdict::kAccept},
    {"cents after 13 digits", JudgeAmountKey, "1,234,567,890,123.", 18, 18, '5', 13,
     Verdict::kAccept},
    {"no digit limit", JudgeAmountKey, "1234567890123", 13, 13, '4', 0, Verdict::kAccept},
    {"a minus", JudgeAmountKey, "", 0, 0, '-', 13, Verdict::kSignedAmount},
    {"a plus", JudgeAmountKey, "5", 0, 0, '+', 13, Verdict::kSignedAmount},
    {"a letter", JudgeAmountKey, "5", 1, 1, 'k', 13, Verdict::kNotAnAmount},
    {"a comma two digits on", JudgeAmountKey, "1,23", 4, 4, ',', 13, Verdict::kCommaOutOfGroup},
    {"a thousands comma", JudgeAmountKey, "320", 3, 3, ',', 13, Verdict::kAccept},
    {"a fourth digit in a group", JudgeAmountKey, "1,234", 5, 5, '5', 13,
     Verdict::kCommaOutOfGroup},
    {"a fourth digit before the first comma", JudgeAmountKey, "123,456", 0, 0, '9', 13,
     Verdict::kCommaOutOfGroup},
    {"a point after a short group", JudgeAmountKey, "6,87", 4, 4, '.', 13,
     Verdict::kCommaOutOfGroup},
    {"a point after a whole group", JudgeAmountKey, "6,875", 5, 5, '.', 13, Verdict::kAccept},
    {"a comma among the decimals", JudgeAmountKey, "320.000", 7, 7, ',', 13,
     Verdict::kCommaOutOfGroup},
    {"a point in front of a comma", JudgeAmountKey, "1,234", 1, 1, '.', 13,
     Verdict::kCommaOutOfGroup},
    {"a point over the digit before a comma", JudgeAmountKey, "12,345", 1, 2, '.', 13,
     Verdict::kCommaOutOfGroup},
    {"a second point", JudgeAmountKey, "12.5", 4, 4, '.', 13, Verdict::kSecondPoint},
    {"a $ after a digit", JudgeAmountKey, "12", 1, 1, '$', 13, Verdict::kDollarNotInFront},
    {"rate 150", JudgeRateKey, "15", 2, 2, '0', 0, Verdict::kRateAboveHundred},
    {"rate 100", JudgeRateKey, "10", 2, 2, '0', 0, Verdict::kAccept},
    {"a comma in the rate", JudgeRateKey, "6", 1, 1, ',', 0, Verdict::kDecimalComma},
    {"a minus in the rate", JudgeRateKey, "", 0, 0, '-', 0, Verdict::kSignedRate},
    {"a letter in the rate", JudgeRateKey, "6", 1, 1, '%', 0, Verdict::kNotARate},
    {"a fourth decimal", JudgeRateKey, "6.875", 5, 5, '1', 0, Verdict::kAccept},
    {"a fifth decimal", JudgeRateKey, "6.8751", 6, 6, '1', 0, Verdict::kTooManyDecimals},
    {"a second point in the rate", JudgeRateKey, "6.8", 3, 3, '.', 0, Verdict::kSecondPoint},
    {"a digit in a count", JudgeCountKey, "3", 1, 1, '0', 2, Verdict::kAccept},
    {"a third digit in a count of two", JudgeCountKey, "30", 2, 2, '0', 2, Verdict::kTooManyDigits},
    {"a point in a count", JudgeCountKey, "3", 1, 1, '.', 0, Verdict::kNotACount},
};

TEST(EntryFieldRules, AnAmountLeftWithAShortGroupIsUnfinished) {
  struct Case {
    const char* text;
    bool complete;
  };
  for (const Case c :
       {Case{"6,875", true}, Case{"$1,234,567.8", true}, Case{"1234.5", true}, Case{"", true},
        Case{"6,87", false}, Case{"1,2345", false}, Case{"1,23,456", false}, Case{"12,", false},
        Case{"6,87.5", false}, Case{"320.000,00", false}, Case{"1.2,345", false}})
    EXPECT_EQ(GroupsComplete(c.text), c.complete) << c.text;
}

TEST(EntryFieldRules, EveryRefusalNamesItsReason) {
  for (const auto& c : kVerdictCases) {
    FieldState s;
    s.text = c.text;
    s.first = c.first;
    s.last = c.last;
    s.digitLimit = c.digitLimit;
    const Verdict v = c.judge(TypedOver(s), c.key);
    EXPECT_EQ(v, c.verdict) << c.name;
    EXPECT_EQ(ReasonString(v) == 0, v == Verdict::kAccept) << c.name;
  }
}

class EntryFieldBehaviour : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    calculator_ =
        WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, module_, DLG_CALCULATOR, nullptr);
    ASSERT_NE(calculator_, NULLHANDLE);
    qualify_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, module_, DLG_QUALIFY, nullptr);
    ASSERT_NE(qualify_, NULLHANDLE);
    SubclassAmountField(WinWindowFromID(calculator_, IDC_AMOUNT));
    SubclassRateField(WinWindowFromID(calculator_, IDC_RATE));
    SubclassWholeNumberField(WinWindowFromID(qualify_, IDC_QUALIFY_YEARS));
  }
  void TearDown() override {
    WinDestroyWindow(calculator_);
    WinDestroyWindow(qualify_);
    UiFixture::TearDown();
  }
  HWND fieldFor(Filter f) const {
    switch (f) {
      case Filter::kAmount:
        return WinWindowFromID(calculator_, IDC_AMOUNT);
      case Filter::kRate:
        return WinWindowFromID(calculator_, IDC_RATE);
      case Filter::kWholeNumber:
        return WinWindowFromID(qualify_, IDC_QUALIFY_YEARS);
    }
    return NULLHANDLE;
  }
  HWND frameFor(Filter f) const { return f == Filter::kWholeNumber ? qualify_ : calculator_; }

  HWND calculator_ = NULLHANDLE;
  HWND qualify_ = NULLHANDLE;
};

TEST_F(EntryFieldBehaviour, TypedCharactersFollowTheFieldsRules) {
  uitest::showAndActivate(calculator_);
  uitest::showAndActivate(qualify_);
  for (const auto& c : kKeyCases) {
    const HWND field = fieldFor(c.filter);
    uitest::showAndActivate(frameFor(c.filter));
    WinSetFocus(HWND_DESKTOP, field);
    WinSetWindowText(field, c.text);
    WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(c.first, c.last), nullptr);
    pm::setInsertMode(c.mode == kInsert);
    alarms_.clear();
    QTest::keyClick(inputWidgetOf(field), c.key);
    EXPECT_EQ(textOf(field), c.after) << c.name;
    EXPECT_EQ(alarms_, c.beeps ? std::vector<ULONG>{WA_WARNING} : std::vector<ULONG>{}) << c.name;
  }
}

TEST_F(EntryFieldBehaviour, KeysWithAltOrCtrlAreNoTyping) {
  uitest::showAndActivate(calculator_);
  const HWND amount = fieldFor(Filter::kAmount);
  const HWND rate = fieldFor(Filter::kRate);
  WinSetFocus(HWND_DESKTOP, amount);
  WinSetWindowText(amount, "12");
  // Alt+R is the mnemonic of "~Reset Dates": the button takes the focus, the field keeps its text.
  QTest::keyClick(inputWidgetOf(amount), Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(calculator_, IDC_RESET_DATES));
  EXPECT_EQ(textOf(amount), "12");
  // Ctrl+A selects everything in the field instead of being judged as a character.
  WinSetFocus(HWND_DESKTOP, rate);
  WinSetWindowText(rate, "7.25");
  QTest::keyClick(inputWidgetOf(rate), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(textOf(rate), "7.25");
  EXPECT_TRUE(alarms_.empty());
  // Cursor and editing keys pass on unchanged.
  WinSetFocus(HWND_DESKTOP, amount);
  WinSendMsg(amount, EM_SETSEL, MPFROM2SHORT(2, 2), nullptr);
  QTest::keyClick(inputWidgetOf(amount), Qt::Key_Backspace);
  QTest::keyClick(inputWidgetOf(amount), Qt::Key_Home);
  QTest::keyClick(inputWidgetOf(amount), Qt::Key_Delete);
  EXPECT_EQ(textOf(amount), "");
  EXPECT_TRUE(alarms_.empty());
}

TEST_F(EntryFieldBehaviour, TheFieldsAcceptedTextReachesThePage) {
  // A field typed into from empty, in insert mode, as a user types a loan amount.
  uitest::showAndActivate(calculator_);
  const HWND amount = fieldFor(Filter::kAmount);
  WinSetFocus(HWND_DESKTOP, amount);
  WinSetWindowText(amount, "");
  QTest::keyClicks(inputWidgetOf(amount), "$1x,000.5.0");
  EXPECT_EQ(textOf(amount), "$1,000.50");
  EXPECT_EQ(alarms_, (std::vector<ULONG>{WA_WARNING, WA_WARNING}));
}

TEST_F(EntryFieldBehaviour, AltUpInAListGivesTheFocusToTheNotebook) {
  const HWND settings =
      WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, module_, DLG_SETTINGS, nullptr);
  ASSERT_NE(settings, NULLHANDLE);
  uitest::showAndActivate(settings);
  // The help button stands in for the notebook: the test needs only a window to go to.
  ProgramDocuments documents;
  AppContext ctx{documents};
  ctx.windows->notebook = WinWindowFromID(settings, DID_HELP_BUTTON);
  const HWND compounding = WinWindowFromID(settings, IDC_COMPOUNDING);
  WinSetWindowPtr(compounding, 0, &ctx);
  SubclassListAltUp(compounding);
  WinSendMsg(compounding, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("Daily"));
  WinSendMsg(compounding, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("Weekly"));
  WinSendMsg(compounding, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));

  WinSetFocus(HWND_DESKTOP, compounding);
  QTest::keyClick(inputWidgetOf(compounding), Qt::Key_Up);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), compounding) << "Up alone stays in the list";
  EXPECT_EQ(
      SHORT1FROMMR(WinSendMsg(compounding, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)), 0)
      << "and moves its selection";
  QTest::keyClick(inputWidgetOf(compounding), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx.windows->notebook);
  auto* list = qobject_cast<QComboBox*>(uitest::widgetOf(compounding));
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->view()->isVisible()) << "the key did not reach the list";
  WinDestroyWindow(settings);
}

}  // namespace
