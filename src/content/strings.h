// Turning the suite's constant texts into QStrings.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>
#include <string_view>

namespace strings {

// A constant Latin-1 text as a QString.
QString fromView(std::string_view text);

// Constant texts as a list, in order.
QStringList listOf(std::initializer_list<std::string_view> texts);

// The pieces a stored text is kept in, joined with nothing between them.
QString joined(std::span<const std::string_view> pieces);

} // namespace strings
