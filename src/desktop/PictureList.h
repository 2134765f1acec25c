// A list of pictures addressed by slot number from 1. Pictures are decoded when asked for.
#pragma once

#include <QPixmap>
#include <QStringList>

class PictureList
{
public:
    explicit PictureList(QStringList resourcePaths);

    int count() const { return static_cast<int>(m_paths.size()); }

    // The picture in a slot (1 to count()); a null pixmap outside the list.
    QPixmap picture(int slot) const;

private:
    QStringList m_paths;
};
