// The disclosure page (dialog 1400): the solved loan as a US lender's Truth in Lending box states
// it, from the engine's APR (print/disclosure_report.h), with a field for the prepaid finance
// charges that the figures follow as it changes.
//
// The prepaid charges are the page's own, not the loan's: loan files have no room that readers
// of files of this version would step over, so they are not stored, and the page says so. File
// New and File Open, which replace the loan, set them back to 0.
#pragma once

#include "platform/win/pm_types.h"

struct AppContext;

MRESULT DisclosurePageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The prepaid charges the page holds; 0 when it is not made.
double DisclosurePrepaidCharges(HWND page);

// File Print with the page on top: the disclosure with the page's prepaid charges.
BOOL PostDisclosurePrint(AppContext& ctx, HWND page);
