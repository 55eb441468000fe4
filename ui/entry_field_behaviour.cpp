#include "ui/entry_field_behaviour.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "engine/amount_text.h"
#include "platform/win/alarm.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_values.h"
#include "ui/alt_arrow_key.h"
#include "ui/app_context.h"

namespace {

// What a filter sees of its field at the keystroke.
struct FieldState {
  std::string text;  // at most 19 characters, as a 20-byte buffer reads it
  int first = 0;     // selection, or the cursor twice
  int last = 0;
  bool insertMode = true;

  bool nothingSelected() const { return first == last; }
  // The character at i, or 0 outside the text.
  char at(int i) const {
    return i >= 0 && i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : 0;
  }
  bool contains(char c) const { return text.find(c) != std::string::npos; }
};

enum class Verdict { kAccept, kReject, kDrop };

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

FieldState stateOf(HWND field) {
  FieldState s;
  char buffer[20] = {};
  WinQueryWindowText(field, sizeof buffer, buffer);
  s.text = buffer;
  const MRESULT sel = WinSendMsg(field, EM_QUERYSEL, nullptr, nullptr);
  s.first = SHORT1FROMMR(sel);
  s.last = SHORT2FROMMR(sel);
  s.insertMode = WinQuerySysValue(HWND_DESKTOP, SV_INSERTMODE) != FALSE;
  return s;
}

// A comma at p keeps the digits in groups of three.
bool commaFits(const FieldState& s, int p) {
  if (p == 0) return false;
  const char before = s.at(p - 1);
  if (before == ',' || before == '$' || before == '.') return false;
  if (s.at(p + 1) == '.') return false;
  if (!s.contains(',') || (!s.insertMode && s.at(p) == ',')) return true;
  int digits = 0;
  for (int k = p - 1; k >= 0 && s.at(k) != ','; --k)
    if (isDigit(s.at(k))) ++digits;
  return digits == 3;
}

// In overwrite mode a period replaces nothing but a period.
bool periodOverwrites(const FieldState& s) {
  return s.insertMode || s.nothingSelected() || s.at(s.first) == '.';
}

Verdict judgeAmount(const FieldState& s, char c) {
  switch (c) {
    case '$':
      if (s.contains('$') && s.insertMode) return Verdict::kReject;
      return s.first == 0 ? Verdict::kAccept : Verdict::kReject;
    case ',':
      return commaFits(s, s.first) ? Verdict::kAccept : Verdict::kReject;
    case '.': {
      const bool hasPeriod = s.contains('.');
      if (hasPeriod && (s.insertMode || s.nothingSelected())) return Verdict::kReject;
      if (s.at(s.first - 1) == ',') return Verdict::kReject;
      return periodOverwrites(s) ? Verdict::kAccept : Verdict::kReject;
    }
    default:
      return isDigit(c) ? Verdict::kAccept : Verdict::kReject;
  }
}

Verdict judgeRate(const FieldState& s, char c) {
  if (c == '.') {
    if (s.contains('.') && (s.insertMode || s.nothingSelected())) return Verdict::kReject;
    return periodOverwrites(s) ? Verdict::kAccept : Verdict::kReject;
  }
  if (!isDigit(c)) return Verdict::kDrop;
  std::string prospective = s.text;
  const auto size = static_cast<int>(s.text.size());
  const auto p = static_cast<std::size_t>(std::clamp(std::min(s.first, s.last), 0, size));
  const auto end = static_cast<std::size_t>(std::clamp(std::max(s.first, s.last), 0, size));
  // A digit typed over a selection replaces it, in either mode, so the rate judged is the one the
  // field then shows.
  if (end > p)
    prospective.replace(p, end - p, 1, c);
  else if (s.insertMode || p == prospective.size())
    prospective.insert(p, 1, c);
  else
    prospective[p] = c;
  return parseAmount(prospective.c_str()) > 100.0 ? Verdict::kReject : Verdict::kAccept;
}

Verdict judgeWholeNumber(const FieldState&, char c) {
  return isDigit(c) ? Verdict::kAccept : Verdict::kReject;
}

// Typing, as the filters judge it: a character key going down. Keys with Alt or Ctrl held are
// the dialog's mnemonics and the accelerators, never typing.
bool isTyping(MPARAM mp1, MPARAM mp2) {
  const USHORT fs = CHARMSG_FS(mp1);
  if (!(fs & KC_CHAR) || (fs & (KC_KEYUP | KC_ALT | KC_CTRL))) return false;
  return !(fs & KC_VIRTUALKEY) || CHARMSG_VKEY(mp2) == VK_SPACE;
}

// The procedure each subclassed control had before, so that filters of any kind chain to the
// control's own class procedure.
std::map<HWND, PFNWP>& previousProcedures() {
  static std::map<HWND, PFNWP> procedures;
  return procedures;
}

MRESULT passOn(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto& procedures = previousProcedures();
  const auto it = procedures.find(hwnd);
  if (it == procedures.end()) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const PFNWP previous = it->second;
  if (msg == WM_DESTROY) procedures.erase(it);
  return previous(hwnd, msg, mp1, mp2);
}

template <Verdict (*judge)(const FieldState&, char)>
MRESULT numberFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR && isTyping(mp1, mp2)) {
    const USHORT ch = CHARMSG_CHR(mp2);
    const Verdict v = ch > 0xff ? Verdict::kReject : judge(stateOf(hwnd), static_cast<char>(ch));
    if (v == Verdict::kReject) WinAlarm(HWND_DESKTOP, WA_WARNING);
    if (v != Verdict::kAccept) return MRFROMLONG(TRUE);
  }
  return passOn(hwnd, msg, mp1, mp2);
}

MRESULT listAltUpProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR) {
    bool consumed = false;
    if (AltArrowReleased(hwnd, VK_UP, mp1, mp2, &consumed))
      if (const AppContext* ctx = contextOf(hwnd)) WinSetFocus(HWND_DESKTOP, ctx->notebook);
    if (consumed) return MRFROMLONG(TRUE);
  }
  return passOn(hwnd, msg, mp1, mp2);
}

void subclass(HWND control, PFNWP proc) {
  const PFNWP previous = WinSubclassWindow(control, proc);
  // A control filtered a second time keeps chaining to its own class procedure, never to a
  // filter of ours.
  if (previous) previousProcedures().try_emplace(control, previous);
}

}  // namespace

void SubclassAmountField(HWND field) {
  subclass(field, numberFieldProc<judgeAmount>);
}

void SubclassRateField(HWND field) {
  subclass(field, numberFieldProc<judgeRate>);
}

void SubclassWholeNumberField(HWND field) {
  subclass(field, numberFieldProc<judgeWholeNumber>);
}

void SubclassListAltUp(HWND list) {
  subclass(list, listAltUpProc);
}
