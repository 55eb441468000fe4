#include <QCoreApplication>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/alarm.h"
#include "platform/win/font_mapping.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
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

// A box the worker asks for is answered on the user-interface thread, through the hook as any
// other box: with no window of the interface to go through, once that thread runs its loop.
TEST_F(MessageBoxes, WorkerBoxWithoutOwnerIsShownByTheIdleInterface) {
  std::thread::id answeredOn;
  pm::setMessageBoxHook([&](const pm::MessageBoxRequest&) {
    answeredOn = std::this_thread::get_id();
    return ULONG{MBID_OK};
  });
  std::atomic<ULONG> answer{0};
  std::thread worker(
      [&] { answer = WinMessageBox(HWND_DESKTOP, NULLHANDLE, "x", "Error", 0, MB_OK | MB_ERROR); });
  while (answer == 0)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  worker.join();
  EXPECT_EQ(answer, MBID_OK);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

// The worker's object window asks a question while the interface is sending to it and waits:
// the box reaches the interface as a message sent to its owner, which the waiting interface
// serves, so neither thread waits for the other forever.
struct AskingWorker {
  HWND objectWindow = NULLHANDLE;
  HWND owner = NULLHANDLE;
};
AskingWorker* asking = nullptr;

MRESULT askingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_USER)
    return MRFROMLONG(WinMessageBox(HWND_DESKTOP, asking->owner, "Loan has changed.", "Kavro", 0,
                                    MB_YESNO | MB_ICONQUESTION | MB_MOVEABLE));
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TEST_F(MessageBoxes, WorkerBoxIsShownWhileTheInterfaceSendsToTheWorker) {
  std::thread::id answeredOn;
  std::string askedFor;
  pm::setMessageBoxHook([&](const pm::MessageBoxRequest& r) {
    answeredOn = std::this_thread::get_id();
    askedFor = r.text;
    return ULONG{MBID_NO};
  });
  WinRegisterClass(hab_, "TESTOWNER", WinDefWindowProc, 0, 0);
  AskingWorker w;
  asking = &w;
  w.owner = WinCreateWindow(HWND_DESKTOP, "TESTOWNER", "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP, 1,
                            nullptr, nullptr);
  std::atomic<bool> ready{false};
  std::thread worker([&] {
    test::QueueScopeOnThread q;
    WinRegisterClass(0, "TESTASKING", askingProc, 0, 0);
    w.objectWindow = WinCreateWindow(HWND_OBJECT, "TESTASKING", "", 0, 0, 0, 0, 0, NULLHANDLE,
                                     HWND_TOP, 1, nullptr, nullptr);
    ready = true;
    QMSG m;
    while (WinGetMsg(0, &m, NULLHANDLE, 0, 0))
      WinDispatchMsg(0, &m);
    WinDestroyWindow(w.objectWindow);
  });
  while (!ready)
    std::this_thread::yield();
  EXPECT_EQ(LONGFROMMR(WinSendMsg(w.objectWindow, WM_USER, nullptr, nullptr)), MBID_NO);
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(askedFor, "Loan has changed.");
  WinPostMsg(w.objectWindow, WM_QUIT, nullptr, nullptr);
  worker.join();
  WinDestroyWindow(w.owner);
  asking = nullptr;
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
