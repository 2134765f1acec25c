// The report window both sign programs share: a rich-text box with the composed report, Save
// (RTF through the save dialog), Print (through the print dialog), the forum links, clickable
// web addresses and the copy barrier. Modal over its result window; each program supplies its
// caption, icon and composition.
#pragma once

#include "report/ReportComposition.h"

#include <QDialog>
#include <QPointer>

class MdiForm;
class QTextEdit;

class ReportWindow : public QDialog
{
    Q_OBJECT
public:
    bool isClosed() const { return m_closed; }
    // Closes the window; its close step runs.
    void closeWindow() { close(); }

protected:
    ReportWindow(const char *name, const QString &caption, const QString &iconPath,
                 MdiForm *resultWindow);

    // Load step: link recognition on, placement, then the report inserted run by run.
    void loadReport(const QList<report::Run> &runs);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdSave_Click();
    void cmdPrint_Click();
    void insertRuns(const QList<report::Run> &runs);

    QTextEdit *m_RTB;
    QPointer<MdiForm> m_resultWindow;
    bool m_closed = false;
};
