// The animal report and the fields it is made of, from an animal's sign card: what the report
// window shows and what any other output of a sign gives.
#pragma once

#include "animal/animalcalendar.h"
#include "content/signcard.h"
#include "report/reportcomposition.h"

#include <QList>

namespace animalreport {

// Each field of the card (from animalcatalogue::card()) with its caption, heading and value, in
// report order, then the characteristics; in the reader's language.
QList<reportcomposition::Field> fields(const signcard::Card &card);
QList<reportcomposition::Field> fields(animalcalendar::AnimalSign sign);

// The report of the card, run by run, as the report window inserts it.
QList<reportcomposition::Run> report(const signcard::Card &card);
QList<reportcomposition::Run> report(animalcalendar::AnimalSign sign);

// What the report is called where it leaves the suite (a print job, a PDF file's name and
// title), in the reader's language.
QString documentName();

} // namespace animalreport
