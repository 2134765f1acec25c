/*
 * Builds resource paths of the form ":/pictures/<folder>/<name>.jpg" for the tree and animal
 * pictures, and gives a picture's name in the reader's language for screen readers. The public
 * functions only choose the folder. picture() does the joining, and pictureList() keeps the order
 * it is given. shows() translates a name in the context "pictures" only when it is found in
 * storedNames, the marked table of thirteen trees and fourteen animals.
 */
#include "content/pictures.h"

#include "content/strings.h"

#include <QCoreApplication>

#include <algorithm>

namespace pictures {

namespace {

// The names the pictures are stored under, translated in the context "pictures".
constexpr const char *storedNames[] = {
    QT_TRANSLATE_NOOP("pictures", "Alder"),    QT_TRANSLATE_NOOP("pictures", "Ash"),
    QT_TRANSLATE_NOOP("pictures", "Birch"),    QT_TRANSLATE_NOOP("pictures", "Elder"),
    QT_TRANSLATE_NOOP("pictures", "Hawthorn"), QT_TRANSLATE_NOOP("pictures", "Hazel"),
    QT_TRANSLATE_NOOP("pictures", "Holly"),    QT_TRANSLATE_NOOP("pictures", "Ivy"),
    QT_TRANSLATE_NOOP("pictures", "Oak"),      QT_TRANSLATE_NOOP("pictures", "Reed"),
    QT_TRANSLATE_NOOP("pictures", "Rowan"),    QT_TRANSLATE_NOOP("pictures", "Vine"),
    QT_TRANSLATE_NOOP("pictures", "Willow"),   QT_TRANSLATE_NOOP("pictures", "Stag"),
    QT_TRANSLATE_NOOP("pictures", "Crane"),    QT_TRANSLATE_NOOP("pictures", "Seal"),
    QT_TRANSLATE_NOOP("pictures", "Bear"),     QT_TRANSLATE_NOOP("pictures", "Adder"),
    QT_TRANSLATE_NOOP("pictures", "Bee"),      QT_TRANSLATE_NOOP("pictures", "Otter"),
    QT_TRANSLATE_NOOP("pictures", "Cat"),      QT_TRANSLATE_NOOP("pictures", "Salmon"),
    QT_TRANSLATE_NOOP("pictures", "Swan"),     QT_TRANSLATE_NOOP("pictures", "Goose"),
    QT_TRANSLATE_NOOP("pictures", "Owl"),      QT_TRANSLATE_NOOP("pictures", "Raven"),
    QT_TRANSLATE_NOOP("pictures", "Wren"),
};

QString picture(const char *folder, const QString &name)
{
    // Both values are substituted in one pass, so a "%" inside a name is not read as a
    // placeholder. For example, "Birch" in "trees" gives ":/pictures/trees/Birch.jpg".
    return QStringLiteral(":/pictures/%1/%2.jpg").arg(QLatin1String(folder), name);
}

QStringList pictureList(const char *folder, const QStringList &names)
{
    QStringList paths;
    // Gives one path per name in the same order, duplicates included, so slot n (counted from 1)
    // is at index n − 1. An empty list of names gives an empty list of paths.
    for (const QString &name : names) {
        paths << picture(folder, name);
    }
    return paths;
}

} // namespace

QString animalPicture(std::string_view name)
{
    return picture("animals", strings::fromView(name));
}

QStringList treePictures(const QStringList &names)
{
    return pictureList("trees", names);
}

QStringList animalPictures(const QStringList &names)
{
    return pictureList("animals", names);
}

QString shows(const QString &name)
{
    const QByteArray stored = name.toLatin1();
    // The match is exact and case-sensitive, so "birch" is returned unchanged. A name with
    // characters outside Latin-1 cannot match any entry either.
    const bool known = std::any_of(std::begin(storedNames), std::end(storedNames),
                                   [&](const char *entry) { return stored == entry; });
    // translate() returns the stored name itself when no translation is loaded.
    return known ? QCoreApplication::translate("pictures", stored.constData()) : name;
}

} // namespace pictures
