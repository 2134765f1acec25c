#include "desktop/modDesktop.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QUrl>

#include <random>

namespace modDesktop {

namespace {

std::function<double()> &replacedRandomSource()
{
    static std::function<double()> source;
    return source;
}

double clockSeededRandom()
{
    static std::mt19937_64 engine(
            static_cast<std::mt19937_64::result_type>(QDateTime::currentMSecsSinceEpoch()));
    static std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(engine);
}

} // namespace

void showMessage(QWidget *parent, const QString &text, appinfo::MessageIcon icon,
                 const QString &title)
{
    QMessageBox box(icon == appinfo::MessageIcon::Information ? QMessageBox::Information
                                                              : QMessageBox::NoIcon,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}

void emptyClipboard()
{
    QGuiApplication::clipboard()->clear();
}

QString clipboardText(bool selection)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (selection && !clipboard->supportsSelection()) {
        return QString();
    }
    return clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
}

void openAddress(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    if (address.isValid()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        QDesktopServices::openUrl(address);
    }
}

int screenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int screenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

QString chooseSavePath(QWidget *parent, const SaveDialogSetup &setup)
{
    QFileDialog dialog(parent, setup.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(setup.nameFilter);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<QPrinter> choosePrinter(QWidget *parent, bool hasSelection)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                      : QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return printer;
}

double nextRandom()
{
    const auto &source = replacedRandomSource();
    return source ? source() : clockSeededRandom();
}

void setRandomSource(std::function<double()> source)
{
    replacedRandomSource() = std::move(source);
}

} // namespace modDesktop
