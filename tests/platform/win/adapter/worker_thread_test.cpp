#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <atomic>
#include <thread>

#include "platform/win/container.h"
#include "platform/win/entry_field.h"
#include "platform/win/presentation_params.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "qt_fixture.h"

namespace {

// The worker thread writes into windows of the user-interface thread while that thread waits
// in its message loop, or in a loop of Qt's own such as a modal dialog's.
class WorkerToInterface : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    WinRegisterClass(hab_, "TESTMAIN", WinDefWindowProc, 0, 4);
    client = WinCreateWindow(HWND_DESKTOP, "TESTMAIN", "", WS_VISIBLE, 0, 0, 400, 300, NULLHANDLE,
                             HWND_TOP, 1, nullptr, nullptr);
    line = WinCreateWindow(client, WC_ENTRYFIELD, "", WS_VISIBLE | ES_CENTER | ES_READONLY, 0, 280,
                           400, 20, client, HWND_TOP, 2, nullptr, nullptr);
    cnr = WinCreateWindow(client, WC_CONTAINER, "", WS_VISIBLE | CCS_MULTIPLESEL, 0, 0, 400, 280,
                          client, HWND_TOP, 5, nullptr, nullptr);
  }
  void TearDown() override {
    WinDestroyWindow(client);
    WindowFixture::TearDown();
  }
  // What the worker does for one task: progress text, colour, records; then it says it is done.
  void workerTask(std::atomic<bool>& done, std::atomic<int>& failures) {
    test::QueueScopeOnThread q;
    if (!WinSetDlgItemText(client, 2, "Computing Schedule...")) ++failures;
    LONG red = CLR_RED;
    if (!WinSetPresParam(line, PP_FOREGROUNDCOLORINDEX, sizeof red, &red)) ++failures;
    auto* r = static_cast<PMINIRECORDCORE>(
        WinSendMsg(cnr, CM_ALLOCRECORD, MPFROMLONG(16), MPFROMSHORT(10)));
    RECORDINSERT ri{sizeof ri, recordOrder(CMA_END), nullptr, TRUE, CMA_TOP, 10};
    if (!r || LONGFROMMR(WinSendMsg(cnr, CM_INSERTRECORD, r, &ri)) != 10) ++failures;
    char text[40];
    WinQueryDlgItemText(client, 2, sizeof text, text);
    if (std::string(text) != "Computing Schedule...") ++failures;
    if (!WinEnableWindow(cnr, FALSE)) ++failures;
    done = true;
    WinPostMsg(client, WM_USER + 3, nullptr, nullptr);
  }
  HWND client = NULLHANDLE, line = NULLHANDLE, cnr = NULLHANDLE;
};

TEST_F(WorkerToInterface, SendsAreServedWhileTheInterfaceWaitsForMessages) {
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::thread worker([&] { workerTask(done, failures); });
  QMSG q;
  while (!done && WinGetMsg(hab_, &q, NULLHANDLE, 0, 0))
    WinDispatchMsg(hab_, &q);
  worker.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(qobject_cast<QLineEdit*>(test::widgetOf(line))->text(), "Computing Schedule...");
  EXPECT_FALSE(test::widgetOf(cnr)->isEnabled());
  CNRINFO info{};
  WinSendMsg(cnr, CM_QUERYCNRINFO, &info, MPFROMSHORT(sizeof info));
  EXPECT_EQ(info.cRecords, 10u);
}

TEST_F(WorkerToInterface, SendsAreServedInsideALoopOfQtsOwn) {
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  QEventLoop modal;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (done) modal.quit();
  });
  watch.start(5);
  std::thread worker([&] { workerTask(done, failures); });
  modal.exec();
  worker.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(qobject_cast<QLineEdit*>(test::widgetOf(line))->text(), "Computing Schedule...");
}

}  // namespace
