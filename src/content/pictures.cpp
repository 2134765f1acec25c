#include "content/pictures.h"

#include "content/strings.h"

namespace pictures {

namespace {

QString picture(const char *folder, std::string_view name)
{
    return QStringLiteral(":/pictures/%1/%2.jpg")
            .arg(QLatin1String(folder), strings::fromView(name));
}

} // namespace

QString treePicture(std::string_view name)
{
    return picture("trees", name);
}

QString animalPicture(std::string_view name)
{
    return picture("animals", name);
}

} // namespace pictures
