#include <thread>
#include <vector>

#include "platform/win/alarm.h"
#include "platform/win/font_mapping.h"
#include "platform/win/message_box.h"
#include "platform/win/presentation_params.h"
#include "platform/win/system_values.h"
#include "qt_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

class MessageBoxes : public test::WindowFixture {
 protected:
  void TearDown() override {
    pm::setMessageBoxHook({});
    pm::setAlarmHook({});
    WindowFixture::TearDown();
  }
};

TEST_F(MessageBoxes, HookAnswersAndSeesWhatWasAsked) {
  std::vector<pm::MessageBoxRequest> asked;
  pm::setMessageBoxHook([&](const pm::MessageBoxRequest& r) {
    asked.push_back(r);
    return ULONG{MBID_NO};
  });
  const ULONG answer = WinMessageBox(HWND_DESKTOP, 0x00010005, "Delete Settings?", "Kavro", 0,
                                     MB_YESNO | MB_ICONQUESTION | MB_MOVEABLE);
  EXPECT_EQ(answer, MBID_NO);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].owner, 0x00010005u);
  EXPECT_EQ(asked[0].text, "Delete Settings?");
  EXPECT_EQ(asked[0].title, "Kavro");
  EXPECT_EQ(asked[0].style, 0x4014u);
}

TEST_F(MessageBoxes, WorkerThreadBoxGoesThroughTheHookToo) {
  ULONG seen = 0;
  pm::setMessageBoxHook([&](const pm::MessageBoxRequest& r) {
    seen = r.style;
    return ULONG{MBID_OK};
  });
  ULONG answer = 0;
  std::thread([&] {
    answer = WinMessageBox(HWND_DESKTOP, NULLHANDLE, "x", "Error", 0, MB_OK | MB_ERROR);
  }).join();
  EXPECT_EQ(answer, MBID_OK);
  EXPECT_EQ(seen, MB_OK | MB_ERROR);
}

TEST_F(MessageBoxes, AlarmsAreHeardByTheHook) {
  std::vector<ULONG> heard;
  pm::setAlarmHook([&](ULONG t) { heard.push_back(t); });
  EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_NOTE));
  EXPECT_TRUE(WinAlarm(HWND_DESKTOP, WA_ERROR));
  EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 9));
  EXPECT_EQ(heard, (std::vector<ULONG>{WA_NOTE, WA_ERROR}));
}

struct FontCase {
  const char* name;
  int points;
  bool bold;
  bool fixed;
};

TEST_F(MessageBoxes, FontNamesMapToTheDesktopFamilies) {
  const FontCase cases[] = {
      {"10.Helv", 10, false, false},     {"8.Helv", 8, false, false},
      {"10.Helv Bold", 10, true, false}, {"10.Courier", 10, false, true},
      {"Helv", 10, false, false},
  };
  const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  for (const auto& c : cases) {
    const QFont f = pm::fontFromNameSize(c.name);
    EXPECT_EQ(f.pointSize(), c.points) << c.name;
    EXPECT_EQ(f.bold(), c.bold) << c.name;
    const QFontMetrics fm(f);
    if (c.fixed)
      EXPECT_EQ(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('W')))
          << c.name << " resolved to " << QFontInfo(f).family().toStdString();
    else
      EXPECT_EQ(f.family(), sans) << c.name;
  }
}

TEST_F(MessageBoxes, SystemValuesAndPresentationParameters) {
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 0);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 0);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CYMENU), 0);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 0);
  pm::setInsertMode(true);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_INSERTMODE), 1);
  pm::toggleInsertMode();
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_INSERTMODE), 0);
  pm::setInsertMode(true);

  WinRegisterClass(hab_, "TESTPLAIN", WinDefWindowProc, 0, 0);
  const HWND w = WinCreateWindow(HWND_DESKTOP, "TESTPLAIN", "", 0, 0, 0, 50, 50, NULLHANDLE,
                                 HWND_TOP, 1, nullptr, nullptr);
  char font[] = "8.Helv";
  EXPECT_TRUE(WinSetPresParam(w, PP_FONTNAMESIZE, sizeof font, font));
  EXPECT_EQ(test::widgetOf(w)->font().pointSize(), 8);
  LONG red = CLR_RED;
  EXPECT_TRUE(WinSetPresParam(w, PP_FOREGROUNDCOLORINDEX, sizeof red, &red));
  EXPECT_EQ(test::widgetOf(w)->palette().color(QPalette::WindowText), QColor(Qt::red));
  LONG bogus = 99;
  EXPECT_FALSE(WinSetPresParam(w, PP_BACKGROUNDCOLORINDEX, sizeof bogus, &bogus));
  EXPECT_FALSE(WinSetPresParam(0x00070001, PP_FONTNAMESIZE, sizeof font, font));
  WinDestroyWindow(w);
}

}  // namespace
