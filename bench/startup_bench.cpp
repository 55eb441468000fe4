// Start-up of the window program to its first painted main window, against a bare Qt Widgets
// window of the same size holding a tab widget of twelve pages with the same controls, in one
// run. Target: the program within twice the bare window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "platform/dos/dos_module.h"
#include "platform/resource/dialog_template.h"
#include "platform/resource/resource_access.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/win_styles.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/program.h"
#include "ui/program_windows.h"

namespace {

constexpr ULONG UM_BENCH_SENTINEL = WM_USER + 0x0ffc;

// Notices the first paint of any widget of one window, or of any window at all.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* window = nullptr) : window_(window) {
    qApp->installEventFilter(this);
  }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted() const { return painted_; }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !painted_ && (!window_ || w->window() == window_)) {
        painted_ = true;
        // Wakes a loop that waits for the program's messages.
        WinPostMsg(NULLHANDLE, UM_BENCH_SENTINEL, nullptr, nullptr);
      }
    }
    return false;
  }

 private:
  QWidget* window_;
  bool painted_ = false;
};

void startProgramToFirstPaint(benchmark::State& state) {
  const char* argv[] = {"kavro"};
  for (auto _ : state) {
    // The program's windows are the only ones; its frame paints as soon as it is shown.
    PaintWatch watch;
    auto program = std::make_unique<Program>(1, argv);
    if (!program->start()) {
      state.SkipWithError("kavro did not start");
      return;
    }
    AppContext& ctx = program->context();
    QMSG q;
    WinPostMsg(NULLHANDLE, UM_BENCH_SENTINEL, nullptr, nullptr);
    // Up to the window's first paint with the interface enabled for the user.
    while (!watch.painted() || !WinIsWindowEnabled(ctx.windows->notebook)) {
      if (!WinGetMsg(program->anchorBlock(), &q, NULLHANDLE, 0, 0)) break;
      if (q.msg != UM_BENCH_SENTINEL) WinDispatchMsg(program->anchorBlock(), &q);
    }
    state.PauseTiming();
    WinSendMsg(ctx.windows->clientWindow, WM_CLOSE, nullptr, nullptr);
    program->run();
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(startProgramToFirstPaint)->Unit(benchmark::kMillisecond);

// The controls of the program's pages, as the bare window makes them.
struct PageControls {
  std::vector<ControlClass> controls;
  bool schedule = false;
  bool cover = false;
};

std::vector<PageControls> programPages() {
  HMODULE module = NULLHANDLE;
  char failed[100] = {};
  DosLoadModule(failed, sizeof failed, "KAVROE", &module);
  const USHORT dialogs[kPageCount] = {
      0,         DLG_CALCULATOR, DLG_SETTINGS,      0,
      0,         DLG_QUALIFY,    DLG_VULNERABILITY, 0,
      DLG_FILES, DLG_PRINTER,    DLG_FORMAT,        DLG_PRINTER_SETUP};
  std::vector<PageControls> pages(kPageCount);
  for (ULONG i = 0; i < kPageCount; ++i) {
    pages[i].schedule = i == PAGE_SCHEDULE;
    pages[i].cover = !dialogs[i] && !pages[i].schedule;
    DialogTemplate t;
    if (dialogs[i] && loadDialogTemplate(module, dialogs[i], t) == NO_ERROR)
      for (const auto& c : t.controls)
        pages[i].controls.push_back(c.windowClass);
  }
  DosFreeModule(module);
  return pages;
}

QWidget* bareControl(ControlClass c, QWidget* parent) {
  switch (c) {
    case ControlClass::Button:
      return new QPushButton(QStringLiteral("Button"), parent);
    case ControlClass::EntryField:
      return new QLineEdit(parent);
    case ControlClass::ComboBox:
      return new QComboBox(parent);
    case ControlClass::ListBox:
      return new QListWidget(parent);
    case ControlClass::SpinButton:
      return new QSpinBox(parent);
    case ControlClass::ScrollBar:
      return new QScrollBar(parent);
    default:
      return new QLabel(QStringLiteral("Label"), parent);
  }
}

QWidget* barePage(const PageControls& p) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  if (p.schedule) {
    auto* table = new QTableWidget(0, 7, page);
    column->addWidget(table);
  } else if (p.cover) {
    column->addWidget(new QLabel(QStringLiteral("Cover"), page));
  }
  for (ControlClass c : p.controls)
    column->addWidget(bareControl(c, page));
  return page;
}

void bareWindowToFirstPaint(benchmark::State& state) {
  const std::vector<PageControls> pages = programPages();
  // The program's window size, measured once.
  QSize size(640, 480);
  {
    const char* argv[] = {"kavro"};
    Program program(1, argv);
    if (program.start()) size = pm::qtPeerOf(program.frame())->widget()->size();
    WinSendMsg(program.context().windows->clientWindow, WM_CLOSE, nullptr, nullptr);
    program.run();
  }
  for (auto _ : state) {
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    auto* bar = new QMenuBar(window.get());
    bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
    bar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    column->setMenuBar(bar);
    column->addWidget(new QLineEdit(window.get()));
    auto* tabs = new QTabWidget(window.get());
    for (const auto& p : pages)
      tabs->addTab(barePage(p), QStringLiteral("Page"));
    column->addWidget(tabs);
    window->resize(size);
    PaintWatch watch(window.get());
    window->show();
    while (!watch.painted())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(bareWindowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString profile = QDir::temp().filePath(QStringLiteral("kavro-startup-bench"));
  QDir().mkpath(profile);
  qputenv("XDG_CONFIG_HOME", profile.toLocal8Bit());
  pm::setMessageBoxHook([](const pm::MessageBoxRequest&) { return ULONG{MBID_OK}; });
  // The application object and the thread's queue stand for the whole run, as in the program.
  const HAB hab = WinInitialize(0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  WinTerminate(hab);
  QDir(profile).removeRecursively();
  return 0;
}
