// The animal report's headings, spelt as the report has always printed them in English.
#pragma once

#include <QStringList>

namespace animalreport {

// One heading for each report field, in report order: sign, Gaelic name, birth stone, ruling
// planet, magickal abilities, keywords, compatibility, characteristics; in the reader's language.
QStringList headings();

} // namespace animalreport
