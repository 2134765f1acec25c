#include "shell/MdiForm.h"

#include "desktop/modDesktop.h"
#include "desktop/picturestore.h"
#include "shell/frmMDI.h"
#include "shell/placement.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

MdiForm::MdiForm(const char *name, const QString &caption, const QString &iconPath,
                 QSize clientSize)
{
    setObjectName(QLatin1String(name));
    setWindowIcon(picturestore::icon(iconPath));
    setFixedSize(clientSize);

    m_subWindow = frmMDI::instance()->addProgramWindow(this);
    m_subWindow->setWindowIcon(windowIcon());
    m_subWindow->adjustSize();
    // The frame measures its title again on every step of its set-up; given last, the title is
    // measured once.
    setWindowTitle(caption);
}

void MdiForm::showInFrame()
{
    if (m_closed) {
        return;
    }
    m_subWindow->show();
    m_subWindow->raise();
    m_subWindow->mdiArea()->setActiveSubWindow(m_subWindow);
}

void MdiForm::hideFromFrame()
{
    if (!m_closed) {
        m_subWindow->hide();
    }
}

void MdiForm::closeWindow()
{
    if (!m_closed) {
        m_subWindow->close();
    }
}

void MdiForm::placeAtTop()
{
    QWidget *area = m_subWindow->mdiArea()->viewport();
    m_placedAt = QPoint(placement::programWindowLeft(modDesktop::screenWidth(),
                                                     m_subWindow->width(), area->width()),
                        0);
    m_subWindow->move(m_placedAt);
    if (!m_followsArea) {
        m_followsArea = true;
        area->installEventFilter(this);
    }
}

bool MdiForm::eventFilter(QObject *watched, QEvent *event)
{
    // When the client area changes size, a window the user has not moved is placed again.
    if (event->type() == QEvent::Resize && m_subWindow && !m_closed
        && watched == m_subWindow->mdiArea()->viewport() && m_subWindow->pos() == m_placedAt) {
        placeAtTop();
    }
    return QWidget::eventFilter(watched, event);
}

void MdiForm::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        unload();
        // Closing the form alone (not through its frame) closes the frame as well.
        m_subWindow->close();
    }
    event->accept();
}
