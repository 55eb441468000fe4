#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/alarm.h"
#include "platform/win/dialog.h"
#include "platform/win/entry_field.h"
#include "platform/win/font_mapping.h"
#include "platform/win/list_messages.h"
#include "platform/win/pm_errors.h"
#include "platform/win/presentation_params.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/spin_button.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"

namespace {

struct Heard {
  ULONG msg;
  USHORT id;
  USHORT code;  // notification code, or the scroll command
  USHORT pos;   // scroll position
  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os) {
  *os << "{msg 0x" << std::hex << h.msg << std::dec << ", id " << h.id << ", code 0x" << std::hex
      << h.code << std::dec << ", pos " << h.pos << "}";
}
std::vector<Heard> heard;

MRESULT ownerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL) heard.push_back({msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), 0});
  if (msg == WM_VSCROLL || msg == WM_HSCROLL)
    heard.push_back({msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2), SHORT1FROMMP(mp2)});
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class Controls : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    WinRegisterClass(hab_, "TESTOWNER", ownerProc, 0, 4);
    owner = WinCreateWindow(HWND_DESKTOP, "TESTOWNER", "owner", WS_VISIBLE, 0, 0, 400, 300,
                            NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    test::showAndActivate(owner);
    heard.clear();
    pm::setAlarmHook([this](ULONG type) { alarms.push_back(type); });
  }
  void TearDown() override {
    pm::setAlarmHook({});
    WinDestroyWindow(owner);
    WindowFixture::TearDown();
  }
  HWND make(PCSZ cls, ULONG style, USHORT id, PCSZ text = "") {
    return WinCreateWindow(owner, cls, text, WS_VISIBLE | WS_TABSTOP | style, 10, 10, 120, 60,
                           owner, HWND_BOTTOM, id, nullptr, nullptr);
  }
  LONG query(HWND spin, bool* valid) {
    LONG v = -99;
    *valid = LONGFROMMR(WinSendMsg(spin, SPBM_QUERYVALUE, &v, MPFROM2SHORT(0, SPBQ_UPDATEIFVALID)));
    return v;
  }
  HWND owner = NULLHANDLE;
  std::vector<ULONG> alarms;
};

TEST_F(Controls, SpinButtonArrayShowsTextsAndQueriesIndexes) {
  const HWND spin = make(WC_SPINBUTTON, SPBS_MASTER | SPBS_ALLCHARACTERS, 103, "Jan");
  const char* months[] = {"January", "February", "March"};
  WinSendMsg(spin, SPBM_SETARRAY, MPFROMP(months), MPFROMLONG(3));
  WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(1), nullptr);
  char buf[20];
  WinQueryWindowText(spin, sizeof buf, buf);
  EXPECT_STREQ(buf, "February");
  bool valid;
  EXPECT_EQ(query(spin, &valid), 1);
  EXPECT_TRUE(valid);
  WinSetWindowText(spin, "march");
  EXPECT_EQ(query(spin, &valid), 2) << "array texts match in any case";
  WinSetWindowText(spin, "Smarch");
  EXPECT_EQ(query(spin, &valid), 2) << "an invalid text reports the current value";
  EXPECT_FALSE(valid);
}

TEST_F(Controls, SpinButtonLimitsAndTypedValues) {
  const HWND spin = make(WC_SPINBUTTON, SPBS_MASTER | SPBS_NUMERICONLY, 105);
  WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(2999), MPFROMLONG(1900));
  EXPECT_FALSE(LONGFROMMR(WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(1899), nullptr)));
  EXPECT_TRUE(LONGFROMMR(WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(2024), nullptr)));
  bool valid;
  WinSetWindowText(spin, "3000");
  EXPECT_EQ(query(spin, &valid), 2024);
  EXPECT_FALSE(valid) << "a year past the upper limit";
  WinSetWindowText(spin, "1999");
  EXPECT_EQ(query(spin, &valid), 1999);
  EXPECT_TRUE(valid);
  WinSendMsg(spin, SPBM_SPINUP, MPFROMLONG(1001), nullptr);
  EXPECT_EQ(query(spin, &valid), 1900) << "spinning past the upper limit wraps";
}

TEST_F(Controls, SpinButtonKeysSpinAndNumericOnlyRejectsLetters) {
  const HWND spin = make(WC_SPINBUTTON, SPBS_MASTER | SPBS_NUMERICONLY, 104);
  WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(31), MPFROMLONG(1));
  WinSendMsg(spin, SPBM_SETCURRENTVALUE, MPFROMLONG(30), nullptr);
  WinSetFocus(HWND_DESKTOP, spin);
  heard.clear();
  QWidget* edit = test::inputWidgetOf(spin);
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::keyClick(edit, Qt::Key_Up);
  bool valid;
  EXPECT_EQ(query(spin, &valid), 1);
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_CONTROL, 104, SPBN_UPARROW, 0},
                                       {WM_CONTROL, 104, SPBN_ENDSPIN, 0},
                                       {WM_CONTROL, 104, SPBN_UPARROW, 0},
                                       {WM_CONTROL, 104, SPBN_ENDSPIN, 0}}));
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(alarms, (std::vector<ULONG>{WA_WARNING}));
  char buf[8];
  WinQueryWindowText(spin, sizeof buf, buf);
  EXPECT_STREQ(buf, "1");
}

TEST_F(Controls, SpinButtonArrowClickSpinsAndEnds) {
  const HWND spin = make(WC_SPINBUTTON, SPBS_MASTER | SPBS_NUMERICONLY, 109);
  WinSendMsg(spin, SPBM_SETLIMITS, MPFROMLONG(99), MPFROMLONG(0));
  heard.clear();
  auto buttons = test::widgetOf(spin)->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  QTest::mouseClick(buttons[1], Qt::LeftButton);  // down from 0 wraps to 99
  bool valid;
  EXPECT_EQ(query(spin, &valid), 99);
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_CONTROL, 109, SPBN_DOWNARROW, 0},
                                       {WM_CONTROL, 109, SPBN_ENDSPIN, 0}}));
}

TEST_F(Controls, ListBoxItemsSelectionAndSearch) {
  const HWND list = make(WC_LISTBOX, 0, 401);
  for (const char* q : {"PDF", "Laser", "Inkjet"})
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(q));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)), 3);
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(
                list, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr))),
            LIT_NONE);
  heard.clear();
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_CONTROL, 401, LN_SELECT, 0}}));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION,
                                    MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr)),
            1);
  char buf[4];
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(1, sizeof buf), buf)), 3);
  EXPECT_STREQ(buf, "Las") << "cut to the buffer";
  EXPECT_EQ(
      SHORT1FROMMR(WinSendMsg(list, LM_SEARCHSTRING,
                              MPFROM2SHORT(0, static_cast<USHORT>(LIT_FIRST)), MPFROMP("inkjet"))),
      2);
  EXPECT_EQ(
      static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(
          list, LM_SEARCHSTRING, MPFROM2SHORT(LSS_CASESENSITIVE, static_cast<USHORT>(LIT_FIRST)),
          MPFROMP("inkjet")))),
      LIT_NONE);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), nullptr)), 2);
  WinSendMsg(list, LM_DELETEALL, nullptr, nullptr);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, nullptr, nullptr)), 0);
}

TEST_F(Controls, ListBoxEnterNotifies) {
  const HWND list = make(WC_LISTBOX, 0, 401);
  WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP("PDF"));
  WinSetFocus(HWND_DESKTOP, list);
  heard.clear();
  QTest::keyClick(test::inputWidgetOf(list), Qt::Key_Return);
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_CONTROL, 401, LN_ENTER, 0}}));
}

TEST_F(Controls, ComboBoxShowsTheSelectedItemAndNotifies) {
  const HWND combo = make(WC_COMBOBOX, CBS_DROPDOWNLIST, 502);
  for (const char* m : {"Daily", "Weekly", "Monthly"})
    WinSendMsg(combo, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(m));
  EXPECT_EQ(heard, std::vector<Heard>{}) << "inserting selects nothing";
  char buf[16];
  WinQueryWindowText(combo, sizeof buf, buf);
  EXPECT_STREQ(buf, "");
  WinSendMsg(combo, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
  WinQueryWindowText(combo, sizeof buf, buf);
  EXPECT_STREQ(buf, "Monthly");
  WinSetFocus(HWND_DESKTOP, combo);
  QTest::keyClick(test::inputWidgetOf(combo), Qt::Key_Up);
  QTest::keyClick(test::inputWidgetOf(combo), Qt::Key_Return);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(combo, LM_QUERYSELECTION,
                                    MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), nullptr)),
            1);
  EXPECT_EQ(heard, (std::vector<Heard>{{WM_CONTROL, 502, CBN_LBSELECT, 0},
                                       {WM_CONTROL, 502, CBN_LBSELECT, 0},
                                       {WM_CONTROL, 502, CBN_ENTER, 0}}));
}

TEST_F(Controls, ScrollBarTellsTheOwnerAndMovesOnlyWhenTold) {
  const HWND bar = WinCreateWindow(owner, WC_SCROLLBAR, "", WS_VISIBLE | SBS_VERT | SBS_AUTOTRACK,
                                   0, 0, 16, 200, owner, HWND_BOTTOM, 1220, nullptr, nullptr);
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 5));
  WinSendMsg(bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(3, 8), nullptr);
  heard.clear();
  auto* w = test::widgetOf(bar);
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, 150));  // below the slider: page down
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, nullptr, nullptr)), 0);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), (Heard{WM_VSCROLL, 1220, SB_PAGEDOWN, 0}));
  WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(9), nullptr);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, nullptr, nullptr)), 5)
      << "clamped to the range";
  EXPECT_EQ(LONGFROMMR(WinSendMsg(bar, SBM_QUERYRANGE, nullptr, nullptr)), 0x00050000u);
}

// A PRESPARAMS block as the program builds one: the size of the entries, then id, size, value.
class PresParamsBlock {
 public:
  PresParamsBlock& add(ULONG id, const void* value, ULONG size, ULONG claimedSize) {
    append(&id, sizeof id);
    append(&claimedSize, sizeof claimedSize);
    append(value, size);
    const auto total = static_cast<ULONG>(bytes_.size() - sizeof(ULONG));
    std::memcpy(bytes_.data(), &total, sizeof total);
    return *this;
  }
  PresParamsBlock& add(ULONG id, LONG index) { return add(id, &index, sizeof index, sizeof index); }
  PresParamsBlock& add(ULONG id, const char* text) {
    const auto n = static_cast<ULONG>(std::strlen(text) + 1);
    return add(id, text, n, n);
  }
  PVOID data() { return bytes_.data(); }

 private:
  void append(const void* p, std::size_t n) {
    const auto* b = static_cast<const BYTE*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  std::vector<BYTE> bytes_ = std::vector<BYTE>(sizeof(ULONG), 0);
};

TEST_F(Controls, PresentationParametersGivenAtCreationColourAndFontTheWindow) {
  PresParamsBlock line;
  line.add(PP_BACKGROUNDCOLORINDEX, SYSCLR_BUTTONMIDDLE)
      .add(PP_FOREGROUNDCOLORINDEX, CLR_RED)
      .add(PP_FONTNAMESIZE, "8.Helv");
  const HWND field =
      WinCreateWindow(owner, WC_ENTRYFIELD, "Task complete.", WS_VISIBLE | ES_CENTER | ES_READONLY,
                      0, 0, 200, 20, owner, HWND_TOP, 2, nullptr, line.data());
  ASSERT_NE(field, NULLHANDLE);
  ULONG buttonMiddle = 0;
  ASSERT_TRUE(pm::colorOfIndex(SYSCLR_BUTTONMIDDLE, &buttonMiddle));
  const QPalette p = test::widgetOf(field)->palette();
  EXPECT_EQ(p.color(QPalette::Base).rgb() & 0xffffff, buttonMiddle);
  EXPECT_EQ(p.color(QPalette::Text), QColor(Qt::red));
  EXPECT_EQ(test::widgetOf(field)->font().pointSize(), 8);
}

TEST_F(Controls, MalformedPresentationParametersFailTheCreation) {
  const LONG red = CLR_RED;
  struct Case {
    const char* name;
    ULONG claimedSize;
  };
  const Case cases[] = {
      {"value runs past the block", 12},
      {"value of no bytes", 0},
  };
  for (const auto& c : cases) {
    PresParamsBlock block;
    block.add(PP_FOREGROUNDCOLORINDEX, &red, sizeof red, c.claimedSize);
    EXPECT_EQ(WinCreateWindow(owner, WC_ENTRYFIELD, "", WS_VISIBLE, 0, 0, 200, 20, owner, HWND_TOP,
                              2, nullptr, block.data()),
              NULLHANDLE)
        << c.name;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_INVALID_PARAMETER) << c.name;
    EXPECT_EQ(WinWindowFromID(owner, 2), NULLHANDLE) << c.name;
  }
}

// Types each character of a UTF-8 text as a key with that text, as a keyboard layout sends it.
void typeText(QWidget* w, const char* utf8) {
  const QString text = QString::fromUtf8(utf8);
  for (int at = 0; at < text.size();) {
    const int units = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(at, units);
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, character, Qt::NoModifier);
    at += units;
  }
}

// A field's text limit counts the bytes of its text in UTF-8, as the program's buffers hold it.
TEST_F(Controls, TextLimitsCountUtf8Bytes) {
  struct LimitCase {
    const char* name;
    bool spinButton;
    USHORT limit;
    const char* preset;  // given by the program before typing
    const char* typed;
    bool typedAtStart;  // else after the preset text
    const char* text;   // what the field then holds
  };
  const std::string twentyU = [] {
    std::string s;
    for (int i = 0; i < 20; ++i)
      s += "\xC3\xBC";
    return s;
  }();
  const std::string twentyFiveU = twentyU + "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC";
  const LimitCase kLimitCases[] = {
      {"a typed u-umlaut takes two of 40", false, 40, "", twentyFiveU.c_str(), false,
       twentyU.c_str()},
      {"the character that would pass the limit is refused", false, 4, "", "a\xC3\xBC\xC3\xBC",
       false, "a\xC3\xBC"},
      {"a smaller character still fits after a refused one", false, 4, "", "a\xC3\xBC\xC3\xBCz",
       false, "a\xC3\xBCz"},
      {"three-byte character", false, 4, "", "\xE2\x82\xAC\xE2\x82\xAC", false, "\xE2\x82\xAC"},
      {"four-byte character", false, 4, "", "\xF0\x9F\x8F\xA0x", false, "\xF0\x9F\x8F\xA0"},
      {"typed in the middle", false, 5, "ab", "\xC3\xBC\xC3\xBC", true,
       "\xC3\xBC"
       "ab"},
      {"the program's text is cut on a whole character", false, 5, "ab\xC3\xBC\xC3\xBC", "", false,
       "ab\xC3\xBC"},
      {"spin button field", true, 2, "",
       "\xC3\xBC"
       "a",
       false, "\xC3\xBC"},
  };
  USHORT id = 300;
  for (const LimitCase& c : kLimitCases) {
    const HWND field = c.spinButton ? make(WC_SPINBUTTON, SPBS_MASTER | SPBS_ALLCHARACTERS, ++id)
                                    : make(WC_ENTRYFIELD, ES_MARGIN, ++id);
    WinSendMsg(field, c.spinButton ? SPBM_SETTEXTLIMIT : EM_SETTEXTLIMIT, MPFROMSHORT(c.limit),
               nullptr);
    WinSetWindowText(field, c.preset);
    WinSetFocus(HWND_DESKTOP, field);
    QWidget* input = test::inputWidgetOf(field);
    QTest::keyClick(input, c.typedAtStart ? Qt::Key_Home : Qt::Key_End);
    typeText(input, c.typed);
    char buf[64];
    WinQueryWindowText(field, sizeof buf, buf);
    EXPECT_STREQ(buf, c.text) << c.name;
    WinDestroyWindow(field);
  }
}

TEST_F(Controls, LoweredTextLimitCutsTheTextOnAWholeCharacter) {
  const HWND field = make(WC_ENTRYFIELD, ES_MARGIN, 320, "M\xC3\xBCller");
  WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(2), nullptr);
  char buf[16];
  WinQueryWindowText(field, sizeof buf, buf);
  EXPECT_STREQ(buf, "M");
  WinDestroyWindow(field);
}

}  // namespace

// A text longer than its field, set by the program, has the cursor at its start, so that the field
// shows the start (the leading digits of a figure), wherever the field aligns it.
TEST_F(Controls, AProgramTextTooLongForItsFieldHasTheCursorAtItsStart) {
  USHORT id = 330;
  for (const ULONG align : {ES_LEFT, ES_CENTER, ES_RIGHT}) {
    const HWND field = WinCreateWindow(owner, WC_ENTRYFIELD, "", WS_VISIBLE | ES_MARGIN | align, 10,
                                       10, 40, 20, owner, HWND_BOTTOM, ++id, nullptr, nullptr);
    WinSetWindowText(field, "10,968,986.16 and more to come");
    auto* edit = qobject_cast<QLineEdit*>(test::inputWidgetOf(field));
    ASSERT_NE(edit, nullptr);
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(cursor.left(), edit->width() / 4) << align;
    WinDestroyWindow(field);
  }
}

namespace {

// Rows of a widget's image that the text changes: where the glyphs are drawn.
std::vector<int> rowsChangedBy(QWidget* w, HWND field, PCSZ text) {
  WinSetWindowText(field, "");
  const QImage empty = w->grab().toImage();
  WinSetWindowText(field, text);
  const QImage full = w->grab().toImage();
  std::vector<int> rows;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x)
      if (full.pixel(x, y) != empty.pixel(x, y)) {
        rows.push_back(y);
        break;
      }
  return rows;
}

// How many rows the glyphs of a text cover when nothing cuts them.
int inkRowsOf(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  QImage image(fm.horizontalAdvance(text) + 20, fm.height() + 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, 10 + fm.ascent(), text);
  }
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        ++rows;
        break;
      }
  return rows;
}

}  // namespace

TEST_F(Controls, TextOfAFieldOfTheTemplateHeightShowsWhole) {
  struct Case {
    PCSZ cls;
    ULONG style;
    const char* font;
    LONG heightUnits;
  };
  const Case cases[] = {
      {WC_ENTRYFIELD, ES_LEFT | ES_AUTOSCROLL | ES_MARGIN, "10.Helv", 8},
      {WC_ENTRYFIELD, ES_CENTER | ES_AUTOSCROLL | ES_MARGIN, "8.Helv", 8},
      {WC_ENTRYFIELD, ES_LEFT | ES_MARGIN, "10.Helv Bold", 8},
      {WC_SPINBUTTON, SPBS_ALLCHARACTERS | SPBS_MASTER | SPBS_JUSTLEFT, "10.Helv", 12},
  };
  const char* const text = "gjpqy Mortgage";
  USHORT id = 340;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.font);
    const QFont font = pm::fontFromNameSize(c.font);
    const QFontMetrics fm(font);
    const pm::DialogUnits du{std::max(1, fm.averageCharWidth()), std::max(1, fm.height())};
    PresParamsBlock params;
    params.add(PP_FONTNAMESIZE, c.font);
    const HWND field =
        WinCreateWindow(owner, c.cls, "", WS_VISIBLE | c.style, 10, 10, du.x(168),
                        du.y(c.heightUnits), owner, HWND_TOP, ++id, nullptr, params.data());
    ASSERT_NE(field, NULLHANDLE);
    QWidget* edit = test::inputWidgetOf(field);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->font().pointSize(), font.pointSize());
    // The field keeps its margin: the rows at its edges are not of the field's colour.
    WinSetWindowText(field, "");
    const QImage empty = edit->grab().toImage();
    const int middle = empty.width() / 2;
    const QRgb base = empty.pixel(middle, empty.height() / 2);
    EXPECT_NE(empty.pixel(middle, 0), base);
    EXPECT_NE(empty.pixel(middle, empty.height() - 1), base);
    // Every row the glyphs cover, the descenders' included, shows.
    const std::vector<int> rows = rowsChangedBy(edit, field, text);
    EXPECT_EQ(static_cast<int>(rows.size()), inkRowsOf(edit->font(), text));
    WinDestroyWindow(field);
  }
}

namespace {

// A label's mnemonic is drawn underlined, as a button's is, and the "~" is not shown; without
// DT_MNEMONIC the text shows as it is. Marks of markup in the text stay text.
TEST_F(Controls, ALabelShowsItsMnemonicUnderlined) {
  const struct {
    ULONG style;
    const char* text;
    const char* shown;
    int underlined;  // the position underlined, or -1
  } cases[] = {
      {DT_MNEMONIC, "E~xtra <Amount>", "Extra <Amount>", 1},
      {DT_MNEMONIC, "Late Charges", "Late Charges", -1},
      {DT_MNEMONIC, "Ends in ~", "Ends in ", -1},
      {0, "E~xtra", "E~xtra", -1},
  };
  for (const auto& c : cases) {
    const HWND h = make(WC_STATIC, SS_TEXT | c.style, 50, c.text);
    auto* label = qobject_cast<QLabel*>(test::widgetOf(h));
    ASSERT_NE(label, nullptr) << c.text;
    QTextDocument shown;
    if (label->textFormat() == Qt::RichText)
      shown.setHtml(label->text());
    else
      shown.setPlainText(label->text());
    EXPECT_EQ(shown.toPlainText().toStdString(), c.shown) << c.text;
    for (int at = 0; at < static_cast<int>(std::strlen(c.shown)); ++at) {
      QTextCursor cursor(&shown);
      cursor.setPosition(at);
      cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
      EXPECT_EQ(cursor.charFormat().fontUnderline(), at == c.underlined) << c.text << " at " << at;
    }
    char text[32] = {};
    WinQueryWindowText(h, sizeof text, text);
    EXPECT_STREQ(text, c.text) << "the window keeps its text";
    WinDestroyWindow(h);
  }
}

}  // namespace
