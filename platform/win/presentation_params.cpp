#include "platform/win/presentation_params.h"

#include <QApplication>
#include <QPalette>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/font_mapping.h"
#include "platform/win/owner_thread.h"
#include "platform/win/pm_errors.h"
#include "platform/win/qt_peer.h"

namespace pm {

bool colorOfIndex(LONG index, ULONG* rgb) {
  static constexpr ULONG kTable[] = {0xffffff, 0x0000ff, 0xff0000, 0xff00ff, 0x00ff00, 0x00ffff,
                                     0xffff00, 0x000000, 0x808080, 0x000080, 0x800000, 0x800080,
                                     0x008000, 0x008080, 0x808000, 0xcccccc};
  if (index == CLR_WHITE) {
    *rgb = 0xffffff;
  } else if (index == CLR_BLACK) {
    *rgb = 0x000000;
  } else if (index == SYSCLR_BUTTONMIDDLE) {
    *rgb = QApplication::palette().color(QPalette::Button).rgb() & 0xffffff;
  } else if (index >= 0 && index <= CLR_PALEGRAY) {
    *rgb = kTable[index];
  } else {
    return false;
  }
  return true;
}

namespace {
void setColor(QWidget* w, bool foreground, ULONG rgb) {
  QPalette p = w->palette();
  const QColor c(QRgb(0xff000000 | rgb));
  if (foreground) {
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
  } else {
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}
}  // namespace

}  // namespace pm

BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG size, PVOID value) {
  auto w = pm::findWindow(hwnd);
  if (w && w->queue->owner() != std::this_thread::get_id()) {
    BOOL r = FALSE;
    pm::runOnOwnerThread(hwnd, [&] { r = WinSetPresParam(hwnd, id, size, value); });
    return r;
  }
  auto* peer = pm::qtPeerOf(hwnd);
  if (!peer) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_HWND,
                    "The window does not exist or has no widget.");
    return FALSE;
  }
  if (!value || size == 0) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "The parameter has no value.");
    return FALSE;
  }
  ULONG rgb = 0;
  switch (id) {
    case PP_FONTNAMESIZE:
      peer->widget()->setFont(pm::fontFromNameSize(std::string(
          static_cast<const char*>(value), strnlen(static_cast<const char*>(value), size))));
      return TRUE;
    case PP_FOREGROUNDCOLOR:
    case PP_BACKGROUNDCOLOR:
      if (size < sizeof(ULONG)) break;
      std::memcpy(&rgb, value, sizeof rgb);
      pm::setColor(peer->widget(), id == PP_FOREGROUNDCOLOR, rgb & 0xffffff);
      return TRUE;
    case PP_FOREGROUNDCOLORINDEX:
    case PP_BACKGROUNDCOLORINDEX: {
      LONG index;
      if (size < sizeof index) break;
      std::memcpy(&index, value, sizeof index);
      if (!pm::colorOfIndex(index, &rgb)) break;
      pm::setColor(peer->widget(), id == PP_FOREGROUNDCOLORINDEX, rgb);
      return TRUE;
    }
    default:
      break;
  }
  pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Unknown presentation parameter.");
  return FALSE;
}

namespace pm {

BOOL applyPresParams(HWND hwnd, const void* presParams) {
  constexpr ULONG kHead = 2 * sizeof(ULONG);
  const auto* bytes = static_cast<const BYTE*>(presParams);
  ULONG total = 0;
  std::memcpy(&total, bytes, sizeof total);
  bytes += sizeof total;
  ULONG at = 0;
  while (total - at >= kHead) {
    ULONG head[2];  // id, size of the value
    std::memcpy(head, bytes + at, kHead);
    if (head[1] > total - at - kHead) break;
    std::vector<BYTE> value(bytes + at + kHead, bytes + at + kHead + head[1]);
    if (!WinSetPresParam(hwnd, head[0], head[1], value.data())) return FALSE;
    at += kHead + head[1];
  }
  if (at == total) return TRUE;
  recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER,
              "A presentation parameter runs past the end of its block.");
  return FALSE;
}

}  // namespace pm
