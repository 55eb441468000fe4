// The settings page in the running program: each method list applies its choice once and only
// when it differs, the payment method moves the calculator's first payment date, and named
// settings are saved, recalled and deleted in the profile, byte for byte.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>

#include "engine/date.h"
#include "engine/loan.h"
#include "engine/method_settings.h"
#include "platform/prf/prf.h"
#include "platform/win/alarm.h"
#include "platform/win/list_messages.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/spin_button.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"
#include "ui/schedule_view.h"
#include "ui/settings_write.h"

namespace {

using Bytes = std::vector<unsigned char>;

class SettingsPage : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(startReady());
    settings = page(PAGE_SETTINGS);
    ASSERT_NE(settings, NULLHANDLE);
    turnTo(PAGE_SETTINGS);
  }
  void TearDown() override {
    typing_.reset();
    if (program) closeAndRunToEnd();
    Date::setFormat(2);
    ProgramTest::TearDown();
  }
  HWND item(USHORT id) const { return WinWindowFromID(settings, id); }
  SHORT selected(USHORT id) {
    return static_cast<SHORT>(
        SHORT1FROMMR(WinSendMsg(item(id), LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)));
  }
  std::string listText() {
    char buffer[64] = {};
    WinQueryWindowText(item(IDC_NAMED_SETTINGS), sizeof buffer, buffer);
    return buffer;
  }
  SHORT itemCount() {
    return static_cast<SHORT>(
        SHORT1FROMMR(WinSendMsg(item(IDC_NAMED_SETTINGS), LM_QUERYITEMCOUNT, nullptr, nullptr)));
  }
  std::string itemText(SHORT at) {
    char buffer[64] = {};
    WinSendMsg(item(IDC_NAMED_SETTINGS), LM_QUERYITEMTEXT, MPFROM2SHORT(at, sizeof buffer), buffer);
    return buffer;
  }
  void key(USHORT id, Qt::Key k) {
    WinSetFocus(HWND_DESKTOP, item(id));
    QTest::keyClick(test::inputWidgetOf(item(id)), k);
    dispatchPosted();
  }
  // The user picks an item of the named-settings list and presses Enter on it.
  void runNamedAction(SHORT at) {
    WinSendMsg(item(IDC_NAMED_SETTINGS), LM_SELECTITEM, MPFROMSHORT(at), MPFROMSHORT(TRUE));
    key(IDC_NAMED_SETTINGS, Qt::Key_Return);
    // A write of the named settings comes back from the worker.
    ASSERT_TRUE(dispatchUntil([] { return !SettingsWritePending(); }));
  }
  // The Create Settings dialog, when it comes, gets `name` typed and Enter, then Escape.
  void typeInCreateSettings(const char* name) {
    typing_ = std::make_unique<QTimer>();
    QObject::connect(typing_.get(), &QTimer::timeout, [this, name] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != QLatin1String("Create Settings")) continue;
        typing_->stop();
        auto* field = w->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        dialogText = field->text().toStdString();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        // A dialog that refused the name is still up and takes the Escape; a dismissed one
        // ignores it.
        QTest::keyClick(field, Qt::Key_Escape);
        return;
      }
    });
    typing_->start(10);
  }
  // Runs `user` on the Create Settings dialog when it comes, with the window that has the focus.
  void whenCreateSettingsOpens(std::function<void(HWND focus)> user) {
    typing_ = std::make_unique<QTimer>();
    QObject::connect(typing_.get(), &QTimer::timeout, [this, user] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != QLatin1String("Create Settings")) continue;
        typing_->stop();
        user(WinQueryFocus(HWND_DESKTOP));
        return;
      }
    });
    typing_->start(10);
  }
  Bytes record(const char* name) {
    ULONG size = 0;
    if (!PrfQueryProfileSize(ctx().profile->handle(), kMethodsApp, name, &size)) return {};
    Bytes out(size);
    PrfQueryProfileData(ctx().profile->handle(), kMethodsApp, name, out.data(), &size);
    return out;
  }
  void writeRecord(const char* name, const Bytes& bytes) {
    PrfWriteProfileData(ctx().profile->handle(), kMethodsApp, name, bytes.data(),
                        static_cast<ULONG>(bytes.size()));
  }
  // A solved loan with nothing left to recalculate or save.
  void settled() {
    makeReadyLoan(10000, 12, 1);
    loan().changed = false;
    setScheduleViewCurrent(ctx(), true);
  }
  Loan& loan() { return *ctx().documents.loan; }

  HWND settings = NULLHANDLE;
  std::string dialogText;

 private:
  std::unique_ptr<QTimer> typing_;
};

struct ChoiceCase {
  const char* name;
  USHORT list;
  Qt::Key key;  // one step from the default
  int (*value)(const Loan&);
  int before, after;
};

const ChoiceCase kChoiceCases[] = {
    {"amortization", IDC_AMORTIZATION, Qt::Key_Down,
     [](const Loan& l) { return int(l.amortization); }, kNormalRule, kUsRule},
    {"compounding", IDC_COMPOUNDING, Qt::Key_Down, [](const Loan& l) { return int(l.compounding); },
     kCompoundMonthly, kCompoundQuarterly},
    {"compounding up", IDC_COMPOUNDING, Qt::Key_Up,
     [](const Loan& l) { return int(l.compounding); }, kCompoundMonthly, kCompoundSemiMonthly},
    {"payment method", IDC_PAYMENT_METHOD, Qt::Key_Down,
     [](const Loan& l) { return int(l.paymentFrequency); }, kPayMonthly, kPayQuarterly},
    {"days per year", IDC_DAYS_PER_YEAR, Qt::Key_Up,
     [](const Loan& l) { return int(l.daysPerYear); }, 365, 360},
    {"rounding", IDC_ROUNDING, Qt::Key_Down, [](const Loan& l) { return int(l.rounding); },
     kRoundNone, kRoundInLastPayment},
    {"odd days interest", IDC_ODD_DAYS, Qt::Key_Down,
     [](const Loan& l) { return int(l.oddDaysInterest); }, kOddDaysInPayment,
     kOddDaysInLastPayment},
    {"date format", IDC_DATE_FORMAT, Qt::Key_Down, [](const Loan&) { return int(Date::format()); },
     2, 3},
};

TEST_F(SettingsPage, EachListAppliesItsChoiceOnceAndOnlyWhenItDiffers) {
  for (const auto& c : kChoiceCases) {
    loan().setDefaultMethods();
    Date::setFormat(2);
    WinSendMsg(settings, UM_RELOAD, nullptr, nullptr);
    settled();
    ASSERT_EQ(c.value(loan()), c.before) << c.name;
    // Enter on the item in effect changes nothing.
    key(c.list, Qt::Key_Return);
    EXPECT_FALSE(loan().needsRecalculation()) << c.name;
    EXPECT_FALSE(loan().changed) << c.name;
    EXPECT_TRUE(scheduleViewCurrent(ctx())) << c.name;
    // One step to the next item applies it.
    key(c.list, c.key);
    EXPECT_EQ(c.value(loan()), c.after) << c.name;
    EXPECT_TRUE(loan().needsRecalculation()) << c.name;
    EXPECT_TRUE(loan().changed) << c.name;
    EXPECT_FALSE(loan().originalScheduleBuilt()) << c.name;
    EXPECT_FALSE(scheduleViewCurrent(ctx())) << c.name;
  }
}

TEST_F(SettingsPage, APaymentMethodMovesTheCalculatorsFirstPaymentDate) {
  loan().setLoanDate(Date(1, 1, 1996));
  loan().resetFirstPaymentDate();
  WinSendMsg(page(PAGE_CALCULATOR), UM_RELOAD, nullptr, nullptr);
  key(IDC_PAYMENT_METHOD, Qt::Key_Down);
  EXPECT_EQ(loan().paymentFrequency, kPayQuarterly);
  EXPECT_EQ(loan().firstPaymentDate, Date(4, 1, 1996));
  LONG month = -1;
  WinSendDlgItemMsg(page(PAGE_CALCULATOR), IDC_START_MONTH, SPBM_QUERYVALUE, &month,
                    MPFROM2SHORT(0, SPBQ_DONOTUPDATE));
  EXPECT_EQ(month, 3) << "April, shown by the calculator";
}

TEST_F(SettingsPage, ListsHoldTheResourceTexts) {
  EXPECT_EQ(itemCount(), 4) << "no named settings yet";
  EXPECT_EQ((std::vector<std::string>{itemText(0), itemText(1), itemText(2), itemText(3)}),
            (std::vector<std::string>{"", "<Save>", "<Save As>", "<Delete>"}));
  char text[32] = {};
  WinSendMsg(item(IDC_COMPOUNDING), LM_QUERYITEMTEXT, MPFROM2SHORT(7, sizeof text), text);
  EXPECT_STREQ(text, "Annually");
  WinSendMsg(item(IDC_DATE_FORMAT), LM_QUERYITEMTEXT, MPFROM2SHORT(3, sizeof text), text);
  EXPECT_STREQ(text, "mm-dd-yyyy");
  EXPECT_EQ(selected(IDC_DAYS_PER_YEAR), 1) << "365";
  EXPECT_EQ(selected(IDC_DATE_FORMAT), 2);
}

TEST_F(SettingsPage, SaveAsStoresTheMethodsUnderTheUpperCasedName) {
  key(IDC_COMPOUNDING, Qt::Key_Down);  // quarterly
  key(IDC_DAYS_PER_YEAR, Qt::Key_Up);  // 360
  typeInCreateSettings("house");
  runNamedAction(2);
  EXPECT_EQ(record("HOUSE"), (Bytes{0, 5, 3, 0, 0, 2, 0, 0, 0x68, 0x01, 0, 0}));
  EXPECT_STREQ(ctx().profile->SettingsName(), "HOUSE");
  EXPECT_EQ(itemCount(), 5);
  EXPECT_EQ(itemText(4), "HOUSE") << "listed at the end";
  EXPECT_EQ(listText(), "HOUSE");
  EXPECT_TRUE(dialogText.empty()) << "the dialog starts empty";

  // <Save> with a name in use writes it again and says so.
  writeRecord("HOUSE", Bytes(12, 0));
  runNamedAction(1);
  EXPECT_EQ(record("HOUSE"), (Bytes{0, 5, 3, 0, 0, 2, 0, 0, 0x68, 0x01, 0, 0}));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Profile was saved.");
  EXPECT_EQ(boxes[0].style, MB_OK | MB_INFORMATION | MB_MOVEABLE);
  EXPECT_EQ(listText(), "HOUSE");
}

// A profile that refuses the write: no "saved" box but one that says the settings were not
// saved, and no new name listed or taken into use.
TEST_F(SettingsPage, AWriteTheProfileRefusesIsReportedAndNotListed) {
  typeInCreateSettings("house");
  runNamedAction(2);
  ASSERT_EQ(record("HOUSE").size(), 12u);
  ASSERT_TRUE(alarms.empty());
  PrfCloseProfile(ctx().profile->handle());  // the profile gone from under the page
  const std::string notSaved = "The settings were not saved in " + folder +
                               "/kavro/KAVRO.INI: the file is in use by another program or "
                               "cannot be written.";

  runNamedAction(1);
  ASSERT_EQ(boxes.size(), 1u) << "no \"saved\" box";
  EXPECT_EQ(boxes[0].text, notSaved);
  EXPECT_EQ(boxes[0].style, MB_OK | MB_WARNING | MB_MOVEABLE);
  EXPECT_EQ(listText(), "HOUSE");

  boxes.clear();
  typeInCreateSettings("car");
  runNamedAction(2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, notSaved);
  EXPECT_EQ(itemCount(), 5) << "CAR is not listed";
  EXPECT_STREQ(ctx().profile->SettingsName(), "HOUSE") << "the name in use stays";
  EXPECT_EQ(listText(), "HOUSE");
}

// The Create Settings dialog opens with the focus in its name field, so that the user types the
// name at once; Enter is "~Ok" and Escape "~Cancel".
TEST_F(SettingsPage, CreateSettingsStartsInTheNameFieldEnterIsOkAndEscapeCancels) {
  struct Case {
    const char* name;
    const char* typed;
    Qt::Key key;
    bool saved;
  };
  const Case cases[] = {
      {"Enter", "boat", Qt::Key_Return, true},
      {"Enter of the keypad", "yacht", Qt::Key_Enter, true},
      {"Escape", "ship", Qt::Key_Escape, false},
  };
  for (const auto& c : cases) {
    USHORT focusAtOpen = 0;
    std::string fieldText;
    whenCreateSettingsOpens([&](HWND focus) {
      focusAtOpen = WinQueryWindowUShortId(focus);
      QWidget* input = test::inputWidgetOf(focus);
      ASSERT_NE(input, nullptr) << c.name;
      QTest::keyClicks(input, c.typed);
      if (auto* field = qobject_cast<QLineEdit*>(input)) fieldText = field->text().toStdString();
      QTest::keyClick(input, c.key);
    });
    const std::string inUse = ctx().profile->SettingsName();
    runNamedAction(2);
    EXPECT_EQ(focusAtOpen, IDC_SETTINGS_NAME) << c.name;
    EXPECT_EQ(fieldText, c.typed) << c.name << ": the keys went into the name field";
    std::string upper = c.typed;
    for (char& ch : upper)
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(record(upper.c_str()).size(), c.saved ? 12u : 0u) << c.name;
    EXPECT_EQ(listText(), c.saved ? upper : inUse) << c.name;
    EXPECT_STREQ(ctx().profile->SettingsName(), c.saved ? upper.c_str() : inUse.c_str()) << c.name;
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsPage, ReplacingAnExistingNameCanBeCancelled) {
  typeInCreateSettings("house");
  runNamedAction(2);
  const Bytes saved = record("HOUSE");
  ASSERT_EQ(saved.size(), 12u);
  key(IDC_COMPOUNDING, Qt::Key_Down);
  typeInCreateSettings("car");
  runNamedAction(2);
  ASSERT_EQ(listText(), "CAR");
  boxAnswers = {MBID_CANCEL};
  typeInCreateSettings("HOUSE");
  runNamedAction(2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Already exists. Replace?");
  EXPECT_EQ(boxes[0].style, MB_OKCANCEL | MB_ICONQUESTION | MB_MOVEABLE);
  EXPECT_EQ(record("HOUSE"), saved) << "nothing saved";
  EXPECT_EQ(listText(), "CAR") << "the item in use is selected again";
  EXPECT_EQ(itemCount(), 6);

  // And confirmed: OK replaces the record.
  boxAnswers = {MBID_OK};
  typeInCreateSettings("house");
  runNamedAction(2);
  EXPECT_EQ(record("HOUSE")[1], kCompoundQuarterly);
  EXPECT_EQ(itemCount(), 6) << "not listed twice";
}

TEST_F(SettingsPage, AnEmptyNameIsRefusedAndTheDialogStaysOpen) {
  typeInCreateSettings("");
  runNamedAction(2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Invalid or missing name.");
  EXPECT_EQ(boxes[0].style, MB_OK | MB_ERROR | MB_MOVEABLE);
  EXPECT_EQ(itemCount(), 4);
  EXPECT_EQ(listText(), "") << "no settings in use, none selected";
  EXPECT_STREQ(ctx().profile->SettingsName(), "");
}

TEST_F(SettingsPage, NamesLongerThanTheCurrentNameCannotBeTyped) {
  typeInCreateSettings("abcdefghijklmnopqrstuvwxyz");
  runNamedAction(2);
  EXPECT_EQ(record("ABCDEFGHIJKLMNOPQRSTUVW").size(), 12u) << "23 characters kept";
  EXPECT_STREQ(ctx().profile->SettingsName(), "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(SettingsPage, DeleteWithoutSettingsInUseOnlyEmptiesTheField) {
  settled();
  runNamedAction(3);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(listText(), "");
  EXPECT_FALSE(loan().needsRecalculation());
  EXPECT_EQ(itemCount(), 4);
}

TEST_F(SettingsPage, DeleteAsksAndRemovesTheRecord) {
  key(IDC_COMPOUNDING, Qt::Key_Down);
  typeInCreateSettings("car");
  runNamedAction(2);
  ASSERT_EQ(record("CAR").size(), 12u);
  boxAnswers = {MBID_NO};
  runNamedAction(3);
  EXPECT_EQ(record("CAR").size(), 12u) << "No keeps it";
  EXPECT_EQ(listText(), "CAR");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Delete Settings?");
  EXPECT_EQ(boxes[0].owner, settings);

  boxAnswers = {MBID_YES};
  runNamedAction(3);
  EXPECT_TRUE(record("CAR").empty());
  EXPECT_EQ(itemCount(), 4);
  EXPECT_EQ(listText(), "");
  EXPECT_STREQ(ctx().profile->SettingsName(), "");
  EXPECT_EQ(loan().compounding, kCompoundMonthly) << "back to the defaults";
  EXPECT_EQ(selected(IDC_COMPOUNDING), kCompoundMonthly);
}

// A delete the profile refuses keeps the settings listed and in use, and says so as the page's
// other refused writes do.
TEST_F(SettingsPage, ADeleteTheProfileRefusesKeepsTheSettings) {
  key(IDC_COMPOUNDING, Qt::Key_Down);
  typeInCreateSettings("car");
  runNamedAction(2);
  ASSERT_EQ(record("CAR").size(), 12u);
  ASSERT_TRUE(alarms.empty());
  settled();
  PrfCloseProfile(ctx().profile->handle());  // the profile gone from under the page

  boxAnswers = {MBID_YES};
  runNamedAction(3);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Delete Settings?");
  EXPECT_EQ(boxes[1].text.rfind("The settings were not saved in ", 0), 0u) << boxes[1].text;
  EXPECT_EQ(itemCount(), 5) << "CAR is still listed";
  EXPECT_EQ(itemText(4), "CAR");
  EXPECT_EQ(listText(), "CAR");
  EXPECT_STREQ(ctx().profile->SettingsName(), "CAR");
  EXPECT_EQ(loan().compounding, kCompoundQuarterly) << "the methods stay";
  EXPECT_FALSE(loan().needsRecalculation());
  EXPECT_TRUE(scheduleViewCurrent(ctx()));
}

TEST_F(SettingsPage, TheEmptyItemResetsTheMethodsEvenWhenTheyAreTheDefaults) {
  settled();
  runNamedAction(0);
  EXPECT_TRUE(loan().needsRecalculation());
  EXPECT_FALSE(scheduleViewCurrent(ctx()));
  EXPECT_EQ(loan().paymentFrequency, kPayMonthly);
}

TEST_F(SettingsPage, ANamedRecordIsLoadedOnlyWhenItHasTwelveBytes) {
  writeRecord("SHORT", {0, 7, 3, 0, 0, 2, 0, 0, 0x68, 0x01, 0});
  writeRecord("GOOD", {1, 7, 4, 1, 1, 3, 0, 0, 0x68, 0x01, 0, 0});
  for (const char* name : {"SHORT", "GOOD"})
    WinSendMsg(item(IDC_NAMED_SETTINGS), LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(name));
  loan().setCompounding(kCompoundDaily);
  runNamedAction(4);
  EXPECT_STREQ(ctx().profile->SettingsName(), "SHORT");
  EXPECT_EQ(loan().compounding, kCompoundMonthly) << "the defaults, not the 11 bytes";
  EXPECT_EQ(loan().daysPerYear, 365);
  runNamedAction(5);
  EXPECT_EQ(loan().amortization, kUsRule);
  EXPECT_EQ(loan().compounding, kCompoundAnnually);
  EXPECT_EQ(loan().paymentFrequency, kPayQuarterly);
  EXPECT_EQ(loan().daysPerYear, 360);
  EXPECT_EQ(Date::format(), 3);
  EXPECT_EQ(selected(IDC_COMPOUNDING), kCompoundAnnually) << "the page shows them";
  EXPECT_EQ(selected(IDC_DATE_FORMAT), 3);
  // Choosing the name in use again loads it again.
  loan().setCompounding(kCompoundDaily);
  runNamedAction(5);
  EXPECT_EQ(loan().compounding, kCompoundAnnually);
}

// The list names the settings in use only while the methods are theirs: a method changed away
// from them clears the name, and choosing the name again brings its methods back.
TEST_F(SettingsPage, AMethodChangedAwayClearsTheNameAndChoosingItAgainReloadsIt) {
  key(IDC_COMPOUNDING, Qt::Key_Down);  // quarterly
  typeInCreateSettings("house");
  runNamedAction(2);
  ASSERT_EQ(listText(), "HOUSE");
  const struct {
    const char* name;
    USHORT list;
    Qt::Key key;
    SHORT itemOfHouse;
  } cases[] = {
      {"compounding", IDC_COMPOUNDING, Qt::Key_Down, kCompoundQuarterly},
      {"rounding", IDC_ROUNDING, Qt::Key_Down, kRoundNone},
      {"date format", IDC_DATE_FORMAT, Qt::Key_Down, 2},
  };
  for (const auto& c : cases) {
    key(c.list, c.key);
    EXPECT_EQ(listText(), "") << c.name;
    EXPECT_STREQ(ctx().profile->SettingsName(), "") << c.name;
    runNamedAction(4);
    EXPECT_EQ(listText(), "HOUSE") << c.name;
    EXPECT_STREQ(ctx().profile->SettingsName(), "HOUSE") << c.name;
    EXPECT_EQ(loan().compounding, kCompoundQuarterly) << c.name;
    EXPECT_EQ(loan().rounding, kRoundNone) << c.name;
    EXPECT_EQ(Date::format(), 2) << c.name;
    EXPECT_EQ(selected(c.list), c.itemOfHouse) << c.name << ": the page shows them";
  }
  // Choosing the same item of a list changes no method and keeps the name.
  key(IDC_ROUNDING, Qt::Key_Return);
  EXPECT_EQ(listText(), "HOUSE");
}

TEST_F(SettingsPage, AltUpGoesToTheTabsAndActivationComesBackToTheNamedSettings) {
  WinSendMsg(settings, UM_ACTIVATE, nullptr, nullptr);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_NAMED_SETTINGS));
  WinSetFocus(HWND_DESKTOP, item(IDC_ROUNDING));
  QTest::keyClick(test::inputWidgetOf(item(IDC_ROUNDING)), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx().windows->notebook);
  QTest::keyClick(test::inputWidgetOf(ctx().windows->notebook), Qt::Key_Down, Qt::AltModifier);
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_NAMED_SETTINGS));
}

// As a keyboard gives them: Alt let go before the arrow key, and a held arrow key repeating.
TEST_F(SettingsPage, AltArrowKeysCountWhenAltIsLetGoFirstAndRepeatsDoNotReachThePage) {
  WinSendMsg(settings, UM_ACTIVATE, nullptr, nullptr);
  dispatchPosted();
  QWidget* named = test::inputWidgetOf(item(IDC_NAMED_SETTINGS));
  QTest::keyPress(named, Qt::Key_Up, Qt::AltModifier);
  QTest::keyRelease(named, Qt::Key_Up, Qt::NoModifier);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx().windows->notebook);

  QWidget* tabs = test::inputWidgetOf(ctx().windows->notebook);
  QTest::keyPress(tabs, Qt::Key_Down, Qt::AltModifier);
  QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Down, Qt::AltModifier, QString(), true);
  QApplication::sendEvent(tabs, &repeatRelease);
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx().windows->notebook) << "a repeat is no release";
  QTest::keyRelease(tabs, Qt::Key_Down, Qt::NoModifier);
  dispatchPosted();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), item(IDC_NAMED_SETTINGS));
  EXPECT_FALSE(qobject_cast<QComboBox*>(named) &&
               qobject_cast<QComboBox*>(named)->view()->isVisible())
      << "the list stays closed";
}

}  // namespace
