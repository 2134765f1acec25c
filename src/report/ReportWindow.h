// The report window both sign programs share: a rich-text box with the composed report, Save
// (RTF through the save dialog), Print (through the print dialog), the forum links, clickable
// web addresses and the copy barrier. Modal over its result window, whose shown values it reads;
// each program supplies its caption, icon and headings.
#pragma once

#include "report/reportcomposition.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QTextEdit;
class SignResultWindow;

class ReportWindow : public QDialog
{
    Q_OBJECT
public:
    // Load step: link recognition on, placement, then the report composed from what the result
    // window shows now, inserted run by run.
    void load();

    bool isClosed() const { return m_closed; }
    // Closes the window; its close step runs.
    void closeWindow() { close(); }

protected:
    // A report over `source`, the result window whose shown values it reads; its sections carry
    // `headings`, in order.
    ReportWindow(const char *name, const QString &caption, const QString &iconPath,
                 SignResultWindow *source, QStringList headings);

    // However the dialog ends (its close box or a rejection), its close step runs once.
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    // What the report is called where it leaves the suite: the print job, and the name of the PDF
    // file that printing to a file suggests.
    void setDocumentName(const QString &name) { m_documentName = name; }

private:
    void cmdSave_Click();
    void cmdPrint_Click();
    void insertRuns(const QList<reportcomposition::Run> &runs);

    QTextEdit *m_report;
    QPointer<SignResultWindow> m_source;
    QStringList m_headings;
    QString m_documentName;
    bool m_closed = false;
};
