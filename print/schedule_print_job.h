// The schedule's print job: the saved format and printer setup decide the report and its output.
#pragma once

#include "engine/loan.h"
#include "print/print_result.h"
#include "print/string_table.h"

class Profile;

// Prints only a loan that is complete, solved, and has both schedules built.
PrintResult PrintSchedule(const Loan& loan, const StringTable& strings, const Profile& profile);
