// Payment edits as the command line writes them, and their making on a loan.
#include "cli/edit_option.h"

#include <gtest/gtest.h>

#include "engine/loan.h"
#include "engine/payment_edit.h"
#include "engine/schedule.h"

namespace {

struct ReadCase {
  const char* name;
  const char* text;
  bool read;
  EditOption edit;
};

const ReadCase kReadCases[] = {
    {"doubled", "3:x2", true, {3, kEditPaymentX2, 0, 0}},
    {"kept with a late charge", "5:x1:late=15", true, {5, kEditPaymentX1, 0, 15}},
    {"tripled", "12:x3", true, {12, kEditPaymentX3, 0, 0}},
    {"skipped", "4:none", true, {4, kEditNone, 0, 0}},
    {"entered value", "7:=500", true, {7, kEditEnteredValue, 500, 0}},
    {"entered value and late charge",
     "7:=512.5:late=2.5",
     true,
     {7, kEditEnteredValue, 512.5, 2.5}},
    {"payment number only", "3", false, {}},
    {"payment 0", "0:x1", false, {}},
    {"negative payment number", "-1:x1", false, {}},
    {"no payment number", ":x1", false, {}},
    {"unknown kind", "3:x4", false, {}},
    {"upper-case kind", "3:X2", false, {}},
    {"empty entered value", "3:=", false, {}},
    {"unreadable entered value", "3:=abc", false, {}},
    {"empty kind", "3:", false, {}},
    {"late charge without late=", "3:x2:15", false, {}},
    {"empty late charge", "3:x2:late=", false, {}},
    {"field too many", "3:x2:late=1:x", false, {}},
    {"negative late charge", "3:x2:late=-15", false, {}},
    {"signed entered value", "3:=+500", false, {}},
    {"entered value with an exponent", "3:=5e2", false, {}},
    {"entered value at its 13 characters",
     "3:=1234567890.12",
     true,
     {3, kEditEnteredValue, 1234567890.12, 0}},
    {"entered value past its 13 characters", "3:=12345678901.12", false, {}},
    {"late charge at its 8 characters",
     "3:x1:late=12345.67",
     true,
     {3, kEditPaymentX1, 0, 12345.67}},
    {"late charge past its 8 characters", "3:x1:late=123456.78", false, {}},
    {"empty text", "", false, {}},
};

TEST(ReadEditOption, ReadsNumberKindAndLateCharge) {
  for (const ReadCase& c : kReadCases) {
    const EditOptionReading reading = readEditOption(c.text);
    ASSERT_EQ(reading.problem.empty(), c.read) << c.name << ": " << reading.problem;
    if (!c.read) continue;
    EXPECT_EQ(reading.edit.paymentNumber, c.edit.paymentNumber) << c.name;
    EXPECT_EQ(reading.edit.kind, c.edit.kind) << c.name;
    EXPECT_EQ(reading.edit.enteredValue, c.edit.enteredValue) << c.name;
    EXPECT_EQ(reading.edit.lateCharge, c.edit.lateCharge) << c.name;
  }
}

Loan loanWithPayment(double payment) {
  Loan loan;
  loan.payment = payment;
  return loan;
}

struct ApplyCase {
  const char* name;
  std::vector<EditOption> edits;
  // The one edit expected for payment 3.
  std::uint8_t kind;
  double lateCharge, scheduledPayment, plannedPayment;
};

const ApplyCase kApplyCases[] = {
    {"new doubled edit", {{3, kEditPaymentX2, 0, 0}}, kEditPaymentX2, 0, 100, 200},
    {"new edit with a late charge", {{3, kEditPaymentX1, 0, 15}}, kEditPaymentX1, 15, 100, 100},
    {"new entered value", {{3, kEditEnteredValue, 512.5, 0}}, kEditEnteredValue, 0, 100, 512.5},
    {"new skipped payment keeps the late charge given after the kind",
     {{3, kEditNone, 0, 5}},
     kEditNone,
     5,
     0,
     0},
    {"update replaces kind and late charge",
     {{3, kEditPaymentX2, 0, 10}, {3, kEditPaymentX3, 0, 0}},
     kEditPaymentX3,
     0,
     100,
     300},
    {"update to an entered value",
     {{3, kEditPaymentX2, 0, 0}, {3, kEditEnteredValue, 42, 1}},
     kEditEnteredValue,
     1,
     100,
     42},
};

TEST(ApplyEditOption, MakesOrUpdatesTheEditOfThePayment) {
  for (const ApplyCase& c : kApplyCases) {
    Loan loan = loanWithPayment(100);
    for (const EditOption& edit : c.edits)
      applyEditOption(loan, edit);
    ASSERT_EQ(loan.edits.count, 1) << c.name;
    const PaymentEdit* edit = findEdit(loan, 3);
    ASSERT_NE(edit, nullptr) << c.name;
    EXPECT_EQ(edit->kind, c.kind) << c.name;
    EXPECT_EQ(edit->lateCharge, c.lateCharge) << c.name;
    EXPECT_EQ(edit->scheduledPayment, c.scheduledPayment) << c.name;
    EXPECT_EQ(edit->plannedPayment, c.plannedPayment) << c.name;
  }
}

TEST(ApplyEditOption, EditsOfOtherPaymentsAreAppendedInOrder) {
  Loan loan = loanWithPayment(100);
  for (const EditOption& edit :
       {EditOption{5, kEditPaymentX1, 0, 0}, EditOption{2, kEditPaymentX2, 0, 0},
        EditOption{5, kEditPaymentX3, 0, 0}})
    applyEditOption(loan, edit);
  ASSERT_EQ(loan.edits.count, 2);
  EXPECT_EQ(loan.edits.first->paymentNumber, 5);
  EXPECT_EQ(loan.edits.first->kind, kEditPaymentX3);
  EXPECT_EQ(loan.edits.first->next->paymentNumber, 2);
  EXPECT_EQ(loan.edits.first->next->plannedPayment, 200);
}

}  // namespace
