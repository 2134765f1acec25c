// The tree report and the fields it is made of, from a tree's sign card: what the report window
// shows and what any other output of a sign gives.
#pragma once

#include "content/signcard.h"
#include "content/trees.h"
#include "report/reportcomposition.h"

#include <QList>

namespace treereport {

// Each field of the card (from treecatalogue::card()) with its caption, heading and value, in
// report order, then the characteristics; in the reader's language.
QList<reportcomposition::Field> fields(const signcard::Card &card);
QList<reportcomposition::Field> fields(trees::TreeSign sign);

// The report of the card, run by run, as the report window inserts it.
QList<reportcomposition::Run> report(const signcard::Card &card);
QList<reportcomposition::Run> report(trees::TreeSign sign);

// What the report is called where it leaves the suite (a print job, a PDF file's name and
// title), in the reader's language.
QString documentName();

} // namespace treereport
