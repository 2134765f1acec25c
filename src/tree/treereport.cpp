#include "tree/treereport.h"

#include <array>

namespace tree {

QList<report::Section> treeReportSections(const QStringList &values)
{
    // Spellings as the report has always printed them.
    static constexpr std::array<const char *, 13> headings {
        "The Rulling Planet:",  "The Rulling Deity:",
        "The Rulling Animal: ", "Ogham Term:",
        "Lucky Color :",        "Lucky Month :",
        "Lucky Letter :",       "Lucky Gemstone :",
        "Lucky Flower :",       "Class :",
        "Polarity :",           "Some Famous People born under this Sign :",
        "Characteristics :-",
    };
    QList<report::Section> sections;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const qsizetype index = static_cast<qsizetype>(i);
        sections.append(
                { QLatin1String(headings[i]), index < values.size() ? values[index] : QString() });
    }
    return sections;
}

} // namespace tree
