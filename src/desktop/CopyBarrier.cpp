#include "desktop/CopyBarrier.h"

#include "desktop/look.h"
#include "desktop/modDesktop.h"

#include <QEvent>
#include <QTextEdit>

CopyBarrier::CopyBarrier(QTextEdit *box)
    : QObject(box)
{
    setObjectName(QStringLiteral("copyBarrier"));
    connect(box, &QTextEdit::textChanged, this, &modDesktop::emptyClipboard);
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
}

void CopyBarrier::install(QTextEdit *box)
{
    new CopyBarrier(box);
}

QTextEdit *CopyBarrier::characteristicsBox(QWidget *parent, const char *name, QRgb base, QRgb text)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setFont(look::verdana(8.25));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    look::setEditColours(box, QColor(base), QColor(text));
    install(box);
    return box;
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
