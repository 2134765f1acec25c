/*
 * Empties the clipboard whenever the guarded box's text changes or the mouse acts over its
 * viewport.
 */
#include "desktop/CopyBarrier.h"

#include "desktop/modDesktop.h"

#include <QEvent>
#include <QTextEdit>

// Parented to the box, so it is deleted along with it.
CopyBarrier::CopyBarrier(QTextEdit *box)
    : QObject(box)
{
    setObjectName(QStringLiteral("copyBarrier"));
    connect(box, &QTextEdit::textChanged, this, &modDesktop::emptyClipboard);
    // Without tracking, moves with no button held would never reach the filter.
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
}

void CopyBarrier::install(QTextEdit *box)
{
    new CopyBarrier(box);
}

bool CopyBarrier::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        modDesktop::emptyClipboard();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
