// Where the compiled-in pictures and icons live. Each picture is stored once, under its name;
// a program's picture list is a list of names in its own slot order.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace pictures {

inline constexpr const char *suiteIcon = ":/icons/suite.png";
inline constexpr const char *treeIcon = ":/icons/tree.png";
inline constexpr const char *animalIcon = ":/icons/animal.png";
inline constexpr const char *oracleIcon = ":/icons/oracle.png";

// The resource path of an animal's picture, by the sign's name ("Stag").
QString animalPicture(std::string_view name);

// The resource paths of a picture list, from its names in slot order.
QStringList treePictures(const QStringList &names);
QStringList animalPictures(const QStringList &names);

// What a picture stored under `name` ("Birch") shows, as a screen reader says it in the reader's
// language.
QString shows(const QString &name);

} // namespace pictures
