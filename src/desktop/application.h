// Application-wide set-up shared by the program and its tests: style, font fallback, no settings
// kept between runs, and the language the suite speaks.
#pragma once

#include <QString>

namespace application {

// Call once after the QApplication exists.
void setUp();

// Speaks `language` from now on (see languages::offered()): its translation of the suite's texts
// and Qt's own (for the file and print dialogs and standard buttons, read from Qt's file when Qt
// first asks for one of its texts) are installed in place of the ones before; English installs
// none. Windows made afterwards show it. Returns false, and speaks English, when the translation
// of the suite's texts cannot be loaded.
bool useLanguage(const QString &language);

} // namespace application
