#include "platform/win/margin_line_edit.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace pm {

namespace {

constexpr const char* kHasMargin = "pmHasMargin";

// The field's panel: its base colour and, for a field with a margin, the line along its edge.
// The text is drawn over both, and the whole height of the field is the text's.
class MarginStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_PanelLineEdit) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
    if (widget && widget->property(kHasMargin).toBool()) {
      painter->setPen(option->palette.color(QPalette::Window).darker(140));
      painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }
  }
};

}  // namespace

MarginLineEdit::MarginLineEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  auto* style = new MarginStyle;
  style->setParent(this);
  setStyle(style);
}

void MarginLineEdit::setMargin(bool margin) {
  setProperty(kHasMargin, margin);
  // Room beside the text for the line; none above or below, where the font's own leading and
  // descent are.
  const int side = margin ? 1 : 0;
  setTextMargins(side, 0, side, 0);
  update();
}

}  // namespace pm
