#include "platform/help/help_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/win/accessible_widgets.h"
#include "platform/win/system_language.h"

namespace pm {

namespace {
QString escaped(const std::string& s) {
  return QString::fromStdString(s).toHtmlEscaped();
}

// The help viewer's own texts, as the system's came in each language; mnemonics unique in each.
constexpr SystemText kPreviousText{"&Previous", "&Précédent", "&Zurück"};
constexpr SystemText kForwardText{"&Forward", "&Suivant", "&Vorwärts"};
constexpr SystemText kContentsText{"&Contents", "&Table des matières", "&Inhalt"};
constexpr SystemText kIndexText{"&Index", "&Index", "In&dex"};

QString label(const SystemText& text) {
  return QString::fromUtf8(inSystemLanguage(text));
}

QString heading(const SystemText& text) {
  return label(text).remove(QLatin1Char('&'));
}
}  // namespace

HelpWindow::HelpWindow(const HelpLibrary& library, QString title) : library_(library) {
  setWindowTitle(title);
  setWindowFlags(Qt::Window);
  auto* column = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  back_ = new QPushButton(label(kPreviousText), this);
  forward_ = new QPushButton(label(kForwardText), this);
  auto* contents = new QPushButton(label(kContentsText), this);
  auto* index = new QPushButton(label(kIndexText), this);
  for (QPushButton* b : {back_, forward_, contents, index})
    buttons->addWidget(b);
  buttons->addStretch();
  text_ = new QTextBrowser(this);
  text_->setOpenLinks(false);
  markAsDocument(text_, [t = text_] { return t->toPlainText(); });
  column->addLayout(buttons);
  column->addWidget(text_, 1);
  connect(back_, &QPushButton::clicked, this, [this] { back(); });
  connect(forward_, &QPushButton::clicked, this, [this] { forward(); });
  connect(contents, &QPushButton::clicked, this, [this] { showContents(); });
  connect(index, &QPushButton::clicked, this, [this] { showIndex(); });
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    bool ok = false;
    const uint id = url.path().toUInt(&ok);
    if (url.scheme() == QLatin1String("panel") && ok) showPanel(static_cast<USHORT>(id));
  });
  resize(560, 420);
}

bool HelpWindow::showPanel(USHORT id) {
  if (!library_.panel(id)) return false;
  go({Page::Panel, id});
  return true;
}

void HelpWindow::showContents() {
  go({Page::Contents, 0});
}
void HelpWindow::showIndex() {
  go({Page::Index, 0});
}

void HelpWindow::back() {
  if (at_ == 0) return;
  render(history_[--at_]);
}

void HelpWindow::forward() {
  if (at_ + 1 >= history_.size()) return;
  render(history_[++at_]);
}

USHORT HelpWindow::currentPanel() const {
  return history_.empty() || history_[at_].kind != Page::Panel ? 0 : history_[at_].id;
}

QString HelpWindow::shownText() const {
  return text_->toPlainText();
}

void HelpWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void HelpWindow::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  if (askedFrom_ && askedFrom_->isVisible()) askedFrom_->activateWindow();
}

void HelpWindow::go(Page p) {
  if (!history_.empty()) history_.resize(at_ + 1);
  history_.push_back(p);
  at_ = history_.size() - 1;
  render(p);
}

void HelpWindow::render(const Page& p) {
  if (p.kind == Page::Panel) {
    if (const HelpPanel* panel = library_.panel(p.id)) {
      text_->setHtml(panelHtml(*panel));
      text_->setAccessibleName(QString::fromStdString(panel->title));
    }
  } else {
    text_->setHtml(listHtml(p.kind == Page::Index));
    text_->setAccessibleName(heading(p.kind == Page::Index ? kIndexText : kContentsText));
  }
  back_->setEnabled(at_ > 0);
  forward_->setEnabled(at_ + 1 < history_.size());
  if (QWidget* active = QApplication::activeWindow(); active && active != this) askedFrom_ = active;
  show();
  raise();
  // The window shown takes the keys, so that Escape and the buttons' keys reach it.
  activateWindow();
}

// Paragraphs are separated by blank lines; "- " starts a list item.
QString HelpWindow::panelHtml(const HelpPanel& p) const {
  QString html = QStringLiteral("<h2>") + escaped(p.title);
  if (showIds_) html += QStringLiteral(" (%1)").arg(p.id);
  html += QStringLiteral("</h2>");
  bool inList = false;
  QString paragraph;
  auto flush = [&] {
    if (!paragraph.isEmpty()) html += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
    paragraph.clear();
  };
  for (const QString& line : QString::fromStdString(p.text).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("- "))) {
      flush();
      if (!inList) html += QStringLiteral("<ul>");
      inList = true;
      html += QStringLiteral("<li>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</li>");
      continue;
    }
    if (inList) html += QStringLiteral("</ul>");
    inList = false;
    if (line.trimmed().isEmpty())
      flush();
    else
      paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.toHtmlEscaped();
  }
  if (inList) html += QStringLiteral("</ul>");
  flush();
  return html;
}

QString HelpWindow::listHtml(bool byTitle) const {
  std::vector<const HelpPanel*> panels;
  for (USHORT id : library_.panelIds())
    panels.push_back(library_.panel(id));
  if (byTitle)
    std::stable_sort(panels.begin(), panels.end(),
                     [](const HelpPanel* a, const HelpPanel* b) { return a->title < b->title; });
  QString html = QStringLiteral("<h2>") +
                 heading(byTitle ? kIndexText : kContentsText).toHtmlEscaped() +
                 QStringLiteral("</h2><ul>");
  for (const HelpPanel* p : panels)
    html +=
        QStringLiteral("<li><a href=\"panel:%1\">%2</a></li>").arg(p->id).arg(escaped(p->title));
  return html + QStringLiteral("</ul>");
}

}  // namespace pm
