#include "report/modRTB.h"

#include "content/colours.h"
#include "desktop/modDesktop.h"
#include "report/webaddresses.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// Link display and clicks for one box. The links are painted as extra selections, so the
// document's own formats (what is saved and printed) stay as they were composed.
class LinkHook : public QObject
{
public:
    explicit LinkHook(QTextEdit *box)
        : QObject(box)
        , m_box(box)
        , m_restingCursor(box->viewport()->cursor())
    {
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
        connect(box->document(), &QTextDocument::contentsChanged, this, &LinkHook::recognise);
        recognise();
    }

    // Gives the box back its own look and handling. Not done on destruction: a hook that goes
    // with its box must not touch the box while it is being destroyed.
    void release()
    {
        m_box->viewport()->removeEventFilter(this);
        m_box->setExtraSelections({});
        m_box->viewport()->setCursor(m_restingCursor);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton) {
                if (const webaddresses::WebAddress *link = linkAt(press->position().toPoint())) {
                    modDesktop::openAddress(link->url);
                }
            }
        } else if (event->type() == QEvent::MouseMove) {
            const auto *move = static_cast<QMouseEvent *>(event);
            m_box->viewport()->setCursor(linkAt(move->position().toPoint())
                                                 ? QCursor(Qt::PointingHandCursor)
                                                 : m_restingCursor);
        }
        // The box handles every event as it would without links.
        return QObject::eventFilter(watched, event);
    }

private:
    void recognise()
    {
        m_links = webaddresses::find(m_box->document()->toPlainText());
        QList<QTextEdit::ExtraSelection> shown;
        for (const webaddresses::WebAddress &link : std::as_const(m_links)) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(m_box->document());
            selection.cursor.setPosition(link.start);
            selection.cursor.setPosition(link.start + link.length, QTextCursor::KeepAnchor);
            selection.format.setForeground(QColor(colours::linkBlue));
            selection.format.setFontUnderline(true);
            shown.append(selection);
        }
        m_box->setExtraSelections(shown);
    }

    // The link under a point of the viewport, if any.
    const webaddresses::WebAddress *linkAt(QPoint point) const
    {
        const QPointF inDocument = point
                + QPointF(m_box->horizontalScrollBar()->value(),
                          m_box->verticalScrollBar()->value());
        const int position = m_box->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        if (position < 0) {
            return nullptr;
        }
        // The hit position is a gap between characters: the character hit lies on the side
        // of the gap the point is on.
        QTextCursor gap(m_box->document());
        gap.setPosition(position);
        const int character = point.x() < m_box->cursorRect(gap).x() ? position - 1 : position;
        for (const webaddresses::WebAddress &link : m_links) {
            if (character >= link.start && character < link.start + link.length) {
                return &link;
            }
        }
        return nullptr;
    }

    QPointer<QTextEdit> m_box;
    QCursor m_restingCursor;
    QList<webaddresses::WebAddress> m_links;
};

// The one hook in place, if any. It belongs to the hooked box and goes with it.
QPointer<LinkHook> &currentHook()
{
    static QPointer<LinkHook> hook;
    return hook;
}

} // namespace

namespace modRTB {

void HookReportLinks(QTextEdit *richText)
{
    UnhookReportLinks();
    if (richText) {
        currentHook() = new LinkHook(richText);
    }
}

void UnhookReportLinks()
{
    if (LinkHook *hook = currentHook()) {
        hook->release();
        delete hook;
    }
}

} // namespace modRTB
