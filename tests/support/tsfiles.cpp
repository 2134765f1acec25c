/*
 * Reads a Qt Linguist .ts translation file into a flat list of TsMessage records for tests, and
 * builds the path of one language's file under the folder given at build time by
 * SUITE_TRANSLATIONS_DIR. readTsFile walks the XML once and carries the latest <name> text as the
 * context of each later <message>. Unreadable or malformed files are reported as QTest failures
 * and give an empty list.
 */
#include "tsfiles.h"

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace testsupport {

QString translationsFolder()
{
    return QStringLiteral(SUITE_TRANSLATIONS_DIR);
}

QString tsFileOf(const QString &language)
{
    return translationsFolder() + QStringLiteral("/suite_") + language + QStringLiteral(".ts");
}

QList<TsMessage> readTsFile(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        // qFail records the failure against the running test function, but the caller still gets
        // control back with an empty list.
        QTest::qFail(qPrintable("cannot read " + file), __FILE__, __LINE__);
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&input);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // Any element called name updates the context; in a .ts file that is the context's own
        // <name>, which comes before its messages.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // A missing type attribute yields an empty string, which the header reads as a
                    // finished translation.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    // A parse error found partway drops every message read so far, so a caller never gets a
    // partial list.
    if (xml.hasError()) {
        QTest::qFail(qPrintable(file + ": " + xml.errorString()), __FILE__, __LINE__);
        return {};
    }
    return messages;
}

} // namespace testsupport
