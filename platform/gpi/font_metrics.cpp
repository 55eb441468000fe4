#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cstring>

#include "platform/gpi/gpi.h"
#include "platform/win/paint_session.h"
#include "platform/win/pm_errors.h"

namespace {
void copyName(CHAR (&to)[32], const QString& name) {
  const QByteArray bytes = name.toLatin1();
  const auto n = std::min<qsizetype>(bytes.size(), 31);
  std::memcpy(to, bytes.constData(), static_cast<std::size_t>(n));
  to[n] = '\0';
}
}  // namespace

BOOL GpiQueryFontMetrics(HPS hps, LONG size, FONTMETRICS* out) {
  auto ps = pm::findPresentationSpace(hps);
  if (!ps || !out || size <= 0) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Invalid presentation space.");
    return FALSE;
  }
  const QFontMetrics fm(ps->font);
  FONTMETRICS m{};
  copyName(m.szFamilyname, QFontInfo(ps->font).family());
  copyName(m.szFacename, QFontInfo(ps->font).family());
  // The em height is the height less the internal leading (the space for accents), as OS/2
  // counts it; ascent and descent give the whole height.
  m.lMaxAscender = fm.ascent();
  m.lMaxDescender = fm.descent();
  m.lMaxBaselineExt = fm.height();
  m.lInternalLeading = std::max(0, fm.height() - QFontInfo(ps->font).pixelSize());
  m.lEmHeight = fm.height() - m.lInternalLeading;
  m.lExternalLeading = fm.leading();
  m.lXHeight = fm.xHeight();
  m.lAveCharWidth = fm.averageCharWidth();
  m.lMaxCharInc = fm.maxWidth();
  std::memcpy(out, &m, std::min<std::size_t>(static_cast<std::size_t>(size), sizeof m));
  return TRUE;
}
