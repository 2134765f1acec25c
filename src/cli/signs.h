// The programs' signs and readings as the command line writes them, made from the programs'
// own calendars, catalogues, field tables and report composition.
#pragma once

#include "cli/sheets.h"
#include "report/reportcomposition.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace signs {

// A sign program's answer for a day: its sheet, its report and how its windows look.
struct Sign
{
    sheets::Sheet sheet;
    QList<reportcomposition::Run> report;
    QString documentName; // what the report is called where it leaves the suite
    sheets::Look look;
};

// Which sign a day has, as a number that tells the signs of one program apart.
int key(bool animal, QDate date);

// The tree and the animal sign of `date` (a day the calendar has).
Sign tree(QDate date, const QString &language);
Sign animal(QDate date, const QString &language);

// An Ogham reading drawn over `random` (uniform on [0, 1)): the past, the present and the future.
struct Reading
{
    QList<sheets::Place> places;
    QList<reportcomposition::Run> report; // the reading in the report's manner, for RTF and PDF
    QString documentName;
    sheets::Look look;
};
Reading oracle(const std::function<double()> &random, const QString &language);

} // namespace signs
