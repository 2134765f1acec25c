#include "report/ReportWindow.h"

#include "content/captions.h"
#include "report/ReportFile.h"
#include "report/ReportPrint.h"
#include "shell/ClickLabel.h"
#include "shell/CopyBarrier.h"
#include "shell/MdiForm.h"
#include "shell/appinfo.h"
#include "shell/colours.h"
#include "shell/look.h"
#include "shell/modDesktop.h"
#include "shell/modHelp.h"
#include "shell/modRTB.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

namespace {

void styleLink(ClickLabel *label, QRgb colour, bool bold, int left, int top, int width, int height)
{
    label->setFont(look::verdana(8.25, bold, true));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    look::setTextColour(label, QColor(colour));
    look::place(label, tw(left), tw(top), tw(width), tw(height));
}

QPushButton *reportButton(QWidget *parent, const char *name, const char *caption, int left)
{
    QPushButton *button
            = look::button(parent, name, QLatin1String(caption), QColor(colours::lightBlueViolet));
    look::place(button, tw(left), tw(6570), tw(1125), tw(345));
    return button;
}

} // namespace

ReportWindow::ReportWindow(const char *name, const QString &caption, const QString &iconPath,
                           MdiForm *resultWindow)
    : QDialog(resultWindow,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
    , m_resultWindow(resultWindow)
{
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowIcon(QIcon(iconPath));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(tw(7725), tw(7590));
    look::setBackground(this, QColor(colours::darkPurple));

    ClickLabel *forum = makeLinkLabel(
            this, "Label14", QStringLiteral("The Most Popular Online Mystic Discussion Forum"),
            modHelp::OpenHomePage);
    styleLink(forum, colours::cyan, false, 1747, 0, 4230, 195);
    ClickLabel *visit
            = makeLinkLabel(this, "Label1", content::visitSiteNowCaption(), modHelp::OpenHomePage);
    styleLink(visit, colours::cyan, false, 1867, 180, 3990, 195);

    m_RTB = new QTextEdit(this);
    m_RTB->setObjectName(QStringLiteral("RTB"));
    m_RTB->setReadOnly(true);
    m_RTB->setAcceptRichText(true);
    m_RTB->setFont(look::verdana(9.75));
    m_RTB->document()->setDefaultFont(look::verdana(9.75));
    m_RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    look::setEditColours(m_RTB, QColor(colours::paleYellow), palette().color(QPalette::Text));
    look::place(m_RTB, tw(30), tw(390), tw(7665), tw(6135));
    CopyBarrier::install(m_RTB);

    QPushButton *save = reportButton(this, "cmdSave", "&Save", 5400);
    connect(save, &QPushButton::clicked, this, &ReportWindow::cmdSave_Click);
    QPushButton *print = reportButton(this, "cmdPrint", "&Print", 6555);
    connect(print, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);

    ClickLabel *business
            = makeLinkLabel(this, "Label2", content::businessCaption(), modHelp::OpenBrandingOffer);
    styleLink(business, qRgb(128, 255, 255), true, 30, 6960, 7665, 615);
}

void ReportWindow::loadReport(const QList<report::Run> &runs)
{
    modRTB::HookReportLinks(m_RTB, this);
    move((modDesktop::screenWidth() - width()) / 2, 0);
    insertRuns(runs);
}

void ReportWindow::insertRuns(const QList<report::Run> &runs)
{
    QTextCursor cursor = m_RTB->textCursor();
    for (const report::Run &run : runs) {
        QTextCharFormat format;
        if (run.colour) {
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setForeground(QColor(*run.colour));
        }
        cursor.insertText(run.text, format);
    }
    // The reader starts at the top of the report.
    cursor.movePosition(QTextCursor::Start);
    m_RTB->setTextCursor(cursor);
}

void ReportWindow::cmdSave_Click()
{
    const QString path = modDesktop::chooseSavePath(this,
                                                    { QLatin1String(app::title),
                                                      QStringLiteral("Rich Text Format (*.rtf)"),
                                                      QStringLiteral("txt") });
    if (!path.isEmpty()) {
        report::saveRtfFile(path, *m_RTB->document());
    }
}

void ReportWindow::cmdPrint_Click()
{
    const std::unique_ptr<QPrinter> printer
            = modDesktop::choosePrinter(this, m_RTB->textCursor().hasSelection());
    if (printer) {
        report::printReport(*printer, *m_RTB);
    }
}

void ReportWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closed) {
        m_closed = true;
        modRTB::UnhookReportLinks();
        if (m_resultWindow) {
            m_resultWindow->showInFrame();
        }
    }
    QDialog::closeEvent(event);
}

void ReportWindow::keyPressEvent(QKeyEvent *event)
{
    // Only the close box closes a report; Escape must not throw it away by accident.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
