#include "platform/win/dialog.h"

#include <QFontMetrics>
#include <map>
#include <mutex>

#include "platform/resource/resource_access.h"
#include "platform/win/accessible_widgets.h"
#include "platform/win/control_support.h"
#include "platform/win/dialog_state.h"
#include "platform/win/font_mapping.h"
#include "platform/win/frame_window.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/presentation_params.h"
#include "platform/win/system_classes.h"

namespace pm {

namespace {

DialogUnits unitsOf(const QFont& font) {
  const QFontMetrics fm(font);
  return {std::max(1, fm.averageCharWidth()), std::max(1, fm.height())};
}

QFont dialogFont(const DialogTemplate& t, HWND parent) {
  if (!t.presentation.font.empty()) return fontFromNameSize(t.presentation.font);
  if (QWidget* p = parentWidgetFor(parent)) return p->font();
  return fontFromNameSize("10.Helv");
}

void applyPresentation(HWND hwnd, const PresentationParams& p) {
  if (!p.font.empty())
    WinSetPresParam(hwnd, PP_FONTNAMESIZE, static_cast<ULONG>(p.font.size() + 1),
                    const_cast<char*>(p.font.c_str()));
  ULONG rgb;
  if (p.foreground) {
    rgb = *p.foreground;
    WinSetPresParam(hwnd, PP_FOREGROUNDCOLOR, sizeof rgb, &rgb);
  }
  if (p.background) {
    rgb = *p.background;
    WinSetPresParam(hwnd, PP_BACKGROUNDCOLOR, sizeof rgb, &rgb);
  }
}

bool createControls(HWND frame, const DialogTemplate& t, const DialogUnits& du) {
  std::vector<HWND> windows;
  for (const DialogControl& c : t.controls) {
    const HWND h = WinCreateWindow(frame, classNameForNumber(static_cast<USHORT>(c.windowClass)),
                                   c.text.c_str(), c.style, du.x(c.x), du.y(c.y), du.x(c.cx),
                                   du.y(c.cy), frame, HWND_BOTTOM, c.id, nullptr, nullptr);
    if (!h) return false;
    applyPresentation(h, c.presentation);
    windows.push_back(h);
  }
  nameTemplateControls(frame, t, windows);
  return true;
}

}  // namespace

}  // namespace pm

HWND WinLoadDlg(HWND parent, HWND owner, PFNWP dlgProc, HMODULE module, ULONG id,
                PVOID createParams) {
  DialogTemplate t;
  if (loadDialogTemplate(module, static_cast<USHORT>(id), t) != NO_ERROR) {
    pm::recordError(SEVERITY_ERROR, PMERR_RESOURCE_NOT_FOUND, "The dialog template is missing.");
    return NULLHANDLE;
  }
  if (parent == NULLHANDLE) parent = HWND_DESKTOP;
  const HWND focusBefore = WinQueryFocus(HWND_DESKTOP);
  const QFont font = pm::dialogFont(t, parent);
  const pm::DialogUnits du = pm::unitsOf(font);
  const HWND frame =
      WinCreateWindow(parent, WC_FRAME, t.text.c_str(), t.style & ~WS_VISIBLE, du.x(t.x), du.y(t.y),
                      du.x(t.cx), du.y(t.cy), owner, HWND_TOP, id, nullptr, nullptr);
  if (!frame) return NULLHANDLE;
  if (auto* peer = pm::qtPeerOf(frame)) peer->widget()->setFont(font);
  if (parent == HWND_DESKTOP) pm::makeTopLevel(frame, true);
  pm::applyPresentation(frame, t.presentation);
  pm::registerDialog(frame, focusBefore);
  WinSubclassWindow(frame, dlgProc ? dlgProc : WinDefDlgProc);
  if (!pm::createControls(frame, t, du)) {
    WinDestroyWindow(frame);
    return NULLHANDLE;
  }
  const HWND first = pm::firstTabStop(frame);
  if (!WinSendMsg(frame, WM_INITDLG, MPFROMHWND(first), createParams))
    pm::setInitialFocus(frame, first);
  if (t.style & WS_VISIBLE) WinShowWindow(frame, TRUE);
  return frame;
}

ULONG WinProcessDlg(HWND dlg) {
  if (!pm::isDialog(dlg)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window is not a dialog.");
    return DID_ERROR;
  }
  const HWND owner = pm::topLevelOf(WinQueryWindow(dlg, QW_OWNER));
  const bool disableOwner = owner && owner != dlg && WinIsWindowEnabled(owner);
  const HWND focusBefore = pm::focusBeforeDialog(dlg);
  if (disableOwner) WinEnableWindow(owner, FALSE);
  pm::setModal(dlg, true);
  // The owner is disabled and the keys are the dialog's: it becomes the active window, which the
  // desktop does not do by itself for a window merely shown.
  WinSetWindowPos(dlg, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
  pm::focusInitially(dlg);
  QMSG q;
  const HAB hab = WinInitialize(0);
  while (!pm::isDismissed(dlg)) {
    if (!WinGetMsg(hab, &q, NULLHANDLE, 0, 0)) {
      // The quit belongs to the loop outside; leave it for that loop.
      WinPostMsg(NULLHANDLE, WM_QUIT, q.mp1, q.mp2);
      break;
    }
    WinDispatchMsg(hab, &q);
  }
  pm::setModal(dlg, false);
  if (disableOwner) WinEnableWindow(owner, TRUE);
  pm::returnToOwner(owner, focusBefore, dlg);
  return pm::dismissResult(dlg);
}

BOOL WinDismissDlg(HWND dlg, ULONG result) {
  if (!pm::dismiss(dlg, result)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND, "The window is not a dialog.");
    return FALSE;
  }
  WinShowWindow(dlg, FALSE);
  // Wakes the modal loop, which may be waiting for a message.
  WinPostMsg(NULLHANDLE, WM_NULL, nullptr, nullptr);
  return TRUE;
}

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP dlgProc, HMODULE module, ULONG id,
                PVOID createParams) {
  const HWND dlg = WinLoadDlg(parent, owner, dlgProc, module, id, createParams);
  if (!dlg) return DID_ERROR;
  const ULONG result = WinProcessDlg(dlg);
  WinDestroyWindow(dlg);
  return result;
}
