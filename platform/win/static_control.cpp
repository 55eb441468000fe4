#include "platform/win/static_control.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "platform/win/accessible_widgets.h"
#include "platform/win/control_support.h"
#include "platform/win/pm_window.h"
#include "platform/win/win_styles.h"

namespace pm {

namespace {

Qt::Alignment alignmentOf(ULONG style) {
  Qt::Alignment a = Qt::AlignLeft;
  if (style & DT_CENTER) a = Qt::AlignHCenter;
  if (style & DT_RIGHT) a = Qt::AlignRight;
  if (style & DT_VCENTER)
    a |= Qt::AlignVCenter;
  else if (style & DT_BOTTOM)
    a |= Qt::AlignBottom;
  else
    a |= Qt::AlignTop;
  return a;
}

class StaticPeer : public QtPeer {
 public:
  StaticPeer(HWND hwnd, QWidget* w, ULONG style) : QtPeer(hwnd, w), style_(style) {
    w->setFocusPolicy(Qt::NoFocus);
  }
  void textChanged(const std::string& t) override {
    show(t);
    labelTextChanged(hwnd());
  }
  void show(const std::string& t) {
    if (auto* box = dynamic_cast<QGroupBox*>(widget())) box->setTitle(qtMnemonicText(t));
    auto* label = dynamic_cast<QLabel*>(widget());
    if (!label) return;
    QString text = QString::fromStdString(t);
    const qsizetype mark = text.indexOf(QLatin1Char('~'));
    if (!(style_ & DT_MNEMONIC) || mark < 0 || mark + 1 >= text.size()) {
      if (style_ & DT_MNEMONIC) text.remove(QLatin1Char('~'));
      label->setTextFormat(Qt::PlainText);
      label->setText(text);
      return;
    }
    // The mnemonic is drawn underlined, as on buttons; Qt's own "&" would make it a shortcut.
    label->setTextFormat(Qt::RichText);
    label->setText(text.left(mark).toHtmlEscaped() + QStringLiteral("<u>") +
                   text.mid(mark + 1, 1).toHtmlEscaped() + QStringLiteral("</u>") +
                   text.mid(mark + 2).remove(QLatin1Char('~')).toHtmlEscaped());
  }

 private:
  ULONG style_;
};

QWidget* makeStatic(ULONG style, QWidget* parent) {
  switch (style & 0xff) {
    case SS_GROUPBOX:
      return new QGroupBox(parent);
    case SS_FGNDFRAME:
    case SS_BKGNDFRAME:
    case SS_HALFTONEFRAME: {
      auto* f = new QFrame(parent);
      f->setFrameStyle(QFrame::Box | QFrame::Plain);
      return f;
    }
    case SS_FGNDRECT:
    case SS_BKGNDRECT:
    case SS_HALFTONERECT: {
      auto* f = new QFrame(parent);
      f->setAutoFillBackground(true);
      QPalette p = f->palette();
      const auto role = (style & 0xff) == SS_FGNDRECT    ? QPalette::WindowText
                        : (style & 0xff) == SS_BKGNDRECT ? QPalette::Window
                                                         : QPalette::Mid;
      p.setColor(QPalette::Window, p.color(role));
      f->setPalette(p);
      return f;
    }
    default: {
      auto* label = new QLabel(parent);
      label->setAlignment(alignmentOf(style));
      label->setWordWrap(style & DT_WORDBREAK);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
  }
}

}  // namespace

MRESULT staticProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    auto w = findWindow(hwnd);
    auto peer = std::make_unique<StaticPeer>(
        hwnd, makeStatic(w->style(), parentWidgetFor(w->parent())), w->style());
    peer->show(w->text());
    if ((w->style() & 0xff) == SS_GROUPBOX) peer->widget()->lower();
    w->setPeer(std::move(peer));
    return nullptr;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
