#include "ui/settings_page.h"
#include "ui/input_refusal.h"
#include "ui/notebook_pages.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "engine/date.h"
#include "engine/loan.h"
#include "engine/method_settings.h"
#include "platform/prf/prf.h"
#include "platform/resource/resource_access.h"
#include "platform/win/alarm.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/list_box_messages.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_values.h"
#include "resources/kavrod.h"
#include "storage/profile.h"
#include "ui/app_context.h"
#include "ui/entry_field_behaviour.h"
#include "ui/help_requests.h"
#include "ui/internal_messages.h"
#include "ui/profile_problem.h"
#include "ui/resource_text.h"
#include "ui/schedule_view.h"
#include "ui/settings_write.h"

namespace {

// Items of the named-settings list before the names.
enum NamedSettingsItem : SHORT { kNoSettings = 0, kSave = 1, kSaveAs = 2, kDelete = 3, kFirstName };
// The settings name as the list gives it back: 51 characters and the terminator.
constexpr LONG kListNameSize = 52;

// The name picked in the named-settings list or typed in Create Settings: the page's own, kept
// across the modal dialog (interface thread only).
std::string pickedName;

// A method list: its control and the strings of its items, in the order of their values.
struct MethodList {
  USHORT id;
  ULONG firstString;
  int items;
};
constexpr MethodList kMethodLists[] = {
    {IDC_AMORTIZATION, IDS_AMORTIZATION_FIRST, 2}, {IDC_COMPOUNDING, IDS_COMPOUNDING_FIRST, 8},
    {IDC_PAYMENT_METHOD, IDS_FREQUENCY_FIRST, 7},  {IDC_DAYS_PER_YEAR, IDS_DAYS_PER_YEAR_FIRST, 2},
    {IDC_ROUNDING, IDS_ROUNDING_FIRST, 2},         {IDC_ODD_DAYS, IDS_ODD_DAYS_FIRST, 2},
    {IDC_DATE_FORMAT, IDS_DATE_FORMAT_FIRST, 4},
};
constexpr USHORT kAllLists[] = {IDC_NAMED_SETTINGS, IDC_AMORTIZATION,  IDC_COMPOUNDING,
                                IDC_PAYMENT_METHOD, IDC_DAYS_PER_YEAR, IDC_ROUNDING,
                                IDC_ODD_DAYS,       IDC_DATE_FORMAT};

std::string text(AppContext& ctx, ULONG id) {
  return loadString(ctx.anchorBlock, ctx.resourceModule, id);
}

void appendItem(HWND dlg, USHORT id, const char* item) {
  WinSendDlgItemMsg(dlg, id, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(item));
}

void selectItem(HWND dlg, USHORT id, LONG index) {
  WinSendDlgItemMsg(dlg, id, LM_SELECTITEM, MPFROMSHORT(static_cast<SHORT>(index)),
                    MPFROMSHORT(TRUE));
}

SHORT selection(HWND dlg, USHORT id) {
  return static_cast<SHORT>(
      SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)));
}

// The list item of a name, among the names only; LIT_NONE when it is not listed.
SHORT itemOfName(HWND dlg, const char* name) {
  if (!name || !*name) return LIT_NONE;
  const auto at = static_cast<SHORT>(
      SHORT1FROMMR(WinSendDlgItemMsg(dlg, IDC_NAMED_SETTINGS, LM_SEARCHSTRING,
                                     MPFROM2SHORT(LSS_CASESENSITIVE, LIT_FIRST), MPFROMP(name))));
  return at >= kFirstName ? at : LIT_NONE;
}

// The list shows the settings in use again, or nothing when none is.
void showCurrentName(HWND dlg, AppContext& ctx) {
  const SHORT at = itemOfName(dlg, ctx.profile->SettingsName());
  if (at >= kFirstName)
    selectItem(dlg, IDC_NAMED_SETTINGS, at);
  else
    WinSetDlgItemText(dlg, IDC_NAMED_SETTINGS, "");
}

void fillLists(HWND dlg, AppContext& ctx) {
  appendItem(dlg, IDC_NAMED_SETTINGS, "");
  for (ULONG id : {IDS_SAVE_ENTRY, IDS_SAVE_AS_ENTRY, IDS_DELETE_ENTRY})
    appendItem(dlg, IDC_NAMED_SETTINGS, text(ctx, id).c_str());
  for (const char* name = ctx.profile->FirstSettingsName(); name;
       name = ctx.profile->NextSettingsName())
    appendItem(dlg, IDC_NAMED_SETTINGS, name);
  for (const MethodList& list : kMethodLists)
    for (int k = 0; k < list.items; ++k)
      appendItem(dlg, list.id, text(ctx, list.firstString + k).c_str());
}

LONG daysPerYearItem(const Loan& loan) {
  return loan.daysPerYear == 360 ? 0 : 1;
}

void showMethods(HWND dlg, const Loan& loan) {
  selectItem(dlg, IDC_AMORTIZATION, loan.amortization);
  selectItem(dlg, IDC_COMPOUNDING, loan.compounding);
  selectItem(dlg, IDC_PAYMENT_METHOD, loan.paymentFrequency);
  selectItem(dlg, IDC_DAYS_PER_YEAR, daysPerYearItem(loan));
  selectItem(dlg, IDC_ROUNDING, loan.rounding);
  selectItem(dlg, IDC_ODD_DAYS, loan.oddDaysInterest);
  selectItem(dlg, IDC_DATE_FORMAT, Date::format());
}

void initialise(HWND dlg, AppContext* ctx) {
  WinSetWindowPtr(dlg, 0, ctx);
  if (!ctx) return;
  for (USHORT id : kAllLists) {
    const HWND list = WinWindowFromID(dlg, id);
    WinSetWindowPtr(list, 0, ctx);
    SubclassListAltUp(list);
  }
  fillLists(dlg, *ctx);
}

void methodsChanged(AppContext& ctx, bool posted) {
  const HWND calculator = madePage(ctx, PAGE_CALCULATOR);
  if (!calculator) return;
  if (posted)
    WinPostMsg(calculator, UM_METHODS_CHANGED, nullptr, nullptr);
  else
    WinSendMsg(calculator, UM_METHODS_CHANGED, nullptr, nullptr);
}

// ---- Method choices ---------------------------------------------------------------------------

// True when the choice changed a method of the loan.
bool applyChoice(AppContext& ctx, USHORT id, SHORT value) {
  if (value < 0) return false;
  Loan& loan = *ctx.documents.loan;
  // The lists hold the methods in code order, so an entry's index is its code.
  const auto code = static_cast<std::uint8_t>(value);
  switch (id) {
    case IDC_ROUNDING:
      if (code == loan.rounding) return false;
      scheduleViewOutdated(ctx);
      loan.setRounding(static_cast<Rounding>(code));
      break;
    case IDC_COMPOUNDING:
      if (code == loan.compounding) return false;
      scheduleViewOutdated(ctx);
      loan.setCompounding(static_cast<Compounding>(code));
      break;
    case IDC_ODD_DAYS:
      if (code == loan.oddDaysInterest) return false;
      scheduleViewOutdated(ctx);
      loan.setOddDaysInterest(static_cast<OddDaysInterest>(code));
      break;
    case IDC_AMORTIZATION:
      if (code == loan.amortization) return false;
      scheduleViewOutdated(ctx);
      loan.setAmortization(static_cast<Amortization>(code));
      break;
    case IDC_PAYMENT_METHOD:
      if (code == loan.paymentFrequency) return false;
      scheduleViewOutdated(ctx);
      loan.setPaymentFrequency(static_cast<PaymentFrequency>(code));
      methodsChanged(ctx, false);
      break;
    case IDC_DAYS_PER_YEAR: {
      const std::int32_t days = value == 0 ? kBankYearDays : kCalendarYearDays;
      if (days == loan.daysPerYear) return false;
      scheduleViewOutdated(ctx);
      loan.setDaysPerYear(days);
      break;
    }
    case IDC_DATE_FORMAT:
      if (code == Date::format()) return false;
      scheduleViewOutdated(ctx);
      loan.setDateFormat(static_cast<DateFormat>(code));
      break;
    default:
      return false;
  }
  return true;
}

// ---- Named settings ---------------------------------------------------------------------------

void loadRecord(AppContext& ctx, const char* name) {
  MethodSettings settings;
  const HINI profile = ctx.profile->handle();
  ULONG size = 0;
  if (PrfQueryProfileSize(profile, kMethodsApp, name, &size) && size == MethodSettings::kSize) {
    MethodSettings::Bytes bytes{};
    ULONG length = MethodSettings::kSize;
    if (PrfQueryProfileData(profile, kMethodsApp, name, bytes.data(), &length) &&
        length == MethodSettings::kSize)
      settings = MethodSettings::fromBytes(bytes);
  }
  settings.applyTo(*ctx.documents.loan);
}

// The write of the methods in effect under the name in use; the page hears how it went.
void writeRecord(HWND dlg, AppContext& ctx, SettingsWrite::Kind kind, std::string previousName) {
  MethodSettings settings;
  settings.capture(*ctx.documents.loan);
  const MethodSettings::Bytes bytes = settings.toBytes();
  auto w = std::make_unique<SettingsWrite>();
  w->kind = kind;
  w->name = ctx.profile->SettingsName();
  w->record.assign(bytes.begin(), bytes.end());
  w->previousName = std::move(previousName);
  w->page = dlg;
  HandSettingsWrite(ctx, std::move(w));
}

void resetToDefaults(HWND dlg, AppContext& ctx) {
  ctx.documents.loan->setDefaultMethods();
  WinSendMsg(dlg, UM_RELOAD, nullptr, nullptr);
  scheduleViewOutdated(ctx);
  methodsChanged(ctx, true);
}

// The name shown again loads its record again: the methods may have changed since.
void useNamedSettings(HWND dlg, AppContext& ctx) {
  if (!ctx.profile->SetSettingsName(pickedName.c_str())) return;
  loadRecord(ctx, pickedName.c_str());
  WinSendMsg(dlg, UM_RELOAD, nullptr, nullptr);
  scheduleViewOutdated(ctx);
  methodsChanged(ctx, true);
}

void saveNamedSettings(HWND dlg, AppContext& ctx) {
  writeRecord(dlg, ctx, SettingsWrite::Kind::kSave, {});
  showCurrentName(dlg, ctx);
}

void saveNamedSettingsAs(HWND dlg, AppContext& ctx) {
  pickedName.clear();
  const std::string previousName = ctx.profile->SettingsName();
  const ULONG result = WinDlgBox(HWND_DESKTOP, dlg, CreateSettingsDlgProc, ctx.resourceModule,
                                 DLG_CREATE_SETTINGS, &ctx);
  if (result == DID_OK_BUTTON && ctx.profile->SetSettingsName(pickedName.c_str()))
    writeRecord(dlg, ctx, SettingsWrite::Kind::kSaveAs, previousName);
  showCurrentName(dlg, ctx);
}

void deleteNamedSettings(HWND dlg, AppContext& ctx) {
  const char* name = ctx.profile->SettingsName();
  if (!*name) {
    WinSetDlgItemText(dlg, IDC_NAMED_SETTINGS, "");
    return;
  }
  const std::string question =
      loadString(ctx.anchorBlock, ctx.resourceModule, IDS_DELETE_SETTINGS, kLongTextSize);
  if (WinMessageBox(HWND_DESKTOP, dlg, question.c_str(), ctx.appTitle.c_str(), 0,
                    MB_YESNO | MB_ICONQUESTION | MB_MOVEABLE) == MBID_YES) {
    auto w = std::make_unique<SettingsWrite>();
    w->kind = SettingsWrite::Kind::kDelete;
    w->name = name;
    w->page = dlg;
    HandSettingsWrite(ctx, std::move(w));
  }
  showCurrentName(dlg, ctx);
}

void settingsSaved(HWND dlg, AppContext& ctx, const SettingsWrite& w) {
  if (w.kind == SettingsWrite::Kind::kSaveAs) {
    if (itemOfName(dlg, w.name.c_str()) == LIT_NONE)
      appendItem(dlg, IDC_NAMED_SETTINGS, w.name.c_str());
    return;
  }
  const std::string note =
      loadString(ctx.anchorBlock, ctx.resourceModule, IDS_PROFILE_SAVED, kLongTextSize);
  WinMessageBox(HWND_DESKTOP, dlg, note.c_str(), ctx.appTitle.c_str(), 0,
                MB_OK | MB_INFORMATION | MB_MOVEABLE);
}

void settingsDeleted(HWND dlg, AppContext& ctx, const SettingsWrite& w) {
  const SHORT at = itemOfName(dlg, w.name.c_str());
  if (at != LIT_NONE)
    WinSendDlgItemMsg(dlg, IDC_NAMED_SETTINGS, LM_DELETEITEM, MPFROMSHORT(at), nullptr);
  // Settings the user took into use since keep theirs.
  if (w.name != ctx.profile->SettingsName()) return;
  WinSetDlgItemText(dlg, IDC_NAMED_SETTINGS, "");
  ctx.profile->ClearSettingsName();
  resetToDefaults(dlg, ctx);
}

// A write refused leaves things as they were: a name whose record was never written is neither
// listed nor in use, and a record the profile keeps stays listed and in use.
void settingsWritten(HWND dlg, AppContext& ctx, const SettingsWrite& w) {
  if (!w.written) {
    if (w.kind == SettingsWrite::Kind::kSaveAs && w.name == ctx.profile->SettingsName())
      ctx.profile->SetSettingsName(w.previousName.c_str());
    ShowProfileNotSaved(ctx, dlg, IDS_PROFILE_SETTINGS_NOT_SAVED);
  } else if (w.kind == SettingsWrite::Kind::kDelete) {
    settingsDeleted(dlg, ctx, w);
    return;
  } else {
    settingsSaved(dlg, ctx, w);
  }
  showCurrentName(dlg, ctx);
}

// Methods changed away from the named settings in use are no longer theirs: the list shows no
// name, and "<Save>" asks for one.
void leaveNamedSettings(HWND dlg, AppContext& ctx) {
  if (!*ctx.profile->SettingsName()) return;
  ctx.profile->ClearSettingsName();
  WinSetDlgItemText(dlg, IDC_NAMED_SETTINGS, "");
}

void namedSettingsAction(HWND dlg, AppContext& ctx) {
  const SHORT item = selection(dlg, IDC_NAMED_SETTINGS);
  if (item < 0) return;
  char name[kListNameSize] = {};
  WinSendDlgItemMsg(dlg, IDC_NAMED_SETTINGS, LM_QUERYITEMTEXT,
                    MPFROM2SHORT(static_cast<USHORT>(item), sizeof name), MPFROMP(name));
  pickedName = name;
  const bool named = *ctx.profile->SettingsName() != '\0';
  switch (item) {
    case kNoSettings:
      ctx.profile->ClearSettingsName();
      resetToDefaults(dlg, ctx);
      break;
    case kSave:
      if (named)
        saveNamedSettings(dlg, ctx);
      else
        saveNamedSettingsAs(dlg, ctx);
      break;
    case kSaveAs:
      saveNamedSettingsAs(dlg, ctx);
      break;
    case kDelete:
      deleteNamedSettings(dlg, ctx);
      break;
    default:
      useNamedSettings(dlg, ctx);
      break;
  }
}

void control(HWND dlg, AppContext& ctx, USHORT id, USHORT code) {
  if (code == EN_SETFOCUS) WinSendDlgItemMsg(dlg, id, EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
  if (id == IDC_NAMED_SETTINGS) {
    if (code == CBN_ENTER) namedSettingsAction(dlg, ctx);
    return;
  }
  if (id >= IDC_ROUNDING && id <= IDC_DATE_FORMAT && (code == CBN_LBSELECT || code == CBN_ENTER))
    if (applyChoice(ctx, id, selection(dlg, id))) leaveNamedSettings(dlg, ctx);
}

// ---- Create Settings --------------------------------------------------------------------------

void centreOnScreen(HWND dlg) {
  SWP swp{};
  WinQueryWindowPos(dlg, &swp);
  WinSetWindowPos(dlg, HWND_TOP, (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - swp.cx) / 2,
                  (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - swp.cy) / 2, 0, 0, SWP_MOVE);
}

bool nameExists(AppContext& ctx, const char* name) {
  ULONG size = 0;
  return PrfQueryProfileSize(ctx.profile->handle(), kMethodsApp, name, &size) != FALSE;
}

void confirmName(HWND dlg, AppContext& ctx) {
  char typed[kSettingsNameMaxLength + 3] = {};
  WinQueryDlgItemText(dlg, IDC_SETTINGS_NAME, sizeof typed, typed);
  for (char* c = typed; *c; ++c)
    *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  pickedName = typed;
  const char* title = ctx.appTitle.c_str();
  if (pickedName.empty() || pickedName.size() > static_cast<std::size_t>(kSettingsNameMaxLength)) {
    RefuseInBox(dlg, ctx, IDS_INVALID_NAME);
    return;
  }
  if (nameExists(ctx, typed)) {
    const std::string question =
        loadString(ctx.anchorBlock, ctx.resourceModule, IDS_REPLACE_PROFILE, kLongTextSize);
    const ULONG answer = WinMessageBox(HWND_DESKTOP, dlg, question.c_str(), title, 0,
                                       MB_OKCANCEL | MB_ICONQUESTION | MB_MOVEABLE);
    WinDismissDlg(dlg, answer == MBID_OK ? DID_OK_BUTTON : DID_CANCEL_BUTTON);
    return;
  }
  WinDismissDlg(dlg, DID_OK_BUTTON);
}

}  // namespace

MRESULT SettingsPageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    initialise(hwnd, static_cast<AppContext*>(mp2));
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->documents.loan || !ctx->profile) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_CONTROL:
      control(hwnd, *ctx, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_SETTINGS);
      return nullptr;
    case UM_ACTIVATE:
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_NAMED_SETTINGS));
      return nullptr;
    case UM_SETTINGS_WRITTEN:
      if (const auto w = TakeSettingsWrite(mp1)) settingsWritten(hwnd, *ctx, *w);
      return nullptr;
    case UM_RELOAD:
      showMethods(hwnd, *ctx->documents.loan);
      // File New and Open, from this page too, leave no named settings in use.
      showCurrentName(hwnd, *ctx);
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT CreateSettingsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    auto* ctx = static_cast<AppContext*>(mp2);
    WinSetWindowPtr(hwnd, 0, ctx);
    centreOnScreen(hwnd);
    WinSendDlgItemMsg(hwnd, IDC_SETTINGS_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(kSettingsNameMaxLength),
                      nullptr);
    WinSetDlgItemText(hwnd, IDC_SETTINGS_NAME, pickedName.c_str());
    return MRFROMLONG(FALSE);
  }
  AppContext* ctx = contextOf(hwnd);
  if (!ctx || !ctx->profile) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK_BUTTON:
          confirmName(hwnd, *ctx);
          return nullptr;
        case DID_CANCEL_BUTTON:
        case DID_CANCEL:  // Escape
          WinDismissDlg(hwnd, DID_CANCEL_BUTTON);
          return nullptr;
        default:
          break;
      }
      break;
    case WM_CONTROL:
      if (SHORT2FROMMP(mp1) == EN_SETFOCUS)
        WinSendDlgItemMsg(hwnd, SHORT1FROMMP(mp1), EM_SETSEL, MPFROM2SHORT(0, 99), nullptr);
      return nullptr;
    case WM_HELP:
      displayHelp(hwnd, DLG_CREATE_SETTINGS);
      return nullptr;
    default:
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
