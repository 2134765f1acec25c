// A program's list of pictures addressed by slot number from 1: the resource paths in the
// program's slot order. The pictures themselves come from the picture store.
#pragma once

#include <QPixmap>
#include <QStringList>

class QLabel;

class PictureList
{
public:
    explicit PictureList(QStringList resourcePaths);

    int count() const { return static_cast<int>(m_paths.size()); }

    // The picture in a slot (1 to count()); a null pixmap outside the list.
    QPixmap picture(int slot) const;

    // Shows the picture of a slot in `box`, and tells a screen reader what it shows: the name it
    // is stored under ("Oak", "Stag").
    void show(QLabel *box, int slot) const;

private:
    QStringList m_paths;
};
