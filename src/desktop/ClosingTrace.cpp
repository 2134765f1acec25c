/*
 * Names each suite window and dialog once as it closes, via an application-wide event filter made
 * only when the category's debug output is on.
 */
#include "desktop/ClosingTrace.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

Q_LOGGING_CATEGORY(windowsGoing, "ardvel.windows", QtWarningMsg)

void ClosingTrace::install()
{
    static ClosingTrace *installed = nullptr;
    // Debug output must be on at this call; no trace exists otherwise.
    if (!installed && windowsGoing().isDebugEnabled()) {
        installed = new ClosingTrace;
    }
}

ClosingTrace::ClosingTrace()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

bool ClosingTrace::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    auto *widget = static_cast<QWidget *>(watched);
    QString name = widget->objectName();
    // A dialog window with no object name is logged by its class name instead.
    if (name.isEmpty() && widget->isWindow() && qobject_cast<QDialog *>(widget)) {
        name = QString::fromLatin1(widget->metaObject()->className());
    }
    const bool suiteWindow = name.startsWith(QLatin1String("frm"));
    const bool dialog = widget->isWindow() && qobject_cast<QDialog *>(widget);
    // The property marks the widget, so repeated Close events for it log one line.
    if ((suiteWindow || dialog) && !widget->property("ardvel-closing").toBool()) {
        widget->setProperty("ardvel-closing", true);
        qCDebug(windowsGoing, "closing %s", qPrintable(name));
    }
    return QObject::eventFilter(watched, event);
}
