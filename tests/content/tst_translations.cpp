// The suite's languages: which one a run speaks, and translation files that are complete (every
// message translated, its place markers and access key kept) and current (lupdate finds nothing
// in src/ that they lack), and that hold every stored text the catalogues and captions look up,
// in the context they look it up in. This is how CI knows the translations are complete.
#include "PseudoTranslator.h"
#include "animal/animalcatalogue.h"
#include "animal/animalreport.h"
#include "birth/birthdetails.h"
#include "content/captions.h"
#include "content/languages.h"
#include "content/pictures.h"
#include "oracle/oraclecatalogue.h"
#include "report/reportcomposition.h"
#include "tree/treecatalogue.h"
#include "tree/treereport.h"
#include "tsfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using testsupport::TsMessage;

namespace {

// The languages with a translation file, as the build lists them.
QStringList translatedLanguages()
{
    // SUITE_LANGUAGES is a space-separated list set by the build; repeated spaces produce no empty
    // entries.
    return QString::fromLatin1(SUITE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The %1-style place markers of a text, in order of their numbers.
QStringList placeMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        // %L1 counts as %1, so a translation may switch locale-aware formatting on or off. Sorting
        // lets a translation reorder its markers, while a marker used twice must appear twice in
        // both texts.
        found << it.next().captured().remove(QLatin1Char('L'));
    }
    found.sort();
    return found;
}

// How many access keys a caption marks ("&x"; "&&" shows a "&" and marks none).
int accessKeys(const QString &text)
{
    // "&&" is removed first, so only marking ampersands are counted: "Save && &Quit" leaves one.
    return int(QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

QString describe(const TsMessage &message)
{
    // Only the first 60 characters of the source are shown, so long texts keep the failure report
    // readable.
    return message.context + QStringLiteral(": \"") + message.source.left(60)
            + QStringLiteral("\"");
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void languagesOffered();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void filesAreCurrent();
    void storedTextsAreMessages();
};

void tst_Translations::chooseLanguage_data()
{
    QTest::addColumn<QString>("requested"); // --language
    QTest::addColumn<QString>("messagesLocale"); // LC_ALL, LC_MESSAGES or LANG
    QTest::addColumn<QStringList>("desktop"); // the desktop's languages, most wanted first
    QTest::addColumn<QString>("spoken");

    // Later rows reuse this German list to show that it is ignored when the locale is C, C.UTF-8
    // or empty, or when --language is given.
    const QStringList german { "de-DE", "de-Latn-DE", "de" };
    QTest::newRow("german_desktop") << ""
                                    << "de_DE.UTF-8" << german << "de";
    QTest::newRow("austrian_desktop") << ""
                                      << "de_AT.UTF-8" << QStringList { "de-AT" } << "de";
    QTest::newRow("swiss_french_desktop") << ""
                                          << "fr_CH.UTF-8" << QStringList { "fr-CH" } << "fr";
    QTest::newRow("english_desktop") << ""
                                     << "en_GB.UTF-8" << QStringList { "en-GB" } << "en";
    // Swedish is not offered, so the run falls back to English.
    QTest::newRow("swedish_desktop") << ""
                                     << "sv_SE.UTF-8" << QStringList { "sv-SE", "sv" } << "en";
    // Every country's variant speaks its language; Portuguese speaks the Brazilian translation.
    QTest::newRow("mexican_desktop") << ""
                                     << "es_MX.UTF-8" << QStringList { "es-MX", "es" } << "es";
    QTest::newRow("flemish_desktop") << ""
                                     << "nl_BE.UTF-8" << QStringList { "nl-BE" } << "nl";
    QTest::newRow("brazilian_desktop") << ""
                                       << "pt_BR.UTF-8"
                                       << QStringList { "pt-BR", "pt-Latn-BR", "pt" } << "pt_BR";
    QTest::newRow("plain_portuguese") << ""
                                      << "pt.UTF-8" << QStringList { "pt" } << "pt_BR";
    // Portugal's variant has no translation of its own and gets the Brazilian one.
    QTest::newRow("portugal_desktop") << ""
                                      << "pt_PT.UTF-8" << QStringList { "pt-PT" } << "pt_BR";
    QTest::newRow("russian_desktop") << ""
                                     << "ru_RU.UTF-8" << QStringList { "ru-RU", "ru" } << "ru";
    QTest::newRow("swiss_italian_desktop") << ""
                                           << "it_CH.UTF-8" << QStringList { "it-CH" } << "it";
    // LANGUAGE lists more than one: the first the suite speaks.
    QTest::newRow("swedish_then_french")
            << ""
            << "sv_SE.UTF-8" << QStringList { "sv", "sv-SE", "fr", "fr-FR" } << "fr";
    // gl is not offered, and pt-PT comes before es, so Portuguese wins and the run speaks pt_BR.
    QTest::newRow("galician_then_portuguese")
            << ""
            << "gl_ES.UTF-8" << QStringList { "gl", "pt-PT", "es" } << "pt_BR";
    // en-US is listed first and English is offered, so English wins even with a German locale.
    QTest::newRow("english_before_german")
            << ""
            << "de_DE.UTF-8" << QStringList { "en-US", "de-DE" } << "en";
    // C and POSIX speak English whatever LANGUAGE says, and so does a desktop that sets nothing.
    QTest::newRow("c_locale") << ""
                              << "C" << QStringList { "C" } << "en";
    QTest::newRow("c_utf8_with_language") << ""
                                          << "C.UTF-8" << german << "en";
    QTest::newRow("posix_with_language") << ""
                                         << "POSIX" << QStringList { "fr" } << "en";
    QTest::newRow("nothing_set") << ""
                                 << "" << german << "en";
    // The command line wins over the desktop.
    QTest::newRow("option_english") << "en"
                                    << "de_DE.UTF-8" << german << "en";
    QTest::newRow("option_french") << "fr"
                                   << "de_DE.UTF-8" << german << "fr";
    QTest::newRow("option_over_c") << "de"
                                   << "C" << QStringList { "C" } << "de";
}

void tst_Translations::chooseLanguage()
{
    QFETCH(QString, requested);
    QFETCH(QString, messagesLocale);
    QFETCH(QStringList, desktop);
    QFETCH(QString, spoken);
    // The offered list is fixed here rather than read from the build, so these rows do not depend
    // on which translation files exist.
    const QStringList offered { "de", "en", "es", "fr", "it", "nl", "pl", "pt_BR", "ru" };
    QCOMPARE(languages::choose(requested, messagesLocale, desktop, offered), spoken);
}

void tst_Translations::languagesOffered()
{
    // Every language the build lists is built in, and nothing else besides English.
    QStringList expected = translatedLanguages() << QLatin1String(languages::english);
    expected.sort();
    QCOMPARE(languages::offered(), expected);
    for (const QString &language : translatedLanguages()) {
        // A missing file has size 0, so this catches a listed language whose translation file is
        // absent or empty.
        QVERIFY2(QFile(languages::translationPath(language)).size() > 0, qPrintable(language));
    }
}

void tst_Translations::everyMessageTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages()) {
        // One row for each language the build lists.
        QTest::newRow(qPrintable(language)) << language;
    }
}

void tst_Translations::everyMessageTranslated()
{
    QFETCH(QString, language);
    const QList<TsMessage> messages = testsupport::readTsFile(testsupport::tsFileOf(language));
    // If reading the file already recorded a failure, the test stops here before judging its
    // messages.
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!messages.isEmpty());
    // Untranslated messages counted by context, so a translator sees where the work is.
    QMap<QString, int> unfinished;
    QStringList faults;
    for (const TsMessage &message : messages) {
        // The checks form one chain, so each message reports only its first problem. Obsolete or
        // vanished comes first. Any other marked type, or an empty translation, is counted as
        // unfinished. Only finished translations are checked for place markers, access keys and a
        // closing line break.
        if (message.type == QLatin1String("obsolete")
            || message.type == QLatin1String("vanished")) {
            faults << QStringLiteral("no longer in the code (run update_translations): ")
                            + describe(message);
        } else if (!message.type.isEmpty() || message.translation.isEmpty()) {
            ++unfinished[message.context];
        } else if (placeMarkers(message.translation) != placeMarkers(message.source)) {
            faults << QStringLiteral("place markers differ: ") + describe(message);
        } else if (accessKeys(message.translation) != accessKeys(message.source)) {
            faults << QStringLiteral("access keys differ: ") + describe(message);
        } else if (message.source.endsWith(QLatin1Char('\n'))
                   != message.translation.endsWith(QLatin1Char('\n'))) {
            faults << QStringLiteral("the closing line break differs: ") + describe(message);
        }
    }
    // Unfinished counts come out one line per context, in context order, since QMap is sorted.
    for (auto it = unfinished.cbegin(); it != unfinished.cend(); ++it) {
        faults << QStringLiteral("%1 message(s) of the context \"%2\" not translated")
                          .arg(it.value())
                          .arg(it.key());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(language + ":\n" + faults.join(QLatin1Char('\n'))));
}

void tst_Translations::filesAreCurrent()
{
    // lupdate, run as the update_translations target runs it on copies of the files, finds no
    // message they lack and none they hold in vain.
    QTemporaryDir copies;
    // lupdate updates the copies, so the checked-in files stay untouched.
    QVERIFY(copies.isValid());
    QStringList files;
    QMap<QString, QSet<QString>> before;
    // A message's key joins its context, source and comment with |. Obsolete and vanished messages
    // are left out, so a message that lupdate marks as no longer found drops out of the after set
    // and shows up as gone.
    const auto keys = [](const QList<TsMessage> &messages) {
        QSet<QString> found;
        for (const TsMessage &message : messages) {
            if (message.type != QLatin1String("obsolete")
                && message.type != QLatin1String("vanished")) {
                found << message.context + QLatin1Char('|') + message.source + QLatin1Char('|')
                                + message.comment;
            }
        }
        return found;
    };
    for (const QString &language : translatedLanguages()) {
        const QString copy = copies.filePath(QStringLiteral("suite_%1.ts").arg(language));
        QVERIFY(QFile::copy(testsupport::tsFileOf(language), copy));
        files << copy;
        before[language] = keys(testsupport::readTsFile(copy));
    }
    QProcess lupdate;
    // Merged channels let the failure message show lupdate's errors along with its output.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // SUITE_LUPDATE_OPTIONS is space-separated like the language list. The source folder, then
    // -ts, then every copy follow, so one run updates all the files.
    const QStringList options = QString::fromLatin1(SUITE_LUPDATE_OPTIONS)
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    lupdate.start(
            QStringLiteral(SUITE_LUPDATE),
            options + QStringList { QStringLiteral(SUITE_SOURCE_DIR "/src"), QStringLiteral("-ts") }
                    + files);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    for (const QString &language : translatedLanguages()) {
        const QSet<QString> after
                = keys(testsupport::readTsFile(copies.filePath("suite_" + language + ".ts")));
        // added holds the keys only the updated copy has, and gone the keys only the original had.
        // Both are sorted so the report reads the same on every run.
        QStringList added = QSet<QString>(after).subtract(before[language]).values();
        QStringList gone = QSet<QString>(before[language]).subtract(after).values();
        added.sort();
        gone.sort();
        QVERIFY2(added.isEmpty() && gone.isEmpty(),
                 qPrintable(QStringLiteral("suite_%1.ts is not current; run the target "
                                           "update_translations.\nNew in the code: %2\nNo longer "
                                           "in the code: %3")
                                    .arg(language, added.join(QStringLiteral("; ")),
                                         gone.join(QStringLiteral("; ")))));
    }
}

void tst_Translations::storedTextsAreMessages()
{
    // Every text of every sign, caption and heading, asked for through the pseudo language,
    // which notes each context and text it is asked for.
    PseudoTranslator pseudo;
    // While installed, the pseudo translator is asked for each text these calls look up. The
    // calls' results are discarded because only the lookups are recorded.
    QCoreApplication::installTranslator(&pseudo);
    for (int sign = 1; sign <= trees::treeSignCount; ++sign) {
        treereport::fields(trees::treeSign(sign));
        oraclecatalogue::card(trees::treeSign(sign));
    }
    for (int sign = 1; sign <= animalcalendar::animalSignCount; ++sign) {
        animalreport::fields(static_cast<animalcalendar::AnimalSign>(sign));
    }
    for (const QString &name :
         treecatalogue::pictureSlotOrder() + animalcatalogue::pictureSlotOrder()) {
        // For every picture slot of both programs, the shown text must differ from the slot name
        // under the pseudo language.
        QVERIFY(pictures::shows(name) != name);
    }
    reportcomposition::creditLine();
    birthdetails::monthEntries();
    // Each stored caption text is passed through captions::shown, so its lookup is recorded as
    // well.
    for (std::string_view caption :
         { captions::introText, captions::businessClosing, captions::businessText,
           captions::aboutDescription, captions::treeCoBrandCaption,
           captions::animalCoBrandCaption }) {
        captions::shown(caption);
    }
    captions::businessCaption();
    captions::forumBannerCaption();
    captions::boardBannerCaption();
    captions::visitSiteCaption();
    captions::visitSiteNowCaption();
    captions::mainCaption();
    captions::treeCaption();
    captions::animalCaption();
    captions::oracleCaption();
    // The translator is removed before the comparison so no later lookup goes through it; its
    // record of lookups stays readable.
    QCoreApplication::removeTranslator(&pseudo);

    for (const QString &language : translatedLanguages()) {
        QSet<QPair<QString, QString>> messages;
        // All messages of the file, of any type, form the set of context and source pairs; the
        // comment is not part of the pair.
        for (const TsMessage &message : testsupport::readTsFile(testsupport::tsFileOf(language))) {
            messages.insert({ message.context, message.source });
        }
        QStringList unknown;
        const auto lookedUp = pseudo.lookedUp();
        // Each looked-up pair missing from this language's file is listed with its context and up
        // to 70 characters of its source, and the list is sorted.
        for (const auto &[context, source] : lookedUp) {
            if (!messages.contains({ context, source })) {
                unknown << context + QStringLiteral(": \"") + source.left(70) + QLatin1Char('"');
            }
        }
        unknown.sort();
        QVERIFY2(unknown.isEmpty(),
                 qPrintable(QStringLiteral("looked up, but not a message of suite_%1.ts:\n")
                                    .arg(language)
                            + unknown.join(QLatin1Char('\n'))));
    }
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
