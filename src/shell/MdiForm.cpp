#include "shell/MdiForm.h"

#include "desktop/PictureList.h"
#include "desktop/modDesktop.h"
#include "shell/frmMDI.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

MdiForm::MdiForm(const char *name, const QString &caption, const QString &iconPath,
                 QSize clientSize)
{
    setObjectName(QLatin1String(name));
    setWindowIcon(PictureList::icon(iconPath));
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
    frmMDI::instance()->programWindowsChanged();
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
    m_subWindow->move((modDesktop::screenWidth() - m_subWindow->width()) / 2, 0);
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
