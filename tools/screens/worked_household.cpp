#include "worked_household.h"

#include <string>

#include "platform/win/pm_window.h"
#include "resources/kavrod.h"
#include "screen_session.h"
#include "ui/page_index.h"

namespace {

struct Typed {
  USHORT field;
  const char* text;
};

// Types each figure and leaves the last field for the first one again, which commits it.
void typeAll(ScreenSession& session, HWND page, std::initializer_list<Typed> figures) {
  for (const Typed& t : figures)
    session.typeInto(WinWindowFromID(page, t.field), t.text);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(page, figures.begin()->field));
  session.settle();
}

bool shows(HWND page, USHORT id, const char* expected, const char* what, std::string& problem) {
  const std::string shown = ScreenSession::textOf(WinWindowFromID(page, id));
  if (shown == expected) return true;
  problem = std::string(what) + " shows \"" + shown + "\", not " + expected;
  return false;
}

}  // namespace

bool enterWorkedHousehold(ScreenSession& session, std::string& problem) {
  if (!session.turnTo(PAGE_QUALIFY)) return false;
  const HWND qualify = session.page(PAGE_QUALIFY);
  typeAll(session, qualify,
          {{IDC_HUSBAND_INCOME, "3000"}, {IDC_WIFE_INCOME, "2000"}, {IDC_DEBT_AMOUNT1, "300"}});
  if (!shows(qualify, IDC_MAX_AMOUNT, "173,994.61", "the maximum loan amount", problem))
    return false;
  if (!session.turnTo(PAGE_VULNERABILITY)) return false;
  const HWND vulnerability = session.page(PAGE_VULNERABILITY);
  typeAll(session, vulnerability,
          {{IDC_BILL_PAYMENTS, "600"},
           {IDC_DISPOSABLE_INCOME, "2000"},
           {IDC_REMAINING_BALANCES, "4500"},
           {IDC_PAID_MONTHLY, "300"},
           {IDC_CASH, "1000"}});
  return shows(vulnerability, IDC_MONTHS_TO_PAY, "15", "the months to pay off", problem);
}
