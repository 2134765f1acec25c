#include "tree/treereport.h"

#include "tree/treecatalogue.h"

#include <QCoreApplication>

namespace treereport {

QList<reportcomposition::Field> fields(const signcard::Card &card)
{
    // Translated on every call: a report speaks the language of the run.
    return reportcomposition::cardFields(
            treecatalogue::fields(), card, treecatalogue::fieldCaptionContext,
            treecatalogue::characteristicsCaption, treecatalogue::characteristicsHeading);
}

QList<reportcomposition::Field> fields(trees::TreeSign sign)
{
    return fields(treecatalogue::card(sign));
}

QList<reportcomposition::Run> report(const signcard::Card &card)
{
    return reportcomposition::compose(reportcomposition::sections(fields(card)));
}

QList<reportcomposition::Run> report(trees::TreeSign sign)
{
    return report(treecatalogue::card(sign));
}

QString documentName()
{
    //: The name of the print job, and of the PDF file printing to a file suggests.
    return QCoreApplication::translate("report", "Celtic tree sign report");
}

} // namespace treereport
