#include "animal/animalreport.h"

#include "animal/animalcatalogue.h"

#include <QCoreApplication>

namespace animalreport {

QList<reportcomposition::Field> fields(const signcard::Card &card)
{
    // Translated on every call: a report speaks the language of the run.
    return reportcomposition::cardFields(
            animalcatalogue::fields(), card, animalcatalogue::fieldCaptionContext,
            animalcatalogue::characteristicsCaption, animalcatalogue::characteristicsHeading);
}

QList<reportcomposition::Field> fields(animalcalendar::AnimalSign sign)
{
    return fields(animalcatalogue::card(sign));
}

QList<reportcomposition::Run> report(const signcard::Card &card)
{
    return reportcomposition::compose(reportcomposition::sections(fields(card)));
}

QList<reportcomposition::Run> report(animalcalendar::AnimalSign sign)
{
    return report(animalcatalogue::card(sign));
}

QString documentName()
{
    //: The name of the print job, and of the PDF file printing to a file suggests.
    return QCoreApplication::translate("report", "Celtic animal sign report");
}

} // namespace animalreport
