// A file dialog answered as its user does: with the dialog active and the focus in its name field.
#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

namespace test {

// Chooses `file` (a full name) in the dialog, or cancels it for none; false when the dialog
// would not end with that answer.
bool answerFileDialog(QFileDialog& dialog, const std::optional<std::string>& file);

}  // namespace test
