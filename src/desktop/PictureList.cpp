#include "desktop/PictureList.h"

#include <QFileInfo>
#include <QGuiApplication>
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
    return load(m_paths.at(slot - 1));
}

void PictureList::show(QLabel *box, int slot) const
{
    box->setPixmap(picture(slot));
    box->setAccessibleDescription(slot >= 1 && slot <= count()
                                          ? QFileInfo(m_paths.at(slot - 1)).completeBaseName()
                                          : QString());
}

QPixmap PictureList::load(const QString &resourcePath)
{
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        const qsizetype dot = resourcePath.lastIndexOf(QLatin1Char('.'));
        const QString large
                = resourcePath.left(dot) + QStringLiteral("@2x") + resourcePath.mid(dot);
        QPixmap sharp(large);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(resourcePath);
}
