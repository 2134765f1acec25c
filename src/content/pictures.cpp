#include "content/pictures.h"

#include "content/strings.h"

namespace pictures {

namespace {

QString picture(const char *folder, const QString &name)
{
    return QStringLiteral(":/pictures/%1/%2.jpg").arg(QLatin1String(folder), name);
}

QStringList pictureList(const char *folder, const QStringList &names)
{
    QStringList paths;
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

} // namespace pictures
