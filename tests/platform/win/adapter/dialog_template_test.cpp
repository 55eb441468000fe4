#include <QComboBox>
#include <QFontMetrics>
#include <algorithm>
#include <string>

#include "platform/dos/dos_module.h"
#include "platform/resource/resource_access.h"
#include "platform/resource/resource_directory.h"
#include "platform/win/dialog.h"
#include "platform/win/font_mapping.h"
#include "platform/win/pm_errors.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"
#include "platform/win/window.h"
#include "qt_fixture.h"

namespace {

class DialogTemplates : public test::WindowFixture {};

std::vector<USHORT> dialogIds(HMODULE module) {
  std::vector<USHORT> ids;
  const ResourceDirectory* d = moduleResourceDirectory(module);
  for (ULONG i = 0; d && i < d->count; ++i)
    if (d->entries[i].type == RT_DIALOG) ids.push_back(d->entries[i].id);
  return ids;
}

TEST_F(DialogTemplates, EveryTemplateLoadsWithEachControlAsWritten) {
  const auto ids = dialogIds(module());
  ASSERT_GE(ids.size(), 12u);
  for (USHORT id : ids) {
    DialogTemplate t;
    ASSERT_EQ(loadDialogTemplate(module(), id, t), NO_ERROR) << "dialog " << id;
    const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module(), id, nullptr);
    ASSERT_NE(dlg, NULLHANDLE) << "dialog " << id;
    const QFontMetrics fm(pm::fontFromNameSize(t.presentation.font));
    const pm::DialogUnits du{fm.averageCharWidth(), fm.height()};
    auto frame = pm::findWindow(dlg);
    EXPECT_EQ(frame->geometry().cx, du.x(t.cx)) << "dialog " << id;
    EXPECT_EQ(frame->geometry().cy, du.y(t.cy)) << "dialog " << id;
    const auto children = frame->children();
    ASSERT_EQ(children.size(), t.controls.size()) << "dialog " << id;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const DialogControl& c = t.controls[i];
      auto w = pm::findWindow(children[i]);
      const std::string where = "dialog " + std::to_string(id) + " control " + std::to_string(i);
      EXPECT_EQ(w->windowClass->name, pm::classNameForNumber(static_cast<USHORT>(c.windowClass)))
          << where;
      EXPECT_EQ(w->id(), c.id) << where;
      EXPECT_EQ(w->style(), c.style) << where;
      EXPECT_EQ(w->text(), c.text) << where;
      const auto g = w->geometry();
      EXPECT_EQ(g.x, du.x(c.x)) << where;
      EXPECT_EQ(g.y, du.y(c.y)) << where;
      EXPECT_EQ(g.cx, du.x(c.cx)) << where;
      EXPECT_EQ(g.cy, du.y(c.cy)) << where;
      // The template's lower-left origin becomes Qt's upper-left one.
      QWidget* widget = test::widgetOf(children[i]);
      ASSERT_NE(widget, nullptr) << where;
      EXPECT_EQ(widget->y(), frame->geometry().cy - (g.y + g.cy)) << where;
      EXPECT_EQ(widget->x(), g.x) << where;
      EXPECT_EQ(widget->isVisibleTo(test::widgetOf(dlg)), static_cast<bool>(c.style & WS_VISIBLE))
          << where;
    }
    WinDestroyWindow(dlg);
  }
}

// A drop-down list's rectangle holds its field and the list that drops from it: only the field
// shows, at the top of the rectangle, and the list shows the items that fit below it.
TEST_F(DialogTemplates, DropDownListsShowTheirFieldAtTheTopOfTheirRectangle) {
  const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module(), 500, nullptr);
  ASSERT_NE(dlg, NULLHANDLE);
  const auto frame = pm::findWindow(dlg);
  int combos = 0;
  for (const HWND child : frame->children()) {
    auto w = pm::findWindow(child);
    if (w->windowClass->name != WC_COMBOBOX) continue;
    ++combos;
    const auto g = w->geometry();
    auto* combo = qobject_cast<QComboBox*>(test::widgetOf(child));
    ASSERT_NE(combo, nullptr);
    const std::string where = "combo box " + std::to_string(w->id());
    EXPECT_EQ(combo->y(), frame->geometry().cy - (g.y + g.cy)) << where;
    EXPECT_EQ(combo->height(), std::min<int>(g.cy, combo->sizeHint().height())) << where;
    EXPECT_LT(combo->height(), g.cy) << where;
    EXPECT_GE(combo->maxVisibleItems(), 1) << where;
    EXPECT_LE(combo->maxVisibleItems() * combo->fontMetrics().height(), g.cy - combo->height())
        << where;
  }
  EXPECT_EQ(combos, 8);
  WinDestroyWindow(dlg);
}

TEST_F(DialogTemplates, MissingTemplateFailsWithAnError) {
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module(), 4242, nullptr), NULLHANDLE);
  EXPECT_NE(WinGetLastError(hab_), 0u);
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, NULLHANDLE, nullptr, module(), 4242, nullptr), DID_ERROR);
}

constexpr ULONG UM_DRIVE = WM_USER + 77;

// Dismisses itself with the id of the button it is told to press, from inside the modal loop.
MRESULT pressOkProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    EXPECT_EQ(LONGFROMMP(mp2), 7u) << "the creation parameter reaches WM_INITDLG";
    WinPostMsg(hwnd, UM_DRIVE, nullptr, nullptr);
    return MRFROMLONG(FALSE);
  }
  if (msg == UM_DRIVE) {
    WinSendDlgItemMsg(hwnd, 205, 0x0120 /* BM_CLICK */, nullptr, nullptr);
    return nullptr;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(DialogTemplates, ModalDialogEndsWithTheCommandThatDismissedIt) {
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, NULLHANDLE, pressOkProc, module(), 1000, MPFROMLONG(7)), 205u);
}

}  // namespace
