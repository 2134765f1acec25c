// Reads a CSV file record by record, holding no more than one record at a time: fields separated
// by commas, quoted fields (with "" for a quote mark, commas and line breaks inside), lines ending
// in LF or CR LF, UTF-8 with or without a byte order mark.
#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

class CsvReader
{
public:
    explicit CsvReader(QIODevice &input);

    struct Record
    {
        QStringList fields;
        qint64 line = 0; // the line it starts on, from 1
        QString fault; // why the record could not be read, in the reader's language; then no fields
    };

    // The next record; false at the end of the input. Empty lines are passed over.
    bool next(Record &record);

    // Records longer than this many bytes are refused (and passed over) rather than held.
    static constexpr qint64 longestRecord = 1 << 20;

private:
    // The next physical line, its line end dropped; false at the end. A line longer than
    // longestRecord is read to its end and reported as `tooLong`.
    bool readLine(QByteArray &line, bool &tooLong);

    QIODevice &m_input;
    qint64 m_line = 0;
};
