#include "platform/win/font_mapping.h"

#include <QFontDatabase>
#include <QStringList>

namespace pm {

namespace {
QString familyFor(const QString& face) {
  const QString f = face.toLower();
  if (f.startsWith(QLatin1String("courier")) || f.contains(QLatin1String("mono")))
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  if (f.startsWith(QLatin1String("tms rmn")) || f.startsWith(QLatin1String("times")))
    return QStringLiteral("serif");
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
}  // namespace

QFont fontFromNameSize(const std::string& nameSize) {
  const QString text = QString::fromStdString(nameSize);
  const auto dot = text.indexOf(QLatin1Char('.'));
  bool ok = false;
  const int points = dot > 0 ? text.left(dot).toInt(&ok) : 0;
  QString face = dot > 0 ? text.mid(dot + 1) : text;
  QFont font;
  const bool bold = face.contains(QLatin1String(" Bold"), Qt::CaseInsensitive);
  const bool italic = face.contains(QLatin1String(" Italic"), Qt::CaseInsensitive);
  face.remove(QLatin1String(" Bold"), Qt::CaseInsensitive);
  face.remove(QLatin1String(" Italic"), Qt::CaseInsensitive);
  font.setFamily(familyFor(face.trimmed()));
  if (face.trimmed().toLower().startsWith(QLatin1String("courier")))
    font.setStyleHint(QFont::Monospace);
  else
    font.setStyleHint(QFont::SansSerif);
  font.setPointSize(ok && points > 0 ? points : 10);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace pm
