#include "platform/win/dialog_state.h"

#include <map>
#include <mutex>

#include "platform/win/dialog.h"
#include "platform/win/focus.h"
#include "platform/win/pm_window.h"
#include "platform/win/win_styles.h"
#include "platform/win/window.h"

namespace pm {

namespace {

struct DialogState {
  bool modal = false;
  bool dismissed = false;
  ULONG result = DID_ERROR;
  HWND initialFocus = NULLHANDLE;
  HWND focusBefore = NULLHANDLE;
};

std::mutex dialogsMutex;
std::map<HWND, DialogState> dialogs;

template <typename F>
auto withState(HWND dlg, F f) -> decltype(f(std::declval<DialogState&>())) {
  std::lock_guard lock(dialogsMutex);
  auto it = dialogs.find(dlg);
  if (it == dialogs.end()) return {};
  return f(it->second);
}

}  // namespace

void registerDialog(HWND dlg, HWND focusBefore) {
  std::lock_guard lock(dialogsMutex);
  // A dialog procedure may end its dialog without the default procedure hearing WM_DESTROY.
  std::erase_if(dialogs, [](const auto& d) { return !findWindow(d.first); });
  dialogs[dlg] = {};
  dialogs[dlg].focusBefore = focusBefore;
}

void forgetDialog(HWND dlg) {
  std::lock_guard lock(dialogsMutex);
  dialogs.erase(dlg);
}

bool isDialog(HWND dlg) {
  std::lock_guard lock(dialogsMutex);
  return dialogs.count(dlg) != 0 && findWindow(dlg) != nullptr;
}

void setModal(HWND dlg, bool modal) {
  withState(dlg, [&](DialogState& s) {
    s.modal = modal;
    if (modal) s.dismissed = false;
    return true;
  });
}

bool isModal(HWND dlg) {
  return withState(dlg, [](DialogState& s) { return s.modal; });
}

bool dismiss(HWND dlg, ULONG result) {
  return withState(dlg, [&](DialogState& s) {
    s.dismissed = true;
    s.result = result;
    return true;
  });
}

bool isDismissed(HWND dlg) {
  if (!findWindow(dlg)) return true;
  return withState(dlg, [](DialogState& s) { return s.dismissed; });
}

ULONG dismissResult(HWND dlg) {
  std::lock_guard lock(dialogsMutex);
  auto it = dialogs.find(dlg);
  return it != dialogs.end() && it->second.dismissed ? it->second.result : DID_ERROR;
}

void setInitialFocus(HWND dlg, HWND control) {
  withState(dlg, [&](DialogState& s) {
    s.initialFocus = control;
    return true;
  });
}

void returnToOwner(HWND owner, HWND focusBefore, HWND leaving) {
  const HWND top = topLevelOf(owner);
  if (top && top != leaving && findWindow(top))
    WinSetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE);
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  const bool focusWentWithIt = focus == NULLHANDLE || (leaving && isAncestorOrSelf(leaving, focus));
  if (focusWentWithIt && focusBefore && findWindow(focusBefore) &&
      !(leaving && isAncestorOrSelf(leaving, focusBefore))) {
    WinSetFocus(HWND_DESKTOP, focusBefore);
    return;
  }
  // Activation is the desktop's to carry out; the widget of the focus window is the one the
  // window gives the keys to when it is activated.
  if (auto w = findWindow(focus))
    if (auto* p = w->peer()) p->focusGained();
}

HWND focusBeforeDialog(HWND dlg) {
  const HWND before = withState(dlg, [](DialogState& s) { return s.focusBefore; });
  if (before && findWindow(before) && !isAncestorOrSelf(dlg, before)) return before;
  return WinQueryFocus(HWND_DESKTOP);
}

void focusInitially(HWND dlg) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (focus && isAncestorOrSelf(dlg, focus)) return;
  const HWND initial = withState(dlg, [](DialogState& s) { return s.initialFocus; });
  if (initial && findWindow(initial)) WinSetFocus(HWND_DESKTOP, initial);
}

std::vector<HWND> navigableControls(HWND dlg) {
  std::vector<HWND> out;
  auto d = findWindow(dlg);
  if (!d) return out;
  for (HWND c : d->children()) {
    auto w = findWindow(c);
    if (!w) continue;
    const ULONG s = w->style();
    if ((s & WS_VISIBLE) && !(s & WS_DISABLED)) out.push_back(c);
  }
  return out;
}

HWND firstTabStop(HWND dlg) {
  for (HWND c : navigableControls(dlg))
    if (auto w = findWindow(c); w && (w->style() & WS_TABSTOP)) return c;
  return NULLHANDLE;
}

HWND topLevelOf(HWND hwnd) {
  HWND last = NULLHANDLE;
  for (auto w = findWindow(hwnd); w; w = findWindow(w->parent()))
    last = w->hwnd;
  return last;
}

}  // namespace pm
