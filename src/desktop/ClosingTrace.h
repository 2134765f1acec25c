// A trace of the suite's windows and dialogs as they close, for whoever follows an ending from
// outside (the signal tests). Off unless its logging category is enabled, for example with
// QT_LOGGING_RULES="ardvel.windows.debug=true"; then each window is named once as it closes.
#pragma once

#include <QLoggingCategory>
#include <QObject>

Q_DECLARE_LOGGING_CATEGORY(windowsGoing)

class ClosingTrace : public QObject
{
    Q_OBJECT
public:
    // Starts the trace for the rest of the run when its category is enabled; once is enough.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClosingTrace();
};
