// The cover pages: their scroll ranges for pages larger and smaller than the bitmap, scrolling
// within the range, and the picture they paint, compared pixel by pixel with the bitmap.
#include "ui/cover_page.h"

#include <QImage>
#include <QPixmap>

#include "platform/gpi/gpi.h"
#include "platform/resource/resource_access.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/system_values.h"
#include "platform/win/win_styles.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/internal_messages.h"
#include "ui/posted_text.h"
#include "ui/program_documents.h"
#include "ui/program_windows.h"
#include "ui_fixture.h"

namespace {

struct Range {
  LONG first, last;
  bool operator==(const Range&) const = default;
};

class CoverPage : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ASSERT_TRUE(RegisterCoverPageClass(hab_));
    ctx_.anchorBlock = hab_;
    ctx_.resourceModule = module_;
    ctx_.appTitle = "Kavro";
    host_ = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, module_, DLG_CREATE_SETTINGS,
                       nullptr);
    ASSERT_NE(host_, NULLHANDLE);
    WinSetWindowPos(host_, NULLHANDLE, 0, 0, 900, 700, SWP_SIZE | SWP_SHOW);
    // Any window of the host stands in for the notebook.
    ctx_.windows->notebook = WinWindowFromID(host_, IDC_SETTINGS_NAME);
    sbWidth_ = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    sbHeight_ = WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
    ASSERT_GT(sbWidth_, 0);
    ASSERT_GT(sbHeight_, 0);
  }
  void TearDown() override {
    if (page_) WinDestroyWindow(page_);
    WinDestroyWindow(host_);
    UiFixture::TearDown();
  }
  // A cover page of bitmap `id`, w by h pixels, as the notebook makes one.
  HWND open(USHORT id, LONG w, LONG h) {
    if (page_) WinDestroyWindow(page_);
    page_ = WinCreateWindow(host_, kCoverPageClass, "", 0, 0, 0, 0, 0, host_, HWND_TOP, id, &ctx_,
                            nullptr);
    if (page_) WinSetWindowPos(page_, NULLHANDLE, 0, 0, w, h, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    return page_;
  }
  HWND bar(USHORT id) const { return WinWindowFromID(page_, id); }
  Range range(USHORT id) const {
    const MRESULT r = WinSendMsg(bar(id), SBM_QUERYRANGE, nullptr, nullptr);
    return {static_cast<SHORT>(SHORT1FROMMR(r)), static_cast<SHORT>(SHORT2FROMMR(r))};
  }
  LONG position(USHORT id) const {
    return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar(id), SBM_QUERYPOS, nullptr, nullptr)));
  }
  void scroll(ULONG msg, USHORT command, USHORT slider = 0) {
    WinSendMsg(page_, msg, MPFROMSHORT(msg == WM_VSCROLL ? 8 : 7), MPFROM2SHORT(slider, command));
  }
  QImage bitmapImage(USHORT id) const {
    BitmapResource resource;
    EXPECT_EQ(loadBitmapResource(module_, id, resource), NO_ERROR);
    QImage image;
    image.loadFromData(resource.bytes.data(), static_cast<int>(resource.bytes.size()), "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
  }
  QImage shown() const { return uitest::widgetOf(page_)->grab().toImage(); }

  ProgramDocuments documents_;
  AppContext ctx_{documents_};
  HWND host_ = NULLHANDLE;
  HWND page_ = NULLHANDLE;
  LONG sbWidth_ = 0;
  LONG sbHeight_ = 0;
};

struct RangeCase {
  const char* name;
  USHORT id;
  LONG width, height;  // added to the bitmap's size plus the scroll bars
  LONG verticalMaximum, horizontalMaximum;
};

const RangeCase kRangeCases[] = {
    {"welcome, page larger", ID_WELCOME_COVER, 40, 60, 0, 0},
    {"worksheets, page larger", ID_WORKSHEETS_COVER, 1, 1, 0, 0},
    {"setup, page exactly fits", ID_SETUP_COVER, 0, 0, 0, 0},
    {"welcome, 50 shorter", ID_WELCOME_COVER, 20, -50, 50, 0},
    {"setup, 30 narrower", ID_SETUP_COVER, -30, 10, 0, 30},
    {"worksheets, smaller both ways", ID_WORKSHEETS_COVER, -100, -120, 120, 100},
};

TEST_F(CoverPage, RangesAreWhatTheBitmapOverhangsThePage) {
  for (const auto& c : kRangeCases) {
    const QImage bitmap = bitmapImage(c.id);
    const LONG w = bitmap.width() + sbWidth_ + c.width;
    const LONG h = bitmap.height() + sbHeight_ + c.height;
    ASSERT_NE(open(c.id, w, h), NULLHANDLE) << c.name;
    EXPECT_EQ(range(IDC_COVER_VERTICAL_SCROLL), (Range{0, c.verticalMaximum})) << c.name;
    EXPECT_EQ(range(IDC_COVER_HORIZONTAL_SCROLL), (Range{0, c.horizontalMaximum})) << c.name;
    EXPECT_EQ(position(IDC_COVER_VERTICAL_SCROLL), 0) << c.name;
    // The vertical bar down the right above the horizontal one, which runs along the bottom.
    SWP v{}, hz{};
    WinQueryWindowPos(bar(IDC_COVER_VERTICAL_SCROLL), &v);
    WinQueryWindowPos(bar(IDC_COVER_HORIZONTAL_SCROLL), &hz);
    EXPECT_EQ((std::vector<LONG>{v.x, v.y, v.cx, v.cy}),
              (std::vector<LONG>{w - sbWidth_, sbHeight_, sbWidth_, h - sbHeight_}))
        << c.name;
    EXPECT_EQ((std::vector<LONG>{hz.x, hz.y, hz.cx, hz.cy}),
              (std::vector<LONG>{0, 0, w - sbWidth_, sbHeight_}))
        << c.name;
    EXPECT_TRUE(WinIsWindowVisible(bar(IDC_COVER_VERTICAL_SCROLL))) << c.name;
  }
}

struct ScrollStep {
  ULONG msg;
  USHORT command;
  USHORT slider;
  LONG position;  // afterwards
};

TEST_F(CoverPage, ScrollingStaysWithinTheRange) {
  const QImage bitmap = bitmapImage(ID_WELCOME_COVER);
  ASSERT_NE(
      open(ID_WELCOME_COVER, bitmap.width() + sbWidth_ - 120, bitmap.height() + sbHeight_ - 50),
      NULLHANDLE);
  const ScrollStep steps[] = {
      {WM_VSCROLL, SB_LINEDOWN, 0, 15},        {WM_VSCROLL, SB_LINEDOWN, 0, 30},
      {WM_VSCROLL, SB_PAGEDOWN, 0, 50},        {WM_VSCROLL, SB_LINEDOWN, 0, 50},
      {WM_VSCROLL, SB_LINEUP, 0, 35},          {WM_VSCROLL, SB_SLIDERTRACK, 10, 10},
      {WM_VSCROLL, SB_ENDSCROLL, 40, 10},      {WM_VSCROLL, SB_PAGEUP, 0, 0},
      {WM_VSCROLL, SB_SLIDERPOSITION, 99, 50}, {WM_HSCROLL, SB_LINERIGHT, 0, 15},
      {WM_HSCROLL, SB_PAGERIGHT, 0, 115},      {WM_HSCROLL, SB_PAGERIGHT, 0, 120},
      {WM_HSCROLL, SB_LINELEFT, 0, 105},       {WM_HSCROLL, SB_PAGELEFT, 0, 5},
      {WM_HSCROLL, SB_LINELEFT, 0, 0},
  };
  int k = 0;
  for (const auto& s : steps) {
    scroll(s.msg, s.command, s.slider);
    const USHORT id = s.msg == WM_VSCROLL ? IDC_COVER_VERTICAL_SCROLL : IDC_COVER_HORIZONTAL_SCROLL;
    EXPECT_EQ(position(id), s.position) << "step " << k;
    ++k;
  }
  // A new size starts at the top left again.
  WinSetWindowPos(page_, NULLHANDLE, 0, 0, bitmap.width() + sbWidth_ - 120,
                  bitmap.height() + sbHeight_ - 40, SWP_SIZE);
  EXPECT_EQ(position(IDC_COVER_VERTICAL_SCROLL), 0);
  EXPECT_EQ(range(IDC_COVER_VERTICAL_SCROLL), (Range{0, 40}));
}

TEST_F(CoverPage, ALargerPageShowsTheBitmapCentredOnWhite) {
  const QImage bitmap = bitmapImage(ID_SETUP_COVER);
  const LONG w = bitmap.width() + sbWidth_ + 61;
  const LONG h = bitmap.height() + sbHeight_ + 40;
  ASSERT_NE(open(ID_SETUP_COVER, w, h), NULLHANDLE);
  const QImage image = shown();
  ASSERT_EQ(image.size(), QSize(w, h));
  const int left = 61 / 2;
  const int top = 40 - 40 / 2;
  for (const QPoint p : {QPoint(0, 0), QPoint(bitmap.width() - 1, bitmap.height() - 1),
                         QPoint(bitmap.width() / 2, bitmap.height() / 3), QPoint(5, 200)})
    EXPECT_EQ(image.pixel(p + QPoint(left, top)) & 0xffffff, bitmap.pixel(p) & 0xffffff)
        << p.x() << "," << p.y();
  EXPECT_EQ(image.pixel(0, 0) & 0xffffff, 0xffffffu) << "white around it";
  EXPECT_EQ(image.pixel(left - 1, top + 10) & 0xffffff, 0xffffffu);
}

TEST_F(CoverPage, ASmallerPageShowsTheScrolledPart) {
  const QImage bitmap = bitmapImage(ID_WORKSHEETS_COVER);
  ASSERT_NE(
      open(ID_WORKSHEETS_COVER, bitmap.width() + sbWidth_ - 70, bitmap.height() + sbHeight_ - 50),
      NULLHANDLE);
  // Position 0 shows the top left of the bitmap.
  QImage image = shown();
  EXPECT_EQ(image.pixel(3, 4) & 0xffffff, bitmap.pixel(3, 4) & 0xffffff);
  scroll(WM_VSCROLL, SB_SLIDERPOSITION, 37);
  scroll(WM_HSCROLL, SB_SLIDERPOSITION, 52);
  image = shown();
  for (const QPoint p : {QPoint(0, 0), QPoint(100, 150), QPoint(bitmap.width() - 71, 10)})
    EXPECT_EQ(image.pixel(p) & 0xffffff, bitmap.pixel(p + QPoint(52, 37)) & 0xffffff)
        << p.x() << "," << p.y();
}

TEST_F(CoverPage, WithoutItsBitmapThePageIsWhiteAndDoesNotScroll) {
  // No bitmap carries the help-table id.
  ASSERT_NE(open(HELPTABLE_MAIN, 200, 150), NULLHANDLE);
  EXPECT_EQ(range(IDC_COVER_VERTICAL_SCROLL), (Range{0, 0}));
  EXPECT_EQ(range(IDC_COVER_HORIZONTAL_SCROLL), (Range{0, 0}));
  scroll(WM_VSCROLL, SB_PAGEDOWN);
  EXPECT_EQ(position(IDC_COVER_VERTICAL_SCROLL), 0);
  const QImage image = shown();
  EXPECT_EQ(image.pixel(10, 10) & 0xffffff, 0xffffffu);
  EXPECT_EQ(image.pixel(150, 100) & 0xffffff, 0xffffffu);
  runPosted();
  EXPECT_TRUE(boxes_.empty()) << "a missing picture is no error to show";
}

TEST_F(CoverPage, ActivationHandsTheFocusToTheNotebook) {
  uitest::showAndActivate(host_);
  ASSERT_NE(open(ID_WELCOME_COVER, 400, 400), NULLHANDLE);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(host_, DID_OK_BUTTON));
  WinSendMsg(page_, UM_ACTIVATE, nullptr, nullptr);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ctx_.windows->notebook);
}

TEST_F(CoverPage, APostedErrorShowsAsAWarningOwnedByThePage) {
  ASSERT_NE(open(ID_WELCOME_COVER, 400, 400), NULLHANDLE);
  WinPostMsg(page_, UM_SHOW_ERROR, postedText("Function:->GpiWCBitBlt()\nRequest:->WM_PAINT\n"),
             nullptr);
  runPosted();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "Function:->GpiWCBitBlt()\nRequest:->WM_PAINT\n");
  EXPECT_EQ(boxes_[0].title, "Kavro");
  EXPECT_EQ(boxes_[0].owner, page_);
  EXPECT_EQ(boxes_[0].style, MB_OK | MB_WARNING | MB_MOVEABLE);
}

}  // namespace
