// The household the worksheet pictures show, typed into the qualify and vulnerability pages as a
// user types it: incomes of 3,000 and 2,000 with a car contract of 300 a month; bills of 600 a
// month on a disposable income of 2,000, balances of 4,500 paid off at 300 a month, and 1,000 in
// cash. Both worksheets recalculate as the figures are typed.
#pragma once

#include <string>

class ScreenSession;

// Leaves the worksheets filled in, or says in `problem` which figure did not come out.
bool enterWorkedHousehold(ScreenSession& session, std::string& problem);
