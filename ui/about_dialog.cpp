#include "ui/about_dialog.h"

#include "platform/gpi/gpi.h"
#include "platform/resource/resource_access.h"
#include "platform/win/dialog.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/system_values.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"

namespace {

// The dialog's own: there is one About dialog at a time, modal.
HBITMAP lettering = NULLHANDLE;

void centreOnScreen(HWND dlg) {
  SWP swp{};
  WinQueryWindowPos(dlg, &swp);
  const LONG x = (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - swp.cx) / 2;
  const LONG y = (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - swp.cy) / 2;
  WinSetWindowPos(dlg, HWND_TOP, x, y, 0, 0, SWP_MOVE);
}

// The lettering fills the frame control inside its one-pixel border.
void loadLettering(HWND dlg, AppContext& ctx) {
  SWP frame{};
  WinQueryWindowPos(WinWindowFromID(dlg, IDC_ABOUT_BITMAP_FRAME), &frame);
  const HPS ps = WinGetPS(dlg);
  lettering = GpiLoadBitmap(ps, ctx.resourceModule, BMP_LOGO, frame.cx - 2, frame.cy - 2);
  WinReleasePS(ps);
}

void initialise(HWND dlg, AppContext* ctx) {
  WinSetWindowPtr(dlg, 0, ctx);
  centreOnScreen(dlg);
  if (!ctx) return;
  char version[81] = {};
  WinLoadString(ctx->anchorBlock, ctx->resourceModule, IDS_VERSION, sizeof version, version);
  WinSetDlgItemText(dlg, IDC_ABOUT_VERSION, version);
  loadLettering(dlg, *ctx);
}

void drawLettering(HWND dlg) {
  if (!lettering) return;
  SWP frame{};
  WinQueryWindowPos(WinWindowFromID(dlg, IDC_ABOUT_BITMAP_FRAME), &frame);
  const POINTL at{frame.x + 1, frame.y + 1};
  const HPS ps = WinGetPS(dlg);
  WinDrawBitmap(ps, lettering, nullptr, &at, 0, 0, DBM_IMAGEATTRS);
  WinReleasePS(ps);
}

void releaseLettering() {
  if (!lettering) return;
  GpiDeleteBitmap(lettering);
  lettering = NULLHANDLE;
}

}  // namespace

HBITMAP AboutLettering() {
  return lettering;
}

MRESULT AboutDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd, static_cast<AppContext*>(mp2));
      return MRFROMLONG(FALSE);
    case WM_PAINT: {
      const MRESULT painted = WinDefDlgProc(hwnd, msg, mp1, mp2);
      drawLettering(hwnd);
      return painted;
    }
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK_BUTTON) {
        WinDismissDlg(hwnd, DID_OK_BUTTON);
        return nullptr;
      }
      break;
    case WM_DESTROY:
      releaseLettering();
      break;
    default:
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
