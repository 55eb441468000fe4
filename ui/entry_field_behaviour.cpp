#include "ui/entry_field_behaviour.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>

#include "engine/amount_text.h"
#include "platform/win/alarm.h"
#include "platform/win/entry_field.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_values.h"
#include "resources/kavrod.h"
#include "ui/alt_arrow_key.h"
#include "ui/app_context.h"
#include "ui/input_refusal.h"
#include "ui/notebook_pages.h"
#include "ui/resource_text.h"

namespace {

// The most decimals of a rate: the page keeps four, and shows three.
constexpr int kRateDecimalLimit = 4;

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

int digitsIn(const std::string& t) {
  return static_cast<int>(std::count_if(t.begin(), t.end(), isDigit));
}

// The text once the character is typed at the cursor: overwrite mode writes over the character
// there, or adds one at the end.
std::string withTyped(const FieldState& s, char c) {
  std::string t = s.text;
  const auto p = static_cast<std::size_t>(std::clamp<int>(s.first, 0, int(t.size())));
  if (s.insertMode || p == t.size())
    t.insert(p, 1, c);
  else
    t[p] = c;
  return t;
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

// The whole part of an amount with commas holds groups of at most three digits after its first
// one of one to three; a group being typed may be short.
bool groupsHold(const std::string& t) {
  const std::string whole = t.substr(0, t.find('.'));
  if (whole.find(',') == std::string::npos) return true;
  int digits = 0;
  for (char c : whole) {
    if (c == ',') digits = 0;
    if (isDigit(c) && ++digits > 3) return false;
  }
  return true;
}

// A period at p ends the last group of three digits, when there are groups.
bool periodEndsGroup(const FieldState& s, int p) {
  if (s.at(p - 1) == ',') return false;
  if (s.text.substr(0, static_cast<std::size_t>(std::max(p, 0))).find(',') == std::string::npos)
    return true;
  int digits = 0;
  for (int k = p - 1; k >= 0 && s.at(k) != ','; --k)
    if (isDigit(s.at(k))) ++digits;
  return digits == 3;
}

// A comma after the point: no group mark stands among the decimals, where the figure would read
// as another one ("320.000,00" as 320.00).
bool commaAfterPoint(const std::string& t) {
  const auto point = t.find('.');
  return point != std::string::npos && t.find(',', point) != std::string::npos;
}

// In overwrite mode a period replaces nothing but a period.
bool periodOverwrites(const FieldState& s) {
  return s.insertMode || s.nothingSelected() || s.at(s.first) == '.';
}

bool secondPoint(const FieldState& s) {
  return (s.contains('.') && (s.insertMode || s.nothingSelected())) || !periodOverwrites(s);
}

// The digits of an amount before its point, of a count all its digits.
bool tooManyDigits(const FieldState& s, char c) {
  if (s.digitLimit <= 0) return false;
  const std::string t = withTyped(s, c);
  return digitsIn(t.substr(0, t.find('.'))) > s.digitLimit;
}

}  // namespace

FieldState TypedOver(FieldState s) {
  if (s.nothingSelected()) return s;
  const auto size = static_cast<int>(s.text.size());
  const int first = std::clamp(s.first, 0, size);
  const int last = std::clamp(s.last, first, size);
  s.text.erase(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first));
  s.first = s.last = first;
  s.insertMode = true;
  return s;
}

Verdict JudgeAmountKey(const FieldState& s, char c) {
  switch (c) {
    case '$':
      if (s.contains('$') && s.insertMode) return Verdict::kDollarNotInFront;
      return s.first == 0 ? Verdict::kAccept : Verdict::kDollarNotInFront;
    case ',':
      if (commaAfterPoint(withTyped(s, c))) return Verdict::kCommaOutOfGroup;
      return commaFits(s, s.first) ? Verdict::kAccept : Verdict::kCommaOutOfGroup;
    case '.':
      if (secondPoint(s)) return Verdict::kSecondPoint;
      if (commaAfterPoint(withTyped(s, c))) return Verdict::kCommaOutOfGroup;
      return periodEndsGroup(s, s.first) ? Verdict::kAccept : Verdict::kCommaOutOfGroup;
    case '-':
    case '+':
      return Verdict::kSignedAmount;
    default:
      if (!isDigit(c)) return Verdict::kNotAnAmount;
      if (tooManyDigits(s, c)) return Verdict::kTooManyDigits;
      return groupsHold(withTyped(s, c)) ? Verdict::kAccept : Verdict::kCommaOutOfGroup;
  }
}

Verdict JudgeRateKey(const FieldState& s, char c) {
  switch (c) {
    case '.':
      return secondPoint(s) ? Verdict::kSecondPoint : Verdict::kAccept;
    case ',':
      return Verdict::kDecimalComma;
    case '-':
    case '+':
      return Verdict::kSignedRate;
    default:
      break;
  }
  if (!isDigit(c)) return Verdict::kNotARate;
  const std::string prospective = withTyped(s, c);
  if (parseAmount(prospective.c_str()) > 100.0) return Verdict::kRateAboveHundred;
  const auto point = prospective.find('.');
  const bool tooLong =
      point != std::string::npos && digitsIn(prospective.substr(point)) > kRateDecimalLimit;
  return tooLong ? Verdict::kTooManyDecimals : Verdict::kAccept;
}

Verdict JudgeCountKey(const FieldState& s, char c) {
  if (!isDigit(c)) return Verdict::kNotACount;
  return tooManyDigits(s, c) ? Verdict::kTooManyDigits : Verdict::kAccept;
}

namespace {

// The key as the rules read it: the marks' decimal mark is the point, their group mark the
// comma. Empty for the mark that the language does not use.
std::optional<char> englishKey(char c, FigureMarks marks) {
  if (marks.english()) return c;
  if (c == marks.decimal) return '.';
  if (c == marks.group) return ',';
  if (c == '.' || c == ',') return std::nullopt;
  return c;
}

}  // namespace

Verdict JudgeMarkedKey(KeyJudge judge, Verdict notAFigure, const FieldState& s, char c,
                       FigureMarks marks) {
  if (static_cast<unsigned char>(c) > 0x7f) return notAFigure;
  const auto key = englishKey(c, marks);
  return key ? judge(s, *key) : Verdict::kDecimalComma;
}

Verdict JudgePastedText(KeyJudge judge, Verdict notAFigure, FieldState s, const std::string& text,
                        FigureMarks marks) {
  s = TypedOver(s);
  s.insertMode = true;
  for (const char c : text) {
    const Verdict v = JudgeMarkedKey(judge, notAFigure, s, c, marks);
    if (v != Verdict::kAccept) return v;
    s.text.insert(static_cast<std::size_t>(s.first), 1, *englishKey(c, marks));
    s.last = ++s.first;
  }
  return Verdict::kAccept;
}

bool GroupsComplete(const std::string& text) {
  if (commaAfterPoint(text)) return false;
  const std::string whole = text.substr(0, text.find('.'));
  bool grouped = false;
  int digits = 0;
  for (char c : whole) {
    if (c == ',') {
      if (grouped && digits != 3) return false;
      grouped = true;
      digits = 0;
    } else if (isDigit(c)) {
      ++digits;
    }
  }
  return !grouped || digits == 3;
}

ULONG ReasonString(Verdict v) {
  switch (v) {
    case Verdict::kAccept:
      return 0;
    case Verdict::kNotAnAmount:
      return IDS_AMOUNT_CHARACTERS;
    case Verdict::kNotARate:
      return IDS_RATE_CHARACTERS;
    case Verdict::kNotACount:
      return IDS_DIGITS_ONLY;
    case Verdict::kRateAboveHundred:
      return IDS_RATE_AT_MOST_100;
    case Verdict::kTooManyDigits:
      return IDS_TOO_MANY_DIGITS;
    case Verdict::kTooManyDecimals:
      return IDS_TOO_MANY_DECIMALS;
    case Verdict::kSignedAmount:
      return IDS_AMOUNT_HAS_NO_SIGN;
    case Verdict::kSignedRate:
      return IDS_RATE_HAS_NO_SIGN;
    case Verdict::kDecimalComma:
      return IDS_POINT_FOR_DECIMALS;
    case Verdict::kCommaOutOfGroup:
      return IDS_COMMAS_GROUP_THREE;
    case Verdict::kSecondPoint:
      return IDS_ONE_POINT;
    case Verdict::kDollarNotInFront:
      return IDS_DOLLAR_IN_FRONT;
  }
  return 0;
}

namespace {

// What a page asked of a filtered field besides its kind.
struct FieldRules {
  int digitLimit = 0;
  FigureMarks marks;
};

std::map<HWND, FieldRules>& fieldRules() {
  static std::map<HWND, FieldRules> rules;
  return rules;
}

FieldRules rulesOf(HWND field) {
  const auto it = fieldRules().find(field);
  return it == fieldRules().end() ? FieldRules{} : it->second;
}

// Room for the longest text a filtered field takes.
constexpr LONG kReadSize = 32;

std::string englishTextOf(HWND field) {
  char buffer[kReadSize] = {};
  WinQueryWindowText(field, sizeof buffer, buffer);
  return EnglishFigureText(buffer, rulesOf(field).marks);
}

FieldState stateOf(HWND field) {
  FieldState s;
  s.text = englishTextOf(field);
  const MRESULT sel = WinSendMsg(field, EM_QUERYSEL, nullptr, nullptr);
  s.first = SHORT1FROMMR(sel);
  s.last = SHORT2FROMMR(sel);
  s.insertMode = WinQuerySysValue(HWND_DESKTOP, SV_INSERTMODE) != FALSE;
  s.digitLimit = rulesOf(field).digitLimit;
  return s;
}

// The alarm, and the reason on the page's status line when the field knows its page.
void refuse(HWND field, Verdict v, int digitLimit) {
  const AppContext* ctx = contextOf(field);
  if (!ctx) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return;
  }
  const ULONG id = ReasonString(v);
  const int limit = v == Verdict::kTooManyDecimals ? kRateDecimalLimit : digitLimit;
  const bool formatted = v == Verdict::kTooManyDigits || v == Verdict::kTooManyDecimals;
  RefuseInput(field, formatted ? formatString(ctx->anchorBlock, ctx->resourceModule, id, limit)
                               : loadString(ctx->anchorBlock, ctx->resourceModule, id));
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

template <KeyJudge judge, Verdict kNotAFigure>
MRESULT numberFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR && isTyping(mp1, mp2)) {
    const USHORT ch = CHARMSG_CHR(mp2);
    const FieldState s = TypedOver(stateOf(hwnd));
    const Verdict v = ch > 0x7f ? kNotAFigure
                                : JudgeMarkedKey(judge, kNotAFigure, s, static_cast<char>(ch),
                                                 rulesOf(hwnd).marks);
    if (v != Verdict::kAccept) {
      refuse(hwnd, v, s.digitLimit);
      return MRFROMLONG(TRUE);
    }
  }
  if (msg == EM_PASTE && mp1) {
    const FieldState s = stateOf(hwnd);
    const Verdict v =
        JudgePastedText(judge, kNotAFigure, s, static_cast<const char*>(mp1), rulesOf(hwnd).marks);
    if (v != Verdict::kAccept) {
      refuse(hwnd, v, s.digitLimit);
      return MRFROMLONG(FALSE);
    }
  }
  // The reason stands while the field has the focus.
  if (msg == WM_SETFOCUS && !SHORT1FROMMP(mp2)) EndRefusal(hwnd);
  if (msg == WM_DESTROY) fieldRules().erase(hwnd);
  return passOn(hwnd, msg, mp1, mp2);
}

MRESULT listAltUpProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR) {
    bool consumed = false;
    if (AltArrowReleased(hwnd, VK_UP, mp1, mp2, &consumed))
      if (const AppContext* ctx = contextOf(hwnd)) WinSetFocus(HWND_DESKTOP, notebookOf(*ctx));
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

void SubclassAmountField(HWND field, int digitLimit, FigureMarks marks) {
  if (digitLimit > 0 || !marks.english()) fieldRules()[field] = {digitLimit, marks};
  subclass(field, numberFieldProc<JudgeAmountKey, Verdict::kNotAnAmount>);
}

bool RefuseUnfinishedGroups(HWND field) {
  if (GroupsComplete(englishTextOf(field))) return false;
  refuse(field, Verdict::kCommaOutOfGroup, 0);
  WinSetFocus(HWND_DESKTOP, field);
  return true;
}

void SubclassRateField(HWND field, FigureMarks marks) {
  if (!marks.english()) fieldRules()[field] = {0, marks};
  subclass(field, numberFieldProc<JudgeRateKey, Verdict::kNotARate>);
}

void SubclassWholeNumberField(HWND field) {
  subclass(field, numberFieldProc<JudgeCountKey, Verdict::kNotACount>);
}

void SubclassListAltUp(HWND list) {
  subclass(list, listAltUpProc);
}
