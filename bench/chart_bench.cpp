// The chart control with the largest loan (weekly over 99 years and 11 months, 5,213 payments,
// 101 calendar years): a solve hands it the whole data set, and it must be drawn again within
// 50 ms; a cursor move redraws the same picture with the cursor elsewhere. The chart is shown, so
// the event loop lays it out and paints it as it does on the screen; a grab paints it once more
// into an image.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include "bench/bench_page.h"
#include "platform/win/chart.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "tools/chartview/sample_charts.h"
#include "ui/chart_data.h"

namespace {

// The notebook page's size in the main window.
constexpr LONG kPageWidth = 760;
constexpr LONG kPageHeight = 460;

struct View {
  HWND chart;
  CHARTDATA largest;
  Loan largestLoan;
};

// The English module's texts, as the chart page loads them.
ChartWords englishWords() {
  ChartWords w;
  w.originalName = "Original loan";
  w.plannedName = "Planned repayment";
  w.interestName = "Interest";
  w.principalName = "Principal";
  w.dateTitle = "Year";
  w.balanceTitle = "Balance";
  w.yearTitle = "Paid per year";
  w.description =
      "The balance of the original loan and of the planned repayment after each of "
      "the %s payments from %s to %s, and the interest and principal of the planned "
      "repayment in each calendar year from %s to %s.";
  w.tableNote = "The Schedule page shows the same figures as a table.";
  return w;
}

View& view() {
  static View v = [] {
    View made{};
    const HWND page = makeBenchPage(kPageWidth, kPageHeight);
    made.chart = WinCreateWindow(page, WC_CHART, "Loan chart", WS_VISIBLE, 0, 0, kPageWidth,
                                 kPageHeight, page, HWND_TOP, 5, nullptr, nullptr);
    made.largestLoan = largestChartLoan();
    made.largest = *chartDataOf(made.largestLoan);
    QApplication::processEvents();
    return made;
  }();
  return v;
}

// Counts the paints of the chart's plot, so that a benchmark knows the event loop drew it.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

PaintCounter& counterOn(const View& v) {
  static PaintCounter* counter = [&] {
    auto* c = new PaintCounter;
    auto* view = static_cast<QAbstractScrollArea*>(pm::qtPeerOf(v.chart)->widget());
    view->viewport()->installEventFilter(c);
    return c;
  }();
  return *counter;
}

// What the user waits for: the event loop lays the chart out and paints it until it stands
// still (a scene's change reaches the view's paint through a few posted events).
bool paintedByEventLoop(const View& v) {
  PaintCounter& c = counterOn(v);
  const int before = c.paints;
  for (int round = 0, quiet = 0; round < 10 && (c.paints == before || quiet < 2); ++round) {
    const int now = c.paints;
    QApplication::processEvents();
    quiet = c.paints == now ? quiet + 1 : 0;
  }
  return c.paints > before;
}

QImage grabbed(const View& v) {
  return pm::qtPeerOf(v.chart)->widget()->grab().toImage();
}

// What a solve costs the chart: the data handed over, laid out and painted on the screen.
void BM_ChartSetLargestLoanAndRepaint(benchmark::State& state) {
  View& v = view();
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<CHARTDATA>(v.largest);
    state.ResumeTiming();
    WinSendMsg(v.chart, CHM_SETDATA, data.release(), nullptr);
    if (!paintedByEventLoop(v)) state.SkipWithError("the chart was not painted");
  }
}
BENCHMARK(BM_ChartSetLargestLoanAndRepaint)->Unit(benchmark::kMillisecond);

// The same, then painted once more into an image.
void BM_ChartSetLargestLoanAndGrab(benchmark::State& state) {
  View& v = view();
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<CHARTDATA>(v.largest);
    state.ResumeTiming();
    WinSendMsg(v.chart, CHM_SETDATA, data.release(), nullptr);
    QApplication::processEvents();
    benchmark::DoNotOptimize(grabbed(v));
  }
}
BENCHMARK(BM_ChartSetLargestLoanAndGrab)->Unit(benchmark::kMillisecond);

// What the chart page does when the loan changed: its data made from the loan's schedules, handed
// to the chart, laid out and painted.
void BM_ChartPageShowsLargestLoan(benchmark::State& state) {
  View& v = view();
  const ChartWords words = englishWords();
  for (auto _ : state) {
    WinSendMsg(v.chart, CHM_SETDATA, MakeChartData(v.largestLoan, words).release(), nullptr);
    if (!paintedByEventLoop(v)) state.SkipWithError("the chart was not painted");
  }
}
BENCHMARK(BM_ChartPageShowsLargestLoan)->Unit(benchmark::kMillisecond);

// The page's part of it: the data made from the schedules' lines.
void BM_ChartPageDataOfLargestLoan(benchmark::State& state) {
  View& v = view();
  const ChartWords words = englishWords();
  for (auto _ : state)
    benchmark::DoNotOptimize(MakeChartData(v.largestLoan, words));
}
BENCHMARK(BM_ChartPageDataOfLargestLoan)->Unit(benchmark::kMillisecond);

// The copy of the page's data that the benchmark above leaves out.
void BM_ChartCopyLargestData(benchmark::State& state) {
  View& v = view();
  for (auto _ : state)
    benchmark::DoNotOptimize(std::make_unique<CHARTDATA>(v.largest));
}
BENCHMARK(BM_ChartCopyLargestData)->Unit(benchmark::kMillisecond);

// One paint of the whole chart into an image.
void BM_ChartGrabLargestLoan(benchmark::State& state) {
  View& v = view();
  WinSendMsg(v.chart, CHM_SETDATA, new CHARTDATA(v.largest), nullptr);
  QApplication::processEvents();
  for (auto _ : state)
    benchmark::DoNotOptimize(grabbed(v));
}
BENCHMARK(BM_ChartGrabLargestLoan)->Unit(benchmark::kMillisecond);

void BM_ChartMoveCursorAndRepaint(benchmark::State& state) {
  View& v = view();
  WinSendMsg(v.chart, CHM_SETDATA, new CHARTDATA(v.largest), nullptr);
  QApplication::processEvents();
  ULONG at = 0;
  for (auto _ : state) {
    at = (at + 97) % static_cast<ULONG>(v.largest.points.size());
    WinSendMsg(v.chart, CHM_SETCURSOR, MPFROMLONG(at), nullptr);
    if (!paintedByEventLoop(v)) state.SkipWithError("the chart was not painted");
  }
}
BENCHMARK(BM_ChartMoveCursorAndRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
