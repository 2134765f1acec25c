#include "desktop/PictureList.h"

PictureList::PictureList(QStringList resourcePaths)
    : m_paths(std::move(resourcePaths))
{
}

QPixmap PictureList::picture(int slot) const
{
    if (slot < 1 || slot > count()) {
        return QPixmap();
    }
    return QPixmap(m_paths.at(slot - 1));
}
