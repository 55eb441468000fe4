#include <string>
#include <vector>

#include "kavroe_module.h"
#include "platform/resource/resource_access.h"
#include "platform/win/win_styles.h"

namespace {

struct FrameCase {
  USHORT id;
  const char* text;
  ULONG style;
  ULONG frameFlags;
  SHORT x, y, cx, cy;
};

constexpr ULONG kPage = WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr ULONG kSavedPage = kPage | WS_SAVEBITS;
constexpr ULONG kModal = FCF_TITLEBAR | FCF_SYSMENU;

const FrameCase kFrames[] = {
    {100, "Kavro ", kPage, 0, 58, 17, 304, 178},
    {200, "Kavro", FS_DLGBORDER | FS_SCREENALIGN, kModal, 81, 90, 297, 134},
    {400, "Printing Options", kSavedPage, 0, 35, 14, 304, 178},
    {500, "Kavro Options", kPage, 0, 63, 7, 304, 178},
    {600, "Edit Payments", WS_VISIBLE | FS_DLGBORDER | FS_SCREENALIGN, kModal, 109, 94, 202, 136},
    {700, "Printer Setup", kSavedPage, 0, 53, 59, 304, 178},
    {800, "", kSavedPage, 0, 55, 37, 304, 178},
    {900, "File Dialog", WS_VISIBLE | FS_DLGBORDER, kModal, 67, 61, 314, 156},
    {1000, "Create Settings", WS_VISIBLE | FS_DLGBORDER | FS_SCREENALIGN, kModal, 84, 81, 198, 54},
    {1100, "", kSavedPage, 0, 66, 63, 304, 178},
    {1200, "", kSavedPage, 0, 42, 41, 304, 178},
    {1300, "", kSavedPage, 0, 79, 49, 304, 178},
};

using KavroeDialogs = KavroeModule;

TEST_F(KavroeDialogs, FramesStandAsDesigned) {
  for (const FrameCase& c : kFrames) {
    DialogTemplate d;
    ASSERT_EQ(loadDialogTemplate(module(), c.id, d), NO_ERROR) << "dialog " << c.id;
    EXPECT_EQ(d.id, c.id) << "dialog " << c.id;
    EXPECT_EQ(d.text, c.text) << "dialog " << c.id;
    EXPECT_EQ(d.style, c.style) << "dialog " << c.id;
    EXPECT_EQ(d.frameFlags, c.frameFlags) << "dialog " << c.id;
    EXPECT_EQ(d.x, c.x) << "dialog " << c.id;
    EXPECT_EQ(d.y, c.y) << "dialog " << c.id;
    EXPECT_EQ(d.cx, c.cx) << "dialog " << c.id;
    EXPECT_EQ(d.cy, c.cy) << "dialog " << c.id;
    EXPECT_EQ(d.presentation.font, "10.Helv") << "dialog " << c.id;
  }
}

struct ControlIdsCase {
  USHORT dialog;
  std::vector<USHORT> ids;  // in creation order; 65535 for controls without id
};

const ControlIdsCase kControlIds[] = {
    {100,
     {101,   124, 128, 113, 115, 103, 104, 105, 122, 125, 129, 65535, 65535, 65535, 109, 114, 65535,
      65535, 107, 117, 132, 133, 119, 120, 108, 102, 110, 111, 131,   118,   130,   121, 112, 106}},
    {200, {65535, 65535, 65535, 202, 203, 206, 205, 208, 201}},
    {400, {202, 707, 708, 204, 111, 65535}},
    {500,
     {65535, 65535, 510, 65535, 506, 65535, 502, 65535, 504, 65535, 505, 65535, 501, 65535, 503,
      65535, 507, 111}},
    {600, {607, 65535, 601, 602, 603, 604, 605, 65535, 608, 65535, 606, 609, 205, 302, 111}},
    {700,
     {65535, 65535, 65535, 701, 65535, 702, 65535, 706, 65535, 704, 65535, 703, 707, 708, 705, 111,
      65535, 65535, 65535}},
    {800, {65535, 65535, 801, 707, 708, 111}},
    {900, {257, 258, 261, 262, 259, 260, 265, 266, 263, 264, 1, 2, 267}},
    {1000, {65535, 1001, 205, 302}},
    {1100, {65535, 65535, 1101, 1102, 1103, 65535, 1105, 707, 708, 111}},
    {1200,
     {65535, 65535, 65535, 65535, 1201,  1202, 1203,  65535, 65535, 1205, 1206,  65535, 65535,
      65535, 1204,  65535, 1207,  65535, 1208, 65535, 1220,  1211,  1210, 1212,  1213,  1214,
      1215,  1216,  65535, 1209,  65535, 1218, 102,   111,   65535, 1217, 65535, 1219,  65535}},
    {1300, {65535, 65535, 65535, 65535, 65535, 65535, 65535, 1301,  1302,  1303,  65535, 65535,
            65535, 65535, 1312,  1307,  65535, 65535, 65535, 65535, 65535, 65535, 1304,  1305,
            1306,  65535, 65535, 65535, 65535, 1313,  1308,  65535, 65535, 65535, 65535, 65535,
            65535, 65535, 1310,  1309,  1314,  65535, 1311,  102,   111}},
};

TEST_F(KavroeDialogs, ControlsComeInOrder) {
  for (const ControlIdsCase& c : kControlIds) {
    DialogTemplate d;
    ASSERT_EQ(loadDialogTemplate(module(), c.dialog, d), NO_ERROR) << "dialog " << c.dialog;
    std::vector<USHORT> ids;
    for (const DialogControl& control : d.controls)
      ids.push_back(control.id);
    EXPECT_EQ(d.controls.size(), c.ids.size()) << "dialog " << c.dialog;
    EXPECT_EQ(ids, c.ids) << "dialog " << c.dialog;
  }
}

struct RowCase {
  const char* name;
  USHORT dialog;
  std::size_t index;
  DialogControl row;
};

PresentationParams colors(ULONG fg, ULONG bg) {
  PresentationParams p;
  p.foreground = fg;
  p.background = bg;
  return p;
}

PresentationParams onlyForeground(ULONG fg) {
  PresentationParams p;
  p.foreground = fg;
  return p;
}

PresentationParams onlyFont(const char* font) {
  PresentationParams p;
  p.font = font;
  return p;
}

const RowCase kRows[] = {
    {"calculator group box",
     100,
     0,
     {ControlClass::Static, 101, "", WS_VISIBLE | WS_GROUP | SS_GROUPBOX, 3, 22, 298, 151, {}}},
    {"calculator loan month",
     100,
     5,
     {ControlClass::SpinButton,
      103,
      "Jan",
      WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_ALLCHARACTERS | SPBS_MASTER | SPBS_JUSTLEFT,
      118,
      131,
      62,
      12,
      {}}},
    {"calculator loan year spins fast",
     100,
     7,
     {ControlClass::SpinButton,
      105,
      "",
      WS_VISIBLE | WS_TABSTOP | SPBS_NUMERICONLY | SPBS_MASTER | SPBS_JUSTRIGHT | SPBS_FASTSPIN,
      210,
      131,
      40,
      12,
      {}}},
    {"calculator help button",
     100,
     27,
     {ControlClass::Button,
      111,
      "~Help",
      WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS,
      255,
      37,
      40,
      14,
      {}}},
    {"calculator read-only interest",
     100,
     22,
     {ControlClass::EntryField,
      119,
      "",
      WS_VISIBLE | ES_CENTER | ES_AUTOSCROLL | ES_READONLY,
      118,
      55,
      80,
      8,
      {}}},
    {"calculator rate solve between the amount and interest buttons",
     100,
     30,
     {ControlClass::Button,
      130,
      "Interes~t Rate",
      WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
      12,
      68,
      93,
      12,
      {}}},
    {"calculator effective rate beside the rate",
     100,
     20,
     {ControlClass::Static,
      132,
      "Effective",
      WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER,
      164,
      68,
      76,
      8,
      {}}},
    {"about halftone",
     200,
     0,
     {ControlClass::Static, 65535, "", WS_VISIBLE | WS_GROUP | SS_HALFTONERECT, 28, 13, 161, 41,
      onlyForeground(0xC1C1C1)}},
    {"about version",
     200,
     5,
     {ControlClass::Static, 206, "Version 1.0",
      WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER, 28, 42, 155, 16,
      [] {
        PresentationParams p;
        p.background = 0xFFFFFF;
        return p;
      }()}},
    {"printer queue list",
     400,
     0,
     {ControlClass::ListBox,
      202,
      "",
      WS_VISIBLE | WS_TABSTOP | LS_HORZSCROLL,
      41,
      65,
      229,
      77,
      {}}},
    {"settings named settings",
     500,
     2,
     {ControlClass::ComboBox,
      510,
      "",
      WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST,
      134,
      89,
      133,
      60,
      {}}},
    {"edit payments: the payments it changes",
     600,
     0,
     {ControlClass::Static,
      607,
      "Payments",
      WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER | DT_WORDBREAK,
      10,
      117,
      182,
      16,
      {}}},
    {"edit payments radio",
     600,
     2,
     {ControlClass::Button,
      601,
      "Payment X ~1",
      WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON,
      37,
      94,
      81,
      10,
      {}}},
    {"printer setup note, mended",
     700,
     0,
     {ControlClass::Static, 65535, "Use this setup to print without the printer driver.",
      WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER, 47, 156, 213, 17,
      colors(0xFF0000, 0xFFFFFF)}},
    {"printer setup checkbox",
     700,
     3,
     {ControlClass::Button,
      701,
      "~Yes",
      WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX,
      175,
      138,
      40,
      10,
      {}}},
    {"file dialog directory list",
     900,
     9,
     {ControlClass::ListBox,
      264,
      "",
      WS_VISIBLE | WS_TABSTOP | LS_OWNERDRAW | LS_HORZSCROLL,
      161,
      26,
      146,
      63,
      {}}},
    {"format heading",
     1100,
     0,
     {ControlClass::Static, 65535, "Specify How You Wish To Print Amortization Schedules",
      WS_VISIBLE | WS_GROUP | SS_TEXT | DT_WORDBREAK, 59, 153, 202, 17,
      colors(0x0000FF, 0xFFFFFF)}},
    {"qualify scroll bar",
     1200,
     20,
     {ControlClass::ScrollBar, 1220, "", WS_VISIBLE | WS_GROUP | SBS_VERT, 280, 45, 9, 33, {}}},
    {"qualify second debt keeps its template text",
     1200,
     23,
     {ControlClass::EntryField,
      1212,
      "Credit Cards",
      WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN,
      27,
      58,
      183,
      8,
      {}}},
    {"vulnerability bold heading",
     1300,
     1,
     {ControlClass::Static, 65535, "Test No. 1:", WS_VISIBLE | SS_TEXT, 10, 152, 44, 8,
      onlyFont("10.Helv Bold")}},
    {"vulnerability threshold spin",
     1300,
     14,
     {ControlClass::SpinButton, 1312, "",
      WS_VISIBLE | WS_GROUP | WS_TABSTOP | SPBS_NUMERICONLY | SPBS_MASTER | SPBS_JUSTRIGHT, 87, 102,
      30, 12, onlyFont("8.Helv")}},
    {"vulnerability padded equals sign",
     1300,
     21,
     {ControlClass::Static, 65535, "      =", WS_VISIBLE | SS_TEXT, 220, 74, 30, 8, {}}},
    {"vulnerability clear is default",
     1300,
     43,
     {ControlClass::Button,
      102,
      "~Clear",
      WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT,
      258,
      1,
      40,
      14,
      {}}},
};

TEST_F(KavroeDialogs, RowsMatchFieldByField) {
  for (const RowCase& c : kRows) {
    DialogTemplate d;
    ASSERT_EQ(loadDialogTemplate(module(), c.dialog, d), NO_ERROR) << c.name;
    ASSERT_LT(c.index, d.controls.size()) << c.name;
    const DialogControl& got = d.controls[c.index];
    EXPECT_EQ(got.windowClass, c.row.windowClass) << c.name;
    EXPECT_EQ(got.id, c.row.id) << c.name;
    EXPECT_EQ(got.text, c.row.text) << c.name;
    EXPECT_EQ(got.style, c.row.style) << c.name;
    EXPECT_EQ(got.x, c.row.x) << c.name;
    EXPECT_EQ(got.y, c.row.y) << c.name;
    EXPECT_EQ(got.cx, c.row.cx) << c.name;
    EXPECT_EQ(got.cy, c.row.cy) << c.name;
    EXPECT_EQ(got.presentation, c.row.presentation) << c.name;
  }
}

TEST_F(KavroeDialogs, DialogIncludeNamesTheIdHeader) {
  std::string name;
  ASSERT_EQ(loadDialogInclude(module(), 1, name), NO_ERROR);
  EXPECT_EQ(name, "kavrod");
}

TEST_F(KavroeDialogs, UnknownDialogIsReported) {
  DialogTemplate d;
  d.text = "stale";
  EXPECT_EQ(loadDialogTemplate(module(), 300, d), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(d, DialogTemplate());
  EXPECT_EQ(loadDialogTemplate(0xBAD, 100, d), ERROR_INVALID_HANDLE);
}

}  // namespace
