// The main window at any size: a grown window leaves every page at the top left of its notebook
// area, and a page larger than its area scrolls, so that no field is ever out of reach. ctest
// runs the suite on the default screen, on a screen of 480 x 320 (ShortScreen), on one of
// 1920 x 1080 and at twice the scale.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPoint>
#include <QRegion>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/notebook.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/system_values.h"
#include "program_fixture.h"
#include "qt_fixture.h"
#include "ui/internal_messages.h"
#include "ui/page_index.h"

namespace {

const ULONG kDialogPages[] = {PAGE_CALCULATOR, PAGE_SETTINGS, PAGE_QUALIFY, PAGE_VULNERABILITY,
                              PAGE_FILES,      PAGE_PRINTER,  PAGE_FORMAT,  PAGE_PRINTER_SETUP};

// The controls of a page window: the widgets of its child windows.
std::vector<QWidget*> controlsOf(QWidget* page) {
  std::vector<QWidget*> controls;
  for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->property(pm::kHwndProperty).toUInt() != 0 && !w->isHidden()) controls.push_back(w);
  return controls;
}

bool wholeInView(const QWidget* w) {
  return w->isVisible() && w->visibleRegion().boundingRect() == w->rect();
}

// The scroll area a page window is shown in, when the notebook gives it one.
QAbstractScrollArea* scrollAreaOf(QWidget* page) {
  QWidget* viewport = page->parentWidget();
  return qobject_cast<QAbstractScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
}

// In view as far as the page's view allows: a field larger than the view fills it.
bool inView(const QWidget* field, QSize view) {
  const QSize shown = field->isVisible() ? field->visibleRegion().boundingRect().size() : QSize();
  return shown.width() >= std::min(field->width(), view.width()) &&
         shown.height() >= std::min(field->height(), view.height());
}

std::vector<std::pair<int, int>> pairsOf(const std::vector<QPoint>& points) {
  std::vector<std::pair<int, int>> pairs;
  for (const QPoint& p : points)
    pairs.emplace_back(p.x(), p.y());
  return pairs;
}

class AnySizeWindow : public test::ProgramTest {
 protected:
  // Sized as a user drags it (or the desktop maximises it), from the screen's top left.
  void sizeFrame(LONG cx, LONG cy) {
    const LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    WinSetWindowPos(frame(), HWND_TOP, 0, screenY - cy, cx, cy, SWP_SIZE | SWP_MOVE);
    dispatchPosted();
  }
  QWidget* notebook() { return test::widgetOf(ctx().windows->notebook); }
  // The top left of the notebook's page area, in the notebook's widget.
  QPoint pageAreaTopLeft() {
    RECTL r{};
    WinQueryWindowRect(ctx().windows->notebook, &r);
    const LONG height = r.yTop;
    WinSendMsg(ctx().windows->notebook, BKM_CALCPAGERECT, &r, MPFROMSHORT(TRUE));
    return {static_cast<int>(r.xLeft), static_cast<int>(height - r.yTop)};
  }
  QSize pageAreaSize() {
    RECTL r{};
    WinQueryWindowRect(ctx().windows->notebook, &r);
    WinSendMsg(ctx().windows->notebook, BKM_CALCPAGERECT, &r, MPFROMSHORT(TRUE));
    return {static_cast<int>(r.xRight - r.xLeft), static_cast<int>(r.yTop - r.yBottom)};
  }
  // Where each control of the page on top stands from the page area's top left, the page
  // scrolled back to its own top left.
  std::vector<QPoint> offsetsOn(ULONG index) {
    std::vector<QPoint> offsets;
    QWidget* pageWidget = test::widgetOf(page(index));
    const QAbstractScrollArea* area = scrollAreaOf(pageWidget);
    const QPoint scrolled =
        area ? QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value())
             : QPoint();
    for (QWidget* c : controlsOf(pageWidget))
      offsets.push_back(c->mapTo(notebook(), QPoint(0, 0)) - pageAreaTopLeft() + scrolled);
    return offsets;
  }
  // Tab from field to field round the page on top: each one the focus reaches is in view whole.
  std::vector<std::string> fieldsOutOfView(ULONG index, const std::string& at) {
    std::vector<std::string> problems;
    QWidget* pageWidget = test::widgetOf(page(index));
    const std::size_t stops = controlsOf(pageWidget).size() + 1;
    const QAbstractScrollArea* area = scrollAreaOf(pageWidget);
    const QSize view = area ? area->viewport()->size() : pageWidget->size();
    for (std::size_t i = 0; i < stops; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus) break;
      if (pageWidget->isAncestorOf(focus) && !inView(focus, view))
        problems.push_back(at + ", page " + std::to_string(index) + ": field at " +
                           std::to_string(focus->mapTo(pageWidget, QPoint(0, 0)).x()) + "," +
                           std::to_string(focus->mapTo(pageWidget, QPoint(0, 0)).y()) +
                           " out of view (" + std::to_string(focus->width()) + " x " +
                           std::to_string(focus->height()) + " in a view of " +
                           std::to_string(view.width()) + " x " + std::to_string(view.height()) +
                           ", shown " +
                           std::to_string(focus->visibleRegion().boundingRect().width()) + " x " +
                           std::to_string(focus->visibleRegion().boundingRect().height()) + ")");
      QTest::keyClick(focus, Qt::Key_Tab);
      dispatchPosted();
    }
    return problems;
  }
  // Every control, a text as much as a field, can be scrolled into view: none lies outside
  // the page, and the page's bars reach all of it.
  std::vector<std::string> controlsOutOfReach(ULONG index, const std::string& at) {
    std::vector<std::string> problems;
    QWidget* pageWidget = test::widgetOf(page(index));
    const QAbstractScrollArea* area = scrollAreaOf(pageWidget);
    const QSize view =
        area ? area->viewport()->size() : pageWidget->visibleRegion().boundingRect().size();
    const int across = area ? area->horizontalScrollBar()->maximum() : 0;
    const int down = area ? area->verticalScrollBar()->maximum() : 0;
    const QRect reach(QPoint(0, 0), QSize(view.width() + across, view.height() + down));
    for (QWidget* c : controlsOf(pageWidget)) {
      const QRect r(c->mapTo(pageWidget, QPoint(0, 0)), c->size());
      if (!pageWidget->rect().contains(r) || !reach.contains(r))
        problems.push_back(at + ", page " + std::to_string(index) + ": control at " +
                           std::to_string(r.x()) + "," + std::to_string(r.y()) + " out of reach");
    }
    return problems;
  }
};

TEST_F(AnySizeWindow, PagesStayAtTheTopLeftAndEveryFieldCanBeReached) {
  ASSERT_TRUE(startReady());
  SWP start{};
  WinQueryWindowPos(frame(), &start);
  const LONG screenX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  std::map<ULONG, std::vector<QPoint>> atDefault;
  for (ULONG index : kDialogPages) {
    turnToWithoutDispatch(index);
    atDefault[index] = offsetsOn(index);
    dispatchPosted();
  }
  struct Size {
    const char* name;
    LONG cx, cy;
  };
  const Size sizes[] = {
      {"maximised", screenX, screenY},
      {"480 x 320", 480, 320},
      {"the default size", start.cx, start.cy},
  };
  std::vector<std::string> problems;
  for (const Size& size : sizes) {
    sizeFrame(size.cx, size.cy);
    for (ULONG index : kDialogPages) {
      // Before the focus goes into the page, which scrolls to the field it lands on.
      turnToWithoutDispatch(index);
      EXPECT_EQ(pairsOf(offsetsOn(index)), pairsOf(atDefault[index]))
          << size.name << ", page " << index << ": the controls keep their place from the top left";
      for (const std::string& p : controlsOutOfReach(index, size.name))
        problems.push_back(p);
      // A page its area has room for shows whole, without bars.
      const QWidget* shown = test::widgetOf(page(index));
      const QSize room = pageAreaSize();
      if (shown->width() <= room.width() && shown->height() <= room.height()) {
        EXPECT_TRUE(wholeInView(shown)) << size.name << ", page " << index << " shows whole";
      }
      dispatchPosted();
      WinPostMsg(page(index), UM_ACTIVATE, nullptr, nullptr);
      dispatchPosted();
      for (const std::string& p : fieldsOutOfView(index, size.name))
        problems.push_back(p);
    }
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
  ASSERT_TRUE(closeAndRunToEnd());
}

}  // namespace
