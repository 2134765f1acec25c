// What a report reads from the window it is made over: the values of its sections, taken from
// what that window shows now.
#pragma once

#include <QList>
#include <QStringList>

class QLabel;
class QTextEdit;

class ReportSource
{
public:
    // The sections' values in report order: the report fields' texts, then the characteristics.
    virtual QStringList reportValues() const = 0;

protected:
    ~ReportSource() = default;

    // The texts of `fields` in order, then the plain text of `characteristics`.
    static QStringList shownValues(const QList<const QLabel *> &fields,
                                   const QTextEdit *characteristics);
};
