// The loan the pictures show, entered into the running program as a user enters it: typed into
// the calculator page and solved with "~Payment", then on the schedule page payment 3 doubled
// and a late charge of 15 put on payment 5 through the popup menu's "Edit", with the summary
// of what they change under the table.
#pragma once

#include <string>

class ScreenSession;
class EditPaymentsAnswerer;

// Each leaves the program where the pictures want it, or says in `problem` which step did not
// come out as it should.
bool enterWorkedLoan(ScreenSession& session, std::string& problem);
bool editWorkedSchedule(ScreenSession& session, EditPaymentsAnswerer& answerer,
                        std::string& problem);
// The schedule page's view chosen with its button (IDC_VIEW_...), as the mouse chooses it.
bool showScheduleView(ScreenSession& session, unsigned short button, std::string& problem);
// Then 100 more on payment 7 and every later one.
bool addWorkedExtraPayments(ScreenSession& session, EditPaymentsAnswerer& answerer,
                            std::string& problem);
