// Turning the suite's constant texts into QStrings.
#pragma once

#include <QString>

#include <string_view>

namespace strings {

// A constant Latin-1 text as a QString.
QString fromView(std::string_view text);

} // namespace strings
