#include "shell/MdiForm.h"

#include "desktop/modDesktop.h"
#include "desktop/picturestore.h"
#include "shell/frmMDI.h"
#include "shell/placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// Height of the scrolling part that a shortened window keeps at the least; below it the client
// area itself scrolls.
constexpr int leastScrollingHeight = 120;

// Gives `widget` a new parent at `position` there, looking and showing as before: the colours
// and font it had from its old parents are kept as its own.
void moveInto(QWidget *widget, QWidget *parent, QPoint position)
{
    const bool shown = !widget->isHidden();
    const QPalette palette = widget->palette();
    const QFont font = widget->font();
    widget->setParent(parent);
    widget->setPalette(palette);
    widget->setFont(font);
    widget->move(position);
    widget->setVisible(shown);
}

} // namespace

MdiForm::MdiForm(const char *name, const QString &caption, const QString &iconPath,
                 QSize clientSize)
    : m_designedSize(clientSize)
{
    setObjectName(QLatin1String(name));
    setWindowIcon(picturestore::icon(iconPath));
    setFixedSize(clientSize);

    m_subWindow = frmMDI::instance()->addProgramWindow(this);
    m_subWindow->setWindowIcon(windowIcon());
    m_subWindow->adjustSize();
    m_frameSize = m_subWindow->size() - clientSize;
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
    startAtTheTop();
}

void MdiForm::startAtTheTop()
{
    if (!m_scroller || m_page->height() == m_scroller->viewport()->height()) {
        return; // not shortened
    }
    // The window opens at its top, with its title and pictures, and the keyboard on the first
    // control in the order Tab goes that shows there (one of its buttons at the latest).
    m_scroller->verticalScrollBar()->setValue(0);
    QWidget *focused = focusWidget();
    if (!focused || inView(focused)) {
        return;
    }
    for (QWidget *next = focused->nextInFocusChain(); next != focused;
         next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isVisible()
            && next->isEnabled() && inView(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool MdiForm::inView(const QWidget *control) const
{
    if (!m_page->isAncestorOf(control)) {
        return true; // in the band
    }
    const QRect placed(control->mapTo(m_scroller->viewport(), QPoint(0, 0)), control->size());
    return m_scroller->viewport()->rect().contains(placed);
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
    fitToArea();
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

void MdiForm::keepInView(QWidget *strip)
{
    m_strip = strip;
    m_bandTop = std::clamp(strip->mapTo(this, QPoint(0, 0)).y(), 0, m_designedSize.height());
}

void MdiForm::fitToArea()
{
    if (m_bandTop < 0 || m_closed || m_subWindow->isMinimized()) {
        return;
    }
    const int designed = m_designedSize.height();
    const int bandHeight = designed - m_bandTop;
    const int room = m_subWindow->mdiArea()->viewport()->height() - m_frameSize.height();
    const int least = std::min(designed, bandHeight + leastScrollingHeight);
    const int fitted = std::clamp(room, least, designed);
    if (!m_scroller && fitted == designed) {
        return; // as designed
    }
    splitForScrolling();
    const bool shortened = fitted < designed;
    // A shortened window is widened by its scroll bar, so nothing of the page is hidden behind it.
    const int bar = shortened ? m_scroller->verticalScrollBar()->sizeHint().width() : 0;
    const QSize size(m_designedSize.width() + bar, fitted);
    // Not shortened, the page is as designed and the band lies over its own place on it.
    m_page->setFixedSize(m_designedSize.width(), shortened ? m_bandTop : designed);
    m_scroller->setVerticalScrollBarPolicy(shortened ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    m_scroller->setGeometry(0, 0, size.width(), shortened ? fitted - bandHeight : designed);
    m_band->move(0, fitted - bandHeight);
    m_band->raise();
    if (this->size() != size) {
        setFixedSize(size);
        // The frame takes its new bounds from its layout, which learns of the new size late.
        if (QLayout *frameLayout = m_subWindow->layout()) {
            frameLayout->activate();
        }
        m_subWindow->resize(size + m_frameSize);
    }
    if (QWidget *focused = focusWidget(); focused && m_page->isAncestorOf(focused)) {
        showWhole(focused);
    }
}

void MdiForm::splitForScrolling()
{
    if (m_scroller) {
        return;
    }
    const QPoint stripAt = m_strip->mapTo(this, QPoint(0, 0)) - QPoint(0, m_bandTop);
    const QList<QWidget *> controls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);

    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("page"));
    m_page->setPalette(palette());
    m_page->setAutoFillBackground(autoFillBackground());
    m_page->resize(m_designedSize);
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("pageScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control as designed; the page scrolls to the one it reaches.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar looks as the desktop's do, not in the window's own colours.
    m_scroller->verticalScrollBar()->setPalette(QApplication::palette());
    // In the window before the controls move onto it: moved within one window, they keep their
    // place in the order Tab goes.
    m_scroller->setWidget(m_page);
    m_band = new QWidget(this);
    m_band->setObjectName(QStringLiteral("buttonBand"));
    m_band->resize(m_designedSize.width(), m_designedSize.height() - m_bandTop);

    for (QWidget *control : controls) {
        if (!control->isWindow()) {
            moveInto(control, m_page, control->pos());
        }
    }
    moveInto(m_strip, m_band, stripAt);
    m_scroller->show();
    m_band->show();
    // A control that takes the focus from the keyboard or when the window opens comes into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void MdiForm::focusChanged(QWidget *now)
{
    // One clicked on is where the pointer is: moving it away would disturb a selection.
    if (m_scroller && now && m_page->isAncestorOf(now)
        && QGuiApplication::mouseButtons() == Qt::NoButton) {
        showWhole(now);
    }
}

void MdiForm::showWhole(QWidget *control)
{
    // The scroll area's own way shows only a text box's cursor.
    const QRect placed(control->mapTo(m_page, QPoint(0, 0)), control->size());
    m_scroller->ensureVisible(placed.center().x(), placed.center().y(), placed.width() / 2 + 1,
                              placed.height() / 2 + 1);
}

bool MdiForm::eventFilter(QObject *watched, QEvent *event)
{
    // When the client area changes size, the window fits itself to it again, and one the user has
    // not moved is placed again.
    if (event->type() == QEvent::Resize && m_subWindow && !m_closed
        && watched == m_subWindow->mdiArea()->viewport()) {
        if (m_subWindow->pos() == m_placedAt) {
            placeAtTop();
        } else {
            fitToArea();
        }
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
