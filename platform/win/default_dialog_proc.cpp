// The keyboard of a dialog: keys the focused control leaves alone come up the owner chain to
// here. Tab and back-tab walk the WS_TABSTOP controls, arrows walk a WS_GROUP group, Enter
// presses the default button, Escape cancels, F1 asks for help and "~" mnemonics press or focus
// their control.

#include <algorithm>

#include "platform/win/button.h"
#include "platform/win/control_support.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_state.h"
#include "platform/win/focus.h"
#include "platform/win/frame_window.h"
#include "platform/win/help_hooks.h"
#include "platform/win/pm_keyboard.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_classes.h"
#include "platform/win/win_styles.h"

namespace pm {

namespace {

// The direct child of the dialog that holds the focus.
HWND focusedControl(HWND dlg) {
  HWND h = WinQueryFocus(HWND_DESKTOP);
  while (h) {
    const HWND parent = WinQueryWindow(h, QW_PARENT);
    if (parent == dlg) return h;
    if (parent == HWND_DESKTOP || parent == HWND_OBJECT) return NULLHANDLE;
    h = parent;
  }
  return NULLHANDLE;
}

bool hasStyle(HWND h, ULONG bits) {
  return styleOf(h) & bits;
}

bool isClass(HWND h, const char* name) {
  auto w = findWindow(h);
  return w && w->windowClass->name == name;
}

bool isPushButton(HWND h) {
  return isClass(h, WC_BUTTON) && (styleOf(h) & BS_PRIMARYSTYLES) == BS_PUSHBUTTON;
}

bool tab(HWND dlg, bool forward) {
  std::vector<HWND> stops;
  for (HWND c : navigableControls(dlg))
    if (hasStyle(c, WS_TABSTOP)) stops.push_back(c);
  if (stops.empty()) return false;
  const HWND current = focusedControl(dlg);
  auto it = std::find(stops.begin(), stops.end(), current);
  std::size_t next;
  if (it == stops.end())
    next = forward ? 0 : stops.size() - 1;
  else {
    const std::size_t at = static_cast<std::size_t>(it - stops.begin());
    next = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
  }
  WinSetFocus(HWND_DESKTOP, stops[next]);
  return true;
}

// The controls of the group the control belongs to that the arrows can reach.
std::vector<HWND> groupAround(HWND dlg, HWND control) {
  if (!control || WinQueryWindow(control, QW_PARENT) != dlg) return {};
  std::vector<HWND> group;
  for (HWND c : groupMembersOf(control))
    if (hasStyle(c, WS_VISIBLE) && !hasStyle(c, WS_DISABLED) && !isClass(c, WC_STATIC))
      group.push_back(c);
  return group;
}

bool arrow(HWND dlg, bool forward) {
  const HWND current = focusedControl(dlg);
  const auto group = groupAround(dlg, current);
  auto it = std::find(group.begin(), group.end(), current);
  if (group.size() < 2 || it == group.end()) return false;
  const std::size_t at = static_cast<std::size_t>(it - group.begin());
  const HWND next =
      group[forward ? (at + 1) % group.size() : (at + group.size() - 1) % group.size()];
  WinSetFocus(HWND_DESKTOP, next);
  if (isClass(next, WC_BUTTON) && (styleOf(next) & BS_PRIMARYSTYLES) == BS_AUTORADIOBUTTON)
    WinSendMsg(next, BM_CLICK, nullptr, nullptr);
  return true;
}

bool enter(HWND dlg) {
  const HWND current = focusedControl(dlg);
  if (current && isPushButton(current)) {
    WinSendMsg(current, BM_CLICK, nullptr, nullptr);
    return true;
  }
  for (HWND c : navigableControls(dlg))
    if (isDefaultButton(c)) {
      WinSendMsg(c, BM_CLICK, nullptr, nullptr);
      return true;
    }
  return false;
}

bool mnemonic(HWND dlg, char key) {
  const auto controls = navigableControls(dlg);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const HWND c = controls[i];
    auto w = findWindow(c);
    if (mnemonicOf(w->text()) != key) continue;
    if (isClass(c, WC_BUTTON)) {
      WinSetFocus(HWND_DESKTOP, c);
      WinSendMsg(c, BM_CLICK, nullptr, nullptr);
      return true;
    }
    // A label's mnemonic focuses the control it names, the next one that takes the focus.
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      if (hasStyle(controls[j], WS_TABSTOP)) {
        WinSetFocus(HWND_DESKTOP, controls[j]);
        return true;
      }
  }
  return false;
}

bool onChar(HWND dlg, MPARAM mp1, MPARAM mp2) {
  const USHORT fs = CHARMSG_FS(mp1);
  if (fs & KC_KEYUP) return false;
  if (fs & KC_VIRTUALKEY) {
    const bool plain = !(fs & (KC_ALT | KC_CTRL));
    switch (CHARMSG_VKEY(mp2)) {
      case VK_TAB:
        return plain && tab(dlg, !(fs & KC_SHIFT));
      case VK_BACKTAB:
        return plain && tab(dlg, false);
      case VK_UP:
      case VK_LEFT:
        return plain && arrow(dlg, false);
      case VK_DOWN:
      case VK_RIGHT:
        return plain && arrow(dlg, true);
      case VK_NEWLINE:
      case VK_ENTER:
        return plain && enter(dlg);
      case VK_ESC:
        WinPostMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        return true;
      case VK_F1: {
        const HWND focus = focusedControl(dlg);
        WinSendMsg(dlg, WM_HELP, MPFROMSHORT(focus ? WinQueryWindowUShortId(focus) : 0),
                   MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return true;
      }
      default:
        break;
    }
  }
  if (fs & KC_CHAR) {
    const USHORT ch = CHARMSG_CHR(mp2);
    // Without Alt a letter is the focused field's, unless the focus is on a button.
    const HWND current = focusedControl(dlg);
    const bool letterIsMnemonic = (fs & KC_ALT) || !current || isClass(current, WC_BUTTON);
    if (ch < 128 && letterIsMnemonic) return mnemonic(dlg, static_cast<char>(std::tolower(ch)));
  }
  return false;
}

}  // namespace

}  // namespace pm

MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      return MRFROMLONG(FALSE);
    case WM_CHAR:
      if (pm::onChar(hwnd, mp1, mp2)) return MRFROMLONG(TRUE);
      return pm::frameProc(hwnd, msg, mp1, mp2);
    case WM_COMMAND:
      // Only a modal dialog ends on a command; a notebook page just ignores it.
      if (pm::isModal(hwnd)) WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE:
      WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return nullptr;
    case WM_DESTROY:
      pm::forgetDialog(hwnd);
      return pm::frameProc(hwnd, msg, mp1, mp2);
    case WM_HELP:
      // The help tables name the dialog and its controls; a dialog without help goes on up.
      if (pm::showHelpFor(hwnd, SHORT1FROMMP(mp1))) return nullptr;
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default:
      return pm::frameProc(hwnd, msg, mp1, mp2);
  }
}
