// Dialog 1400, the disclosure page. Controls in creation (and tab) order; x, y, cx, cy in dialog
// units. The four boxes stand side by side, each title right above its figure so that the title
// names the figure; the payment schedule's columns are named by their headings.
#include "resources/layout/dialog_disclosure.h"

#include "resources/layout/dialog_builder.h"

namespace {

constexpr SHORT kBoxWidth = 70;
constexpr SHORT kBoxLeft[4] = {8, 81, 154, 227};
constexpr SHORT kRowBottom[kDisclosureRows] = {35, 26, 17, 8};
constexpr ULONG kShownFigure = WS_VISIBLE | ES_RIGHT | ES_AUTOSCROLL | ES_READONLY;

void addBox(std::vector<DialogControl>& controls, int box, const Text& title, const Text& note,
            USHORT figure) {
  const SHORT x = kBoxLeft[box];
  controls.push_back(control(ControlClass::Static, ID_NONE, title,
                             WS_VISIBLE | SS_TEXT | DT_WORDBREAK, x, 114, kBoxWidth, 16,
                             font("8.Helv Bold")));
  controls.push_back(control(ControlClass::EntryField, figure, "", kShownFigure | WS_GROUP, x + 2,
                             102, kBoxWidth - 4, 9, font("10.Helv Bold")));
  controls.push_back(control(ControlClass::Static, ID_NONE, note,
                             WS_VISIBLE | SS_TEXT | DT_WORDBREAK, x, 63, kBoxWidth, 37,
                             font("8.Helv")));
}

}  // namespace

DialogTemplate disclosureLayout(const DisclosureTexts& t) {
  std::vector<DialogControl> c = {
      control(ControlClass::Static, ID_NONE, t.heading, WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER,
              58, 164, 194, 8, colors(0x0000FF, 0xFFFFFF)),
      control(ControlClass::Static, ID_NONE, t.prepaidLabel, WS_VISIBLE | SS_TEXT, 10, 148, 150, 8),
      control(ControlClass::EntryField, IDC_PREPAID_CHARGES, "",
              WS_VISIBLE | WS_GROUP | WS_TABSTOP | ES_RIGHT | ES_AUTOSCROLL, 164, 148, 70, 8),
      control(ControlClass::Static, IDC_PREPAID_NOT_STORED, t.notStored, WS_VISIBLE | SS_TEXT, 10,
              136, 240, 8, font("8.Helv")),
  };
  addBox(c, 0, t.aprTitle, t.aprNote, IDC_DISCLOSURE_APR);
  addBox(c, 1, t.financeChargeTitle, t.financeChargeNote, IDC_FINANCE_CHARGE);
  addBox(c, 2, t.amountFinancedTitle, t.amountFinancedNote, IDC_AMOUNT_FINANCED);
  addBox(c, 3, t.totalOfPaymentsTitle, t.totalOfPaymentsNote, IDC_TOTAL_OF_PAYMENTS);
  c.push_back(control(ControlClass::Static, ID_NONE, t.scheduleHeading,
                      WS_VISIBLE | WS_GROUP | SS_TEXT, 10, 53, 200, 8, font("10.Helv Bold")));
  c.push_back(control(ControlClass::Static, ID_NONE, t.countHeading, WS_VISIBLE | SS_TEXT, 10, 44,
                      78, 8, font("8.Helv Bold")));
  c.push_back(control(ControlClass::Static, ID_NONE, t.amountHeading, WS_VISIBLE | SS_TEXT, 90, 44,
                      80, 8, font("8.Helv Bold")));
  c.push_back(control(ControlClass::Static, ID_NONE, t.dueHeading, WS_VISIBLE | SS_TEXT, 176, 44,
                      122, 8, font("8.Helv Bold")));
  for (int row = 0; row < kDisclosureRows; ++row) {
    const SHORT y = kRowBottom[row];
    c.push_back(control(ControlClass::EntryField, IDC_RUN_COUNT_FIRST + row, "",
                        kShownFigure | WS_GROUP, 10, y, 60, 8));
    c.push_back(control(ControlClass::EntryField, IDC_RUN_AMOUNT_FIRST + row, "", kShownFigure, 90,
                        y, 70, 8));
    c.push_back(control(ControlClass::EntryField, IDC_RUN_DUE_FIRST + row, "",
                        WS_VISIBLE | ES_LEFT | ES_AUTOSCROLL | ES_READONLY, 176, y, 122, 8));
  }
  c.push_back(control(ControlClass::Button, DID_HELP_BUTTON, t.help,
                      WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, 259,
                      144, 40, 14));
  return dialog(DLG_DISCLOSURE, "", kSavedPageFrame, 0, 79, 49, 304, 178, std::move(c));
}
