#include "desktop/application.h"

#include "content/appinfo.h"
#include "content/languages.h"
#include "desktop/RunFolder.h"
#include "desktop/SuiteStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmapCache>
#include <QSettings>
#include <QTranslator>

#include <mutex>
#include <utility>

#include <csignal>

namespace application {

namespace {

// The translators installed now: the suite's texts and Qt's own.
QTranslator *&installed(int which)
{
    static QTranslator *translators[2] = {};
    return translators[which];
}

// Qt's own texts in a language (its dialogs, standard buttons and edit menus), read from Qt's
// file the first time Qt asks for one of them. No window the suite starts with shows one, and
// opening that file would be most of what a language adds to the start.
class QtTexts : public QTranslator
{
public:
    QtTexts(const QString &language, QObject *parent)
        : QTranslator(parent)
        , m_language(language)
    {
    }

    // Not known to be empty before it is read, so the application asks it.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Qt asks which way the language is written whenever a translation is installed; the
        // language's own locale knows that as well as Qt's file.
        if (qstrcmp(context, "QGuiApplication") == 0
            && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0) {
            return QLocale(m_language).textDirection() == Qt::RightToLeft ? QStringLiteral("RTL")
                                                                          : QStringLiteral("LTR");
        }
        // Where Qt's translations are not installed, nothing is read and its texts stay English.
        std::call_once(m_read, [this] {
            static_cast<void>(m_texts.load(QStringLiteral("qtbase_") + m_language,
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        });
        return m_texts.translate(context, sourceText, disambiguation, n);
    }

private:
    const QString m_language;
    mutable std::once_flag m_read;
    mutable QTranslator m_texts;
};

} // namespace

bool useLanguage(const QString &language)
{
    // Dates and numbers, the suite's and those in Qt's dialogs, follow the language spoken: in
    // the desktop's own variant of it where the desktop speaks it too (Austrian German stays
    // Austrian), else in the language's main one.
    const QLocale desktop = QLocale::system();
    const QLocale spoken(language);
    const bool desktopSpeaksIt = desktop.language() == spoken.language()
            || (language == QLatin1String(languages::english) && desktop.language() == QLocale::C);
    QLocale::setDefault(desktopSpeaksIt ? desktop : spoken);

    for (int which : { 0, 1 }) {
        if (QTranslator *old = std::exchange(installed(which), nullptr)) {
            QCoreApplication::removeTranslator(old);
            delete old;
        }
    }
    if (language == QLatin1String(languages::english)) {
        return true;
    }
    auto *suite = new QTranslator(qApp);
    if (!suite->load(languages::translationPath(language))) {
        delete suite;
        return false;
    }
    // Qt's texts first, so the suite's own wording wins where both have a text.
    auto *qt = new QtTexts(language, qApp);
    QCoreApplication::installTranslator(qt);
    installed(1) = qt;
    QCoreApplication::installTranslator(suite);
    installed(0) = suite;
    return true;
}

void setUp()
{
    QApplication::setApplicationName(QLatin1String(appinfo::title));
    QApplication::setApplicationVersion(QLatin1String(appinfo::version));
    // Ties the windows to the installed launcher, its name and its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(appinfo::desktopId));
    // Fusion, drawn flat in the suite's colours, looks the same on every desktop.
    QApplication::setStyle(new SuiteStyle);
    // Verdana is rarely installed on Linux; DejaVu Sans has the same wide, open letters.
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               { QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif") });
    // A session without a font setting of its own names a generic family ("Sans Serif") that no
    // font is called: Qt searches every font for it once for each script a text is shown in, so
    // the menus of a language written in another script pay for the search twice. The menus ask
    // for the font that search finds by its own name: the same font, found once. (Finding it
    // loads the menus' font, which showing them would load anyway.)
    for (const char *menus : { "QMenuBar", "QMenu" }) {
        QFont font = QApplication::font(menus);
        const QString found = QFontInfo(font).family();
        if (found != font.family()) {
            font.setFamily(found);
            QApplication::setFont(font, menus);
        }
    }
    // Sub-window titles are the suite's own Latin captions, measured again on every change of
    // a frame: like the suite's texts, they need no OpenType shaping.
    QFont title = QApplication::font("QMdiSubWindowTitleBar");
    title.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(title, "QMdiSubWindowTitleBar");
    // The style keeps drawn faces of buttons and lists; a small cache holds the few the suite
    // shows at a time instead of growing with every window opened.
    QPixmapCache::setCacheLimit(2048);
#ifdef SIGXFSZ
    // Past a file-size limit a write fails (and the save says so) instead of ending the
    // program; this also covers the files Qt writes for the print system.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The suite keeps nothing between runs, but Qt's file dialog stores its last folder and
    // view in the user's settings. Give it a settings folder that lives only as long as the run.
    static RunFolder runSettings;
    if (runSettings.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runSettings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runSettings.path());
    }
}

} // namespace application
