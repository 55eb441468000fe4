#include "file_dialog_answer.h"

#include <QLineEdit>
#include <QTest>

namespace test {

bool answerFileDialog(QFileDialog& dialog, const std::optional<std::string>& file) {
  // The desktop activates the dialog in its own time, and its name field takes the focus then;
  // the answer is given in that state every time, not in the one the scheduler happened to leave.
  (void)QTest::qWaitForWindowActive(&dialog);
  if (!file) {
    dialog.reject();
    return !dialog.isVisible();
  }
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name) return false;
  name->setFocus();
  // QFileDialog::selectFile leaves a name field that has the focus as it is, so the full name is
  // typed into the field, as the user may (its folder need not exist).
  name->setText(QString::fromStdString(*file));
  static_cast<QDialog&>(dialog).accept();
  return !dialog.isVisible();
}

}  // namespace test
