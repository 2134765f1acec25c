#include "desktop/picturestore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>

namespace picturestore {

namespace {

// Icons made so far; they go with the application, before the pixmaps inside them would
// outlive it.
QHash<QString, QIcon> *madeIcons = nullptr;

void forgetIcons()
{
    delete madeIcons;
    madeIcons = nullptr;
}

// One file, read and kept in the picture cache; a null pixmap where it cannot be read.
QPixmap read(const QString &path)
{
    QPixmap picture;
    if (QPixmapCache::find(path, &picture)) {
        return picture;
    }
    // Read in the format the name gives. Asked to find the format itself, Qt would first load
    // every installed image plug-in to offer each the file, even for formats it reads itself.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImageReader(&reader);
    if (!picture.isNull()) {
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

} // namespace

QPixmap load(const QString &resourcePath)
{
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const qsizetype dot = resourcePath.lastIndexOf(QLatin1Char('.'));
        const QString large
                = resourcePath.left(dot) + QStringLiteral("@2x") + resourcePath.mid(dot);
        QPixmap sharp = read(large);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return read(resourcePath);
}

QIcon icon(const QString &resourcePath)
{
    if (!madeIcons) {
        madeIcons = new QHash<QString, QIcon>;
        qAddPostRoutine(forgetIcons);
    }
    auto made = madeIcons->constFind(resourcePath);
    if (made == madeIcons->constEnd()) {
        made = madeIcons->insert(resourcePath, QIcon(load(resourcePath)));
    }
    return *made;
}

} // namespace picturestore
