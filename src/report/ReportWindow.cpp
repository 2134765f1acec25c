/*
 * Shows a composed report in a modal dialog over the window it came from, with web links, Save and
 * Print buttons and a branding link. The constructor builds the widgets and keeps the runs. load
 * hooks link handling onto the report box, places the dialog and only then inserts the runs, so
 * the link finder sees the whole report arrive. Save writes the document as RTF and Print sends
 * the box to a chosen printer; either one reports a failure in a message. When the dialog
 * finishes, done unhooks the links and shows the source window again, once.
 */
#include "report/ReportWindow.h"

#include "content/captions.h"
#include "content/colours.h"
#include "content/strings.h"
#include "desktop/ClickLabel.h"
#include "desktop/CopyBarrier.h"
#include "desktop/look.h"
#include "desktop/modDesktop.h"
#include "desktop/picturestore.h"
#include "desktop/twips.h"
#include "report/SignResultWindow.h"
#include "report/modRTB.h"
#include "report/reportfile.h"
#include "report/reportprint.h"
#include "shell/modHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextEdit>

using twips::tw;

namespace {

ClickLabel *reportLink(QWidget *parent, const char *name, const QString &text, QRgb colour,
                       bool bold, void (*open)())
{
    ClickLabel::LinkLook style { colour, std::nullopt };
    style.bold = bold;
    return ClickLabel::makeLink(parent, name, text, style, open);
}

// Lookups in the "report" context, the one the QT_TRANSLATE_NOOP marks in this file use.
constexpr strings::InContext translated { "report" };

// A button that `key` presses too, from anywhere in the window; its tooltip names the key.
QPushButton *reportButton(QWidget *parent, const char *name, const char *caption, int left,
                          QKeySequence::StandardKey key)
{
    const QString text = translated(caption);
    QPushButton *button = look::button(parent, name, text, QColor(colours::lightBlueViolet));
    look::placeAndFitCaption(button, tw(left), tw(6570), tw(1125), tw(345));
    // The shortcut belongs to the parent window, not the button, so the key works wherever the
    // focus is in that window.
    auto *shortcut = new QShortcut(key, parent);
    QObject::connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    // The caption as it shows: "&&" is one "&", a single "&" marks the access key.
    const QString shown = QString(text).replace(QRegularExpression(QStringLiteral("&(.)")),
                                                QStringLiteral("\\1"));
    // e.g. "Save (Ctrl+S)", with the key in the platform's own spelling.
    button->setToolTip(QStringLiteral("%1 (%2)").arg(
            shown, QKeySequence(key).toString(QKeySequence::NativeText)));
    return button;
}

} // namespace

ReportWindow::ReportWindow(const char *name, const QString &caption, const QString &iconPath,
                           SignResultWindow *source, QList<reportcomposition::Run> report)
    : QDialog(source,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
    , m_source(source)
    , m_runs(std::move(report))
{
    setObjectName(QLatin1String(name));
    // A closed dialog deletes itself; a pointer kept to it elsewhere goes stale once it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowIcon(picturestore::icon(iconPath));
    // Application-modal: the other windows take no input while the report is open.
    setWindowModality(Qt::ApplicationModal);
    modDesktop::keepFromMinimizing(this);
    setFixedSize(tw(7725), tw(7590));
    look::setBackground(this, QColor(colours::darkPurple));

    ClickLabel *forum
            = reportLink(this, "Label14",
                         translated(QT_TRANSLATE_NOOP(
                                 "report", "The Most Popular Online Mystic Discussion Forum")),
                         colours::cyan, false, modHelp::OpenHomePage);
    look::place(forum, tw(1747), 0, tw(4230), tw(195));
    ClickLabel *visit = reportLink(this, "Label1", captions::visitSiteNowCaption(), colours::cyan,
                                   false, modHelp::OpenHomePage);
    look::place(visit, tw(1867), tw(180), tw(3990), tw(195));

    m_report = new QTextEdit(this);
    m_report->setObjectName(QStringLiteral("RTB"));
    //: What a screen reader calls the box that holds the report.
    look::nameAfter(m_report, translated(QT_TRANSLATE_NOOP("report", "Report")));
    m_report->setReadOnly(true);
    m_report->setAcceptRichText(true);
    m_report->setFont(reportcomposition::reportFont());
    // The default font is set on the document as well as the widget, so text inserted without a
    // font of its own takes the report font.
    m_report->document()->setDefaultFont(reportcomposition::reportFont());
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The desktop's window-text colour, unless a dark desktop palette makes it unreadable on the
    // pale yellow box.
    look::setEditColours(m_report, QColor(colours::paleYellow),
                         look::readableOn(palette().color(QPalette::WindowText),
                                          QColor(colours::paleYellow), QColor(colours::black)));
    look::place(m_report, tw(30), tw(390), tw(7665), tw(6135));
    CopyBarrier::install(m_report);

    QPushButton *save = reportButton(this, "cmdSave", QT_TRANSLATE_NOOP("report", "&Save"), 5400,
                                     QKeySequence::Save);
    connect(save, &QPushButton::clicked, this, &ReportWindow::cmdSave_Click);
    QPushButton *print = reportButton(this, "cmdPrint", QT_TRANSLATE_NOOP("report", "&Print"), 6555,
                                      QKeySequence::Print);
    connect(print, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);

    ClickLabel *business = reportLink(this, "Label2", captions::businessCaption(),
                                      colours::paleCyan, true, modHelp::OpenBrandingOffer);
    look::place(business, tw(30), tw(6960), tw(7665), tw(615));
}

void ReportWindow::load()
{
    modRTB::HookReportLinks(m_report);
    // Centred across the screen at the top edge: e.g. a 1920-pixel screen and a 520-pixel dialog
    // give x = 700.
    move((modDesktop::screenWidth() - width()) / 2, 0);
    // Runs go in after HookReportLinks, so the link finder is watching when the report arrives.
    insertRuns(m_runs);
}

void ReportWindow::insertRuns(const QList<reportcomposition::Run> &runs)
{
    QTextCursor cursor = m_report->textCursor();
    // One edit: whoever watches the document (the link finder) looks once, at the whole report.
    cursor.beginEditBlock();
    reportcomposition::insertRuns(cursor, runs);
    cursor.endEditBlock();
    // The reader starts at the top of the report.
    cursor.movePosition(QTextCursor::Start);
    m_report->setTextCursor(cursor);
}

void ReportWindow::cmdSave_Click()
{
    //: The save dialog's file type; "(*.rtf)" stays as it is.
    const QString path = modDesktop::chooseSavePath(
            this,
            { captions::suiteTitle(),
              translated(QT_TRANSLATE_NOOP("report", "Rich Text Format (*.rtf)")),
              QStringLiteral("txt") });
    if (path.isEmpty()) {
        return; // cancelled
    }
    // The box's whole document is saved, formatting included, whatever part of it is selected.
    const reportfile::Outcome outcome = reportfile::saveRtfFile(path, *m_report->document());
    if (!outcome.ok()) {
        modDesktop::showMessage(this, reportfile::failureMessage(path, outcome),
                                modDesktop::MessageIcon::Information);
    }
}

void ReportWindow::cmdPrint_Click()
{
    const std::unique_ptr<printroad::ChosenPrinter> printer = modDesktop::choosePrinter(
            this, m_report->textCursor().hasSelection(), m_documentName);
    if (!printer) {
        return; // cancelled, or printing is not available (the user was told)
    }
    const reportfile::Outcome outcome = reportprint::printReport(*printer, *m_report);
    if (outcome.ok()) {
        return;
    }
    const QString file = printer->outputFile();
    // A failure names the output file when printing went to one, in the platform's path
    // separators; otherwise it uses a general sentence. The reason from printReport follows after
    // a blank line.
    const QString what = file.isEmpty()
            ? QCoreApplication::translate("messages", "The report could not be printed.")
            //: %1 is the path of the PDF file printing to a file writes.
            : QCoreApplication::translate("messages", "The report could not be printed to \"%1\".")
                      .arg(QDir::toNativeSeparators(file));
    modDesktop::showMessage(this, what + QStringLiteral("\n\n") + outcome.failure,
                            modDesktop::MessageIcon::Information);
}

void ReportWindow::done(int result)
{
    // m_closed lets the unhooking and the return to the source run only the first time done is
    // reached.
    if (!m_closed) {
        m_closed = true;
        modRTB::UnhookReportLinks();
        // Nothing is shown again when m_source is null.
        if (m_source) {
            m_source->showInFrame();
        }
    }
    // The base call, which ends the dialog, comes after the steps above, each time.
    QDialog::done(result);
}
