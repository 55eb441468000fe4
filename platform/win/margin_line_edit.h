// The line edit of an entry field. Its margin is a thin line along the field's edge under the
// text, not the style's frame: that frame and its padding take three or four of the rows a field
// of the usual template height has, and would cut the descenders of its text.
#pragma once

#include <QLineEdit>

namespace pm {

class MarginLineEdit : public QLineEdit {
 public:
  explicit MarginLineEdit(QWidget* parent);
  void setMargin(bool margin);
};

}  // namespace pm
