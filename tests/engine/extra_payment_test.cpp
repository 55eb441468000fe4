// An extra amount on top of a payment: an entered value of the payment as shown plus the extra,
// refused whole when it would not fit an entered value.
#include "engine/extra_payment.h"

#include <gtest/gtest.h>

#include "engine/payment_edit.h"

namespace {

struct ExtraCase {
  const char* name;
  std::uint8_t kind;  // what the dialog chose before the extra
  double payment;     // the scheduled payment (the loan's, unrounded)
  double entered;     // the entered value of kind 4
  double extra;
  bool taken;
  double planned;  // the entered value afterwards
};

const ExtraCase kCases[] = {
    {"the shown cents plus the extra", kEditPaymentX1, 888.4878867, 0, 200, true, 1088.49},
    {"twice the payment", kEditPaymentX2, 332.1430981, 0, 200, true, 864.29},
    {"three times the payment", kEditPaymentX3, 100, 0, 0.5, true, 300.5},
    {"an entered value", kEditEnteredValue, 888.49, 1000, 250.25, true, 1250.25},
    {"the largest entered value", kEditEnteredValue, 1, 9999999999998.99, 1, true,
     9999999999999.99},
    {"a cent more than an entered value takes", kEditEnteredValue, 1, 9999999999999.99, 0.01, false,
     9999999999999.99},
    {"a payment that the extra makes too long", kEditPaymentX3, 4000000000000, 0, 1, false,
     12000000000000},
};

TEST(ExtraAmount, IsTheShownPaymentPlusTheExtraAsAnEnteredValue) {
  for (const ExtraCase& c : kCases) {
    PaymentEdit edit;
    edit.scheduledPayment = c.payment;
    edit.lateCharge = 7.5;
    edit.paymentNumber = 12;
    setEditKind(edit, c.kind, c.entered);
    const PaymentEdit before = edit;
    EXPECT_EQ(addExtraAmount(edit, c.extra), c.taken) << c.name;
    EXPECT_EQ(edit.kind, c.taken ? std::uint8_t{kEditEnteredValue} : before.kind) << c.name;
    EXPECT_DOUBLE_EQ(edit.plannedPayment, c.planned) << c.name;
    EXPECT_EQ(edit.scheduledPayment, c.payment) << c.name;
    EXPECT_EQ(edit.lateCharge, 7.5) << c.name;
    EXPECT_EQ(edit.paymentNumber, 12) << c.name;
  }
}

TEST(PaymentsFrom, AreTheFirstAndEveryLaterOneToTheLast) {
  EXPECT_EQ(paymentsFrom(12, 15), (std::vector<std::int32_t>{12, 13, 14, 15}));
  EXPECT_EQ(paymentsFrom(36, 36), (std::vector<std::int32_t>{36}));
  EXPECT_TRUE(paymentsFrom(37, 36).empty()) << "past the last payment";
  EXPECT_EQ(paymentsFrom(0, 2), (std::vector<std::int32_t>{1, 2})) << "payments count from 1";
}

}  // namespace
