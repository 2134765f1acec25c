/*
 * Collects each field label's text in order, then the characteristics box's plain text, as one
 * list.
 */
#include "report/ReportSource.h"

#include <QLabel>
#include <QTextEdit>

QStringList ReportSource::shownValues(const QList<const QLabel *> &fields,
                                      const QTextEdit *characteristics)
{
    QStringList values;
    for (const QLabel *field : fields) {
        values << field->text();
    }
    values << characteristics->toPlainText();
    return values;
}
