// The report window both sign programs share: a rich-text box with the composed report, Save
// (RTF through the save dialog), Print (through the print dialog), the forum links, clickable
// web addresses and the copy barrier. Modal over its result window; each program supplies its
// caption, icon and the report composed from the sign shown.
#pragma once

#include "report/reportcomposition.h"

#include <QDialog>
#include <QPointer>

class QTextEdit;
class SignResultWindow;

class ReportWindow : public QDialog
{
    Q_OBJECT
public:
    // Load step: link recognition on, placement, then the report inserted run by run.
    void load();

    bool isClosed() const { return m_closed; }
    // Closes the window; its close step runs.
    void closeWindow() { close(); }

protected:
    // `report` over `source`, the result window whose sign it tells of.
    ReportWindow(const char *name, const QString &caption, const QString &iconPath,
                 SignResultWindow *source, QList<reportcomposition::Run> report);

    // However the dialog ends (its close box, Escape as with any dialog, or a rejection), its
    // close step runs once.
    void done(int result) override;
    // What the report is called where it leaves the suite: the print job, and the name of the PDF
    // file that printing to a file suggests.
    void setDocumentName(const QString &name) { m_documentName = name; }

private:
    void cmdSave_Click();
    void cmdPrint_Click();
    void insertRuns(const QList<reportcomposition::Run> &runs);

    QTextEdit *m_report;
    QPointer<SignResultWindow> m_source;
    QList<reportcomposition::Run> m_runs;
    QString m_documentName;
    bool m_closed = false;
};
