// dlgview: shows a dialog template of a resource module the way the program will, to check
// that it looks right.
//   dlgview ID                 opens dialog ID in a window
//   dlgview --png FILE ID      renders dialog ID into a PNG picture, without a display
//   dlgview --all DIR          renders every dialog of the module into DIR/dialog_ID.png
//   dlgview --fit              checks every dialog: each text fits its control in the dialog
//                              font, or the text and its control are named; exit 1 then
//   --module NAME              another resource module than KAVROE
// The dialog gets the help instance the program gives its windows (the module's help table 4096
// and the library KAVROE.HLP), so F1 works and assistive technology hears the names that the
// help panels give.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/dos_module.h"
#include "platform/help/help_manager.h"
#include "platform/resource/resource_directory.h"
#include "platform/resource/resource_types.h"
#include "platform/win/dialog.h"
#include "platform/win/pm_queue.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"

namespace {

struct Options {
  std::string module = "KAVROE";
  std::string png;
  std::string allDir;
  bool fit = false;
  long id = -1;
};

int usage() {
  std::fprintf(stderr,
               "usage: dlgview [--module NAME] ID\n"
               "       dlgview [--module NAME] --png FILE ID\n"
               "       dlgview [--module NAME] --all DIR\n"
               "       dlgview [--module NAME] --fit\n");
  return 2;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--module" && hasValue) {
      o.module = argv[++i];
    } else if (a == "--png" && hasValue) {
      o.png = argv[++i];
    } else if (a == "--all" && hasValue) {
      o.allDir = argv[++i];
    } else if (a == "--fit") {
      o.fit = true;
    } else {
      char* end = nullptr;
      o.id = std::strtol(a.c_str(), &end, 10);
      if (!end || *end || o.id < 0 || o.id > 65535) return false;
    }
  }
  if (o.fit) return o.id < 0 && o.png.empty() && o.allDir.empty();
  return o.allDir.empty() ? o.id >= 0 : o.id < 0 && o.png.empty();
}

std::vector<USHORT> dialogIds(HMODULE module) {
  std::vector<USHORT> ids;
  const ResourceDirectory* d = moduleResourceDirectory(module);
  for (ULONG i = 0; d && i < d->count; ++i)
    if (d->entries[i].type == RT_DIALOG) ids.push_back(d->entries[i].id);
  return ids;
}

constexpr USHORT kHelpTable = 4096;

HWND createHelp(HAB hab, HMODULE module) {
  static char library[] = "KAVROE.HLP";
  static char title[] = "Help";
  HELPINIT init{};
  init.cb = sizeof init;
  init.phtHelpTable = PMHELPTABLEFROMID(kHelpTable);
  init.hmodHelpTableModule = module;
  init.pszHelpWindowTitle = title;
  init.pszHelpLibraryName = library;
  return WinCreateHelpInstance(hab, &init);
}

bool render(HMODULE module, USHORT id, const std::string& file) {
  const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module, id, nullptr);
  if (!dlg) {
    std::fprintf(stderr, "dlgview: dialog %u cannot be loaded\n", id);
    return false;
  }
  WinShowWindow(dlg, TRUE);
  QWidget* w = pm::qtPeerOf(dlg)->widget();
  QApplication::processEvents();
  const bool saved = w->grab().save(QString::fromStdString(file), "PNG");
  WinDestroyWindow(dlg);
  if (!saved) std::fprintf(stderr, "dlgview: cannot write %s\n", file.c_str());
  return saved;
}

// The text a control shows, without the marks of its mnemonic.
QString shownText(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// What a label shows: a rich text (its mnemonic underlined) read as plain text.
QString shownText(const QLabel* label) {
  if (label->textFormat() != Qt::RichText) return label->text();
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// Pixels the text of a control needs beyond its own room, 0 when it fits. Buttons leave a
// little frame on each side; radio buttons and check boxes need their indicator too, which
// their size hint counts; a word-wrapped text must fit in the height, a single line in the width.
int overflow(QWidget* w) {
  const QFontMetrics fm(w->font());
  constexpr int kButtonFrame = 4;
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QRect room = label->contentsRect();
    const QString text = shownText(label);
    if (text.isEmpty()) return 0;
    if (label->wordWrap()) {
      const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
      return std::max({0, need.height() - room.height(), need.width() - room.width()});
    }
    return std::max(0, fm.horizontalAdvance(text) - room.width());
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    const QString title = shownText(box->title());
    if (title.isEmpty()) return 0;
    return std::max(0, fm.horizontalAdvance(title) + 2 * fm.averageCharWidth() - box->width());
  }
  if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
    return std::max(0, w->sizeHint().width() - w->width());
  if (auto* push = qobject_cast<QPushButton*>(w)) {
    const QString text = shownText(push->text());
    if (text.isEmpty()) return 0;
    return std::max(0, fm.horizontalAdvance(text) + 2 * kButtonFrame - push->width());
  }
  return 0;
}

// Where a label draws its text, in its parent's coordinates; empty for other controls.
QRect labelTextRect(QWidget* w) {
  auto* label = qobject_cast<QLabel*>(w);
  if (!label || label->text().isEmpty() || label->wordWrap()) return {};
  const QFontMetrics fm(label->font());
  const QSize size(fm.horizontalAdvance(shownText(label)), fm.height());
  const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                                           label->contentsRect());
  return inside.translated(label->pos());
}

// A control drawn over the text of a label hides it: another label's box, a frame or a group
// box does not, since they are drawn around or behind it.
QWidget* coveringSibling(QWidget* w, const QList<QWidget*>& controls) {
  const QRect text = labelTextRect(w);
  if (text.isEmpty()) return nullptr;
  for (QWidget* other : controls) {
    if (other == w || other->parentWidget() != w->parentWidget() || !other->isVisible()) continue;
    if (qobject_cast<QLabel*>(other) || qobject_cast<QGroupBox*>(other)) continue;
    if (other->metaObject() == &QFrame::staticMetaObject) continue;
    // A control reaching into the text's line by a dialog unit, a pixel or two, already cuts the
    // descenders (g, p, y) or sits on the baseline.
    if (text.intersects(other->geometry())) return other;
  }
  return nullptr;
}

QString textOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return shownText(label);
  if (auto* box = qobject_cast<QGroupBox*>(w)) return shownText(box->title());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return shownText(button->text());
  return {};
}

// A line of dashes is the fraction bar of a worksheet, drawn as wide as it goes and cut there.
bool isRule(const QString& text) {
  return !text.isEmpty() && text.count(QLatin1Char('-')) == text.size();
}

// Every text of every dialog in its rectangle; the ones that do not fit are listed. A pixel is
// allowed for the rounding of text measured at fractional positions.
int checkFit(HMODULE module, const std::string& moduleName) {
  int misfits = 0;
  for (USHORT id : dialogIds(module)) {
    const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module, id, nullptr);
    if (!dlg) {
      std::fprintf(stderr, "dlgview: dialog %u cannot be loaded\n", id);
      return 1;
    }
    WinShowWindow(dlg, TRUE);
    QApplication::processEvents();
    const QList<QWidget*> controls = pm::qtPeerOf(dlg)->widget()->findChildren<QWidget*>();
    for (QWidget* w : controls) {
      if (!w->isVisible()) continue;
      if (QWidget* cover = coveringSibling(w, controls); cover && !isRule(textOf(w))) {
        std::printf("%s dialog %u: \"%s\" is partly hidden under a %s at %d,%d\n",
                    moduleName.c_str(), id, textOf(w).toUtf8().constData(),
                    cover->metaObject()->className(), cover->x(), cover->y());
        ++misfits;
      }
      constexpr int kRounding = 1;
      if (const int over = overflow(w); over > kRounding && !isRule(textOf(w))) {
        std::printf("%s dialog %u: \"%s\" needs %d more pixels than its %dx%d\n",
                    moduleName.c_str(), id, textOf(w).toUtf8().constData(), over, w->width(),
                    w->height());
        ++misfits;
      }
    }
    WinDestroyWindow(dlg);
  }
  return misfits == 0 ? 0 : 1;
}

int show(HAB hab, HMODULE module, USHORT id) {
  const HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, nullptr, module, id, nullptr);
  if (!dlg) {
    std::fprintf(stderr, "dlgview: dialog %u cannot be loaded\n", id);
    return 1;
  }
  const HWND help = createHelp(hab, module);
  if (help) WinAssociateHelpInstance(help, dlg);
  WinProcessDlg(dlg);
  WinDestroyWindow(dlg);
  if (help) WinDestroyHelpInstance(help);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return usage();
  if (!o.png.empty() || !o.allDir.empty() || o.fit) qputenv("QT_QPA_PLATFORM", "offscreen");
  const HAB hab = WinInitialize(0);
  const HMQ hmq = WinCreateMsgQueue(hab, 0);
  HMODULE module = NULLHANDLE;
  char failed[100] = {};
  if (const APIRET rc = DosLoadModule(failed, sizeof failed, o.module.c_str(), &module)) {
    std::fprintf(stderr, "dlgview: resource module %s cannot be loaded (rc %u, %s)\n",
                 o.module.c_str(), rc, failed);
    return 1;
  }
  int status = 0;
  if (o.fit) {
    status = checkFit(module, o.module);
  } else if (!o.allDir.empty()) {
    QDir().mkpath(QString::fromStdString(o.allDir));
    for (USHORT id : dialogIds(module))
      if (!render(module, id, o.allDir + "/dialog_" + std::to_string(id) + ".png")) status = 1;
  } else if (!o.png.empty()) {
    status = render(module, static_cast<USHORT>(o.id), o.png) ? 0 : 1;
  } else {
    status = show(hab, module, static_cast<USHORT>(o.id));
  }
  DosFreeModule(module);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return status;
}
