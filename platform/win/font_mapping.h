// OS/2 font names as the desktop's fonts: "Helv" is the sans-serif family, "Courier" a
// monospaced one; "10.Helv Bold" is 10 points, bold.
#pragma once

#include <QFont>
#include <string>

namespace pm {

// Falls back to the sans-serif family at 10 points for a text it cannot read.
QFont fontFromNameSize(const std::string& nameSize);

}  // namespace pm
