// Helpers the GUI tests share: answering modal dialogs, catching opened web pages, and checking
// that a test leaves no window behind.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;
class frmCelticAstrologyDisplay;
class frmCelticAstrologyMain;
class frmMDI;

namespace testsupport {

// Application set-up for a test run: the suite's style and fonts.
void setUpApplication();

// The main window, shown maximized as at start-up (wait for it to be exposed).
frmMDI *showMainWindow();

// The tree program's input window, opened with the main window's selector button.
frmCelticAstrologyMain *openTreeInput(frmMDI *main);

// The tree result for a date, looked up through the input window with names filled in.
frmCelticAstrologyDisplay *showTreeResult(frmMDI *main, int day, int month, int year = 2000);

// Answers the next modal widget that opens: once QApplication::activeModalWidget() is a widget
// other than the one active now, `answer` gets it and must close it. Gives up after a few
// seconds.
void answerNextModal(std::function<void(QWidget *)> answer);

// Stops every answer still waiting, so a failed test cannot answer the next test's dialogs.
void cancelPendingAnswers();

// What a message box showed.
struct SeenMessage
{
    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okOnly = false;
};

// Answers the next message box with OK and reports what it showed.
std::shared_ptr<SeenMessage> expectMessageBox();

// Catches the web pages the suite asks the desktop to open, instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url);
};

// Top-level widgets still visible, by object name.
QStringList visibleTopLevels();

// Closes and deletes every top-level widget, then lets deferred deletions run.
void closeAllWindows();

// Saves a picture of `widget` under build/screenshots/ for a person to look at.
void saveScreenshot(QWidget *widget, const QString &name);

} // namespace testsupport
