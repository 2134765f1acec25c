/*
 * Splits a device's bytes into CSV records. readLine gathers one physical line in pieces of at
 * most chunk bytes, and next joins further lines while a quote stays open, decodes each line as
 * UTF-8 and splits it at commas outside quotes. A row that is too long, is not UTF-8 or is still
 * quoted at the end still uses up its lines, and it comes back with a fault and no fields, so the
 * caller can report it and read on. m_line counts physical lines over all calls, which gives each
 * record the line it starts on.
 */
#include "cli/CsvReader.h"

#include "cli/commandline.h"

#include <QIODevice>
#include <QStringDecoder>

namespace {

constexpr qint64 chunk = 64 * 1024;

// A byte order mark at the start is dropped by the decoder.
bool isUtf8(const QByteArray &bytes, QString &text)
{
    // Each line is decoded on its own. That works for a field spread over several lines because a
    // UTF-8 sequence never contains the line feed byte.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

CsvReader::CsvReader(QIODevice &input)
    : m_input(input)
{
}

bool CsvReader::readLine(QByteArray &line, bool &tooLong)
{
    line.clear();
    tooLong = false;
    bool any = false;
    while (true) {
        const QByteArray piece = m_input.readLine(chunk);
        if (piece.isEmpty()) {
            // An empty piece before the end means a pipe or terminal has no data yet;
            // waitForReadyRead(-1) waits without a time limit instead of treating that as the end.
            if (!m_input.atEnd() && m_input.waitForReadyRead(-1)) {
                continue;
            }
            break;
        }
        any = true;
        // Once the line is too long, the rest of it is still read but dropped. The next call then
        // starts on the next line, and no more than longestRecord (1,048,576) bytes plus one chunk
        // are ever held.
        if (!tooLong) {
            line += piece;
            if (line.size() > longestRecord) {
                tooLong = true;
                line.clear();
            }
        }
        if (piece.endsWith('\n')) {
            break;
        }
    }
    if (!any) {
        return false;
    }
    ++m_line;
    if (line.endsWith('\n')) {
        line.chop(1);
    }
    // The LF is removed first and then a CR before it, so LF and CR LF endings both disappear.
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return true;
}

bool CsvReader::next(Record &record)
{
    record = Record();
    QByteArray bytes;
    bool tooLong = false;
    do {
        if (!readLine(bytes, tooLong)) {
            return false;
        }
    } while (bytes.isEmpty() && !tooLong);
    record.line = m_line;

    QString field;
    bool quoted = false; // inside a quoted field
    bool wasQuoted = false; // the field began with a quote mark
    bool fault = false;
    // Counts the bytes over all lines of the record, so a quoted field spread over many short
    // lines is still stopped at longestRecord.
    qint64 held = 0;
    const auto tooLongFault = [&] {
        record.fault = commandline::said(
                QT_TRANSLATE_NOOP("commandline", "the row is too long to be a birth date."));
        fault = true;
    };
    while (true) {
        QString text;
        if (tooLong) {
            tooLongFault();
        } else if (!fault && !isUtf8(bytes, text)) {
            record.fault = commandline::said(
                    QT_TRANSLATE_NOOP("commandline", "the row is not UTF-8 text."));
            fault = true;
        }
        held += bytes.size();
        if (!fault && held > longestRecord) {
            tooLongFault();
        }
        if (fault) {
            field.clear();
            record.fields.clear();
            // A bad row ends with its line unless a quote mark holds it open; count them to see.
            quoted = (bytes.count('"') % 2 == 1) != quoted;
        } else {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                if (quoted) {
                    if (c == QLatin1Char('"')) {
                        // A doubled quote mark inside quotes is one literal quote: "a""b" gives
                        // a"b.
                        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                            field += c;
                            ++i;
                        } else {
                            quoted = false;
                        }
                    } else {
                        field += c;
                    }
                } else if (c == QLatin1Char(',')) {
                    record.fields << (wasQuoted ? field : field.trimmed());
                    field.clear();
                    wasQuoted = false;
                } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
                    field.clear();
                    quoted = true;
                    wasQuoted = true;
                } else {
                    field += c;
                }
            }
        }
        if (!quoted) {
            break;
        }
        // A line break inside quotes belongs to the field.
        if (!fault) {
            // An LF stands for the break whatever the file used, because readLine has already
            // dropped the CR LF or LF.
            field += QLatin1Char('\n');
        }
        if (!readLine(bytes, tooLong)) {
            if (!fault) {
                record.fault = commandline::said(QT_TRANSLATE_NOOP(
                        "commandline", "a quoted field is not closed before the end."));
            }
            fault = true;
            break;
        }
    }
    if (fault) {
        record.fields.clear();
    } else {
        // The last field is always added, so a line "a," gives two fields: a and an empty one.
        record.fields << (wasQuoted ? field : field.trimmed());
    }
    return true;
}
