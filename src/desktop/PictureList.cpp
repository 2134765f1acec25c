/*
 * Turns a slot number counted from 1 into a picture loaded from the picture store, and shows it in
 * a label along with a screen-reader description taken from the file's base name.
 */
#include "desktop/PictureList.h"

#include "content/pictures.h"
#include "desktop/picturestore.h"

#include <QFileInfo>
#include <QLabel>

PictureList::PictureList(QStringList resourcePaths)
    : m_paths(std::move(resourcePaths))
{
}

QPixmap PictureList::picture(int slot) const
{
    if (slot < 1 || slot > count()) {
        return QPixmap();
    }
    // Slot 1 is list index 0.
    return picturestore::load(m_paths.at(slot - 1));
}

void PictureList::show(QLabel *box, int slot) const
{
    box->setPixmap(picture(slot));
    // A slot outside the list clears the description, just as picture() gives a null pixmap.
    box->setAccessibleDescription(slot >= 1 && slot <= count() ? pictures::shows(
                                          QFileInfo(m_paths.at(slot - 1)).completeBaseName())
                                                               : QString());
}
