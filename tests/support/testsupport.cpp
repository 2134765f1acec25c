#include "testsupport.h"

#include "shell/Application.h"
#include "shell/frmMDI.h"
#include "tree/frmCelticAstrologyDisplay.h"
#include "tree/frmCelticAstrologyMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testsupport {

void setUpApplication()
{
    app::setUp();
}

namespace {
constexpr const char *answerTimerName = "testsupport-answer";
}

void cancelPendingAnswers()
{
    const QList<QTimer *> timers = qApp->findChildren<QTimer *>(QLatin1String(answerTimerName),
                                                                Qt::FindDirectChildrenOnly);
    for (QTimer *timer : timers) {
        timer->stop();
        delete timer;
    }
}

frmMDI *showMainWindow()
{
    frmMDI *main = frmMDI::instance();
    main->showMaximized();
    return main;
}

frmCelticAstrologyMain *openTreeInput(frmMDI *main)
{
    QTest::mouseClick(main->findChild<QPushButton *>("cmdSelectOption_1"), Qt::LeftButton);
    return frmCelticAstrologyMain::exists() ? frmCelticAstrologyMain::instance() : nullptr;
}

frmCelticAstrologyDisplay *showTreeResult(frmMDI *main, int day, int month, int year)
{
    frmCelticAstrologyMain *input = openTreeInput(main);
    QTest::keyClicks(input->findChild<QLineEdit *>("txtFName"), "ann");
    QTest::keyClicks(input->findChild<QLineEdit *>("txtlName"), "lee");
    input->findChild<QComboBox *>("cmbDate")->setCurrentIndex(day - 1);
    input->findChild<QComboBox *>("cmbMonth")->setCurrentIndex(month - 1);
    input->findChild<QComboBox *>("cmbYear")->setCurrentIndex(year - 1900);
    QTest::mouseClick(input->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    return frmCelticAstrologyDisplay::exists() ? frmCelticAstrologyDisplay::instance() : nullptr;
}

void answerNextModal(std::function<void(QWidget *)> answer)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QLatin1String(answerTimerName));
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        } else if (clock->elapsed() > 10000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

std::shared_ptr<SeenMessage> expectMessageBox()
{
    auto seen = std::make_shared<SeenMessage>();
    answerNextModal([seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen->seen = true;
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        seen->buttonCount = static_cast<int>(box->buttons().size());
        seen->okOnly = seen->buttonCount == 1 && box->button(QMessageBox::Ok) != nullptr;
        if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->close();
        }
    });
    return seen;
}

UrlCatcher::UrlCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void UrlCatcher::open(const QUrl &url)
{
    opened << url;
}

QStringList visibleTopLevels()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            names << (widget->objectName().isEmpty()
                              ? QString::fromLatin1(widget->metaObject()->className())
                              : widget->objectName());
        }
    }
    return names;
}

void closeAllWindows()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            widget->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace testsupport
