#include <QImage>
#include <QPainter>

#include "platform/gpi/gpi.h"
#include "platform/resource/resource_access.h"
#include "platform/win/generation_table.h"
#include "platform/win/paint_session.h"
#include "platform/win/pm_errors.h"

namespace {

struct Bitmap {
  QImage image;
  USHORT bitCount;
};

pm::GenerationTable<Bitmap>& bitmaps() {
  // Never destroyed: what is left in it at exit must not be torn down after the widget library.
  static auto* table = new pm::GenerationTable<Bitmap>;
  return *table;
}

std::shared_ptr<Bitmap> bitmapOrError(HBITMAP hbm) {
  auto b = bitmaps().find(hbm);
  if (!b) pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Invalid bitmap handle.");
  return b;
}

// The rectangle in the image of a lower-left-origin rectangle of the bitmap.
QRect imageRect(const QImage& image, LONG left, LONG bottom, LONG right, LONG top) {
  return QRect(left, image.height() - top, right - left, top - bottom);
}

}  // namespace

HBITMAP GpiLoadBitmap(HPS, HMODULE module, ULONG id, LONG cx, LONG cy) {
  BitmapResource resource;
  if (const APIRET rc = loadBitmapResource(module, static_cast<USHORT>(id), resource)) {
    pm::recordError(SEVERITY_ERROR, PMERR_BASE_ERROR, "The bitmap cannot be loaded.", &rc);
    return NULLHANDLE;
  }
  QImage image;
  if (!image.loadFromData(resource.bytes.data(), static_cast<int>(resource.bytes.size()), "BMP")) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER,
                    "The bitmap's picture cannot be read.");
    return NULLHANDLE;
  }
  if (cx > 0 && cy > 0)
    image = image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return bitmaps().insert(std::make_shared<Bitmap>(Bitmap{std::move(image), resource.bitCount}));
}

BOOL GpiQueryBitmapParameters(HBITMAP hbm, BITMAPINFOHEADER* header) {
  auto b = bitmapOrError(hbm);
  if (!b || !header) return FALSE;
  *header = {sizeof(BITMAPINFOHEADER), static_cast<USHORT>(b->image.width()),
             static_cast<USHORT>(b->image.height()), 1, b->bitCount};
  return TRUE;
}

BOOL GpiDeleteBitmap(HBITMAP hbm) {
  if (!bitmaps().erase(hbm)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Invalid bitmap handle.");
    return FALSE;
  }
  return TRUE;
}

BOOL WinDrawBitmap(HPS hps, HBITMAP hbm, const RECTL* source, const POINTL* at, LONG, LONG, ULONG) {
  auto ps = pm::findPresentationSpace(hps);
  auto b = bitmapOrError(hbm);
  if (!ps || !b || !at) return FALSE;
  const QImage& image = b->image;
  const QRect from =
      source ? imageRect(image, source->xLeft, source->yBottom, source->xRight, source->yTop)
             : image.rect();
  if (ps->painter)
    ps->painter->drawImage(QPoint(at->x, ps->height() - at->y - from.height()), image, from);
  return TRUE;
}

LONG GpiWCBitBlt(HPS hps, HBITMAP hbm, LONG count, const POINTL* p, LONG rop, ULONG) {
  auto ps = pm::findPresentationSpace(hps);
  auto b = bitmapOrError(hbm);
  if (!ps || !b || !p || count != 4 || rop != ROP_SRCCOPY) {
    if (ps && b)
      pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER,
                      "Only a copy of four points is drawn.");
    return GPI_ERROR;
  }
  const QRect target = ps->toQt({p[0].x, p[0].y, p[1].x, p[1].y});
  const QRect from = imageRect(b->image, p[2].x, p[2].y, p[3].x, p[3].y);
  if (ps->painter) ps->painter->drawImage(target, b->image, from);
  return GPI_OK;
}
