// The process-wide store of the compiled-in pictures and icons: each is read once, when first
// asked for, and then shared by every window that shows it.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace picturestore {

// A picture by its resource path, sharp on screens with more than one device pixel to a logical
// pixel: there the twice-as-large "<name>@2x" file is taken where one exists, shown at the same
// logical size. A null pixmap where it cannot be read.
QPixmap load(const QString &resourcePath);

// The window icon stored under a resource path, one for the whole run: every window that shows
// it shares its scaled sizes instead of making and caching its own.
QIcon icon(const QString &resourcePath);

} // namespace picturestore
