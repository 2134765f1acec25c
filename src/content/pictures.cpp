#include "content/pictures.h"

#include "content/strings.h"

namespace pictures {

QString treePicture(std::string_view name)
{
    return QStringLiteral(":/pictures/trees/%1.jpg").arg(strings::fromView(name));
}

} // namespace pictures
