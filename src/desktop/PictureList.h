// A list of pictures addressed by slot number from 1. A picture is decoded when first asked for
// and then kept in the picture cache.
#pragma once

#include <QIcon>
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

    // A picture by its resource path, sharp on screens with more than one device pixel to a
    // logical pixel: there the twice-as-large "<name>@2x" file is taken where one exists, shown
    // at the same logical size.
    static QPixmap load(const QString &resourcePath);

    // The window icon stored under a resource path, one for the whole run: every window that
    // shows it shares its scaled sizes instead of making and caching its own.
    static QIcon icon(const QString &resourcePath);

    // Shows the picture of a slot in `box`, and tells a screen reader what it shows: the name it
    // is stored under ("Oak", "Stag").
    void show(QLabel *box, int slot) const;

private:
    // One file, read and kept in the picture cache; a null pixmap where it cannot be read.
    static QPixmap read(const QString &path);

    QStringList m_paths;
};
