#include "desktop/modDesktop.h"

#include "desktop/OrderlyEnd.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <climits>
#include <random>

#include <pwd.h>
#include <unistd.h>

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

// The save dialog, taking the name as the user typed it. Qt's own dialog reads quotes in the name
// as a list of names, will not go up with "..", and ignores a folder that does not exist; here a
// name is used as typed wherever Linux allows it, a relative name lies in the dialog's folder,
// "~" is the home folder, and a name that cannot be used is refused with a message.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    QString chosenPath() const { return m_chosenPath; }

    void accept() override
    {
        auto *nameField = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!nameField) {
            // Not the dialog layout this was made for: let the dialog decide.
            const QStringList files = selectedFiles();
            m_chosenPath = files.value(0);
            QFileDialog::accept();
            return;
        }
        QString path = nameField->text();
        if (path.isEmpty()) {
            return;
        }
        if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
            const QString home = homeFolder();
            if (home.isEmpty()) {
                refuse(QCoreApplication::translate("messages",
                                                   "Your home folder could not be found."));
                return;
            }
            path = home + path.mid(1);
        }
        path = QDir::cleanPath(directory().absoluteFilePath(path));
        QFileInfo target(path);
        if (target.isDir()) {
            setDirectory(path);
            nameField->clear();
            return;
        }
        if (!defaultSuffix().isEmpty() && !target.fileName().contains(QLatin1Char('.'))) {
            path += QLatin1Char('.') + defaultSuffix();
            target = QFileInfo(path);
        }
        if (!target.dir().exists()) {
            //: %1 is a folder the user typed in the save dialog.
            refuse(QCoreApplication::translate("messages", "The folder \"%1\" does not exist.")
                           .arg(QDir::toNativeSeparators(target.path())));
            return;
        }
        if (target.fileName().toLocal8Bit().size() > NAME_MAX) {
            refuse(QCoreApplication::translate("messages",
                                               "The name \"%1\" is too long for a file name.")
                           .arg(target.fileName()));
            return;
        }
        if (target.exists() && !confirmReplace(target.fileName())) {
            return;
        }
        m_chosenPath = path;
        QDialog::accept();
    }

private:
    void refuse(const QString &why) { showMessage(this, why, MessageIcon::Information); }

    bool confirmReplace(const QString &fileName)
    {
        auto *box = new QMessageBox(
                QMessageBox::Warning, windowTitle(),
                QCoreApplication::translate("messages",
                                            "%1 already exists.\nDo you want to replace it?")
                        .arg(fileName),
                QMessageBox::Yes | QMessageBox::No, this);
        box->setDefaultButton(QMessageBox::No);
        bool replace = false;
        runModal(box, [&] { replace = box->clickedButton() == box->button(QMessageBox::Yes); });
        return replace;
    }

    QString m_chosenPath;
};

} // namespace

QString homeFolder()
{
    // QDir::homePath() falls back to "/" when HOME is not set; the user database knows better.
    const QString fromEnvironment = qEnvironmentVariable("HOME");
    if (!fromEnvironment.isEmpty()) {
        return QDir::cleanPath(fromEnvironment);
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, Qt::Uninitialized);
    passwd entry {};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir || found->pw_dir[0] != '/') {
        return QString();
    }
    return QDir::cleanPath(QFile::decodeName(found->pw_dir));
}

bool runModal(QDialog *dialog, const std::function<void()> &whileOpen)
{
    if (OrderlyEnd::isEnding()) {
        // The program is ending: nothing new is asked or shown.
        delete dialog;
        return false;
    }
    QPointer<QDialog> alive(dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!alive) {
        return false;
    }
    if (whileOpen) {
        whileOpen();
    }
    delete dialog;
    return accepted;
}

bool showMessage(QWidget *parent, const QString &text, MessageIcon icon, const QString &title)
{
    const QPointer<QWidget> owner(parent);
    auto *box = new QMessageBox(icon == MessageIcon::Information ? QMessageBox::Information
                                                                 : QMessageBox::NoIcon,
                                title, text, QMessageBox::Ok, parent);
    // Wide enough for a window frame to show the whole title, with room for its buttons.
    constexpr int titleBarButtons = 120;
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        const int wanted = box->fontMetrics().horizontalAdvance(title) + titleBarButtons;
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    runModal(box);
    return !parent || owner;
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
    if (address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !QDesktopServices::openUrl(address)) {
        // A click that does nothing would look like a page that is still coming.
        QWidget *over = QApplication::activeModalWidget();
        showMessage(over ? over : QApplication::activeWindow(),
                    //: %1 is a web address.
                    QCoreApplication::translate("messages",
                                                "The page %1 could not be opened: no web browser "
                                                "could be started.")
                            .arg(address.toString()),
                    MessageIcon::Information);
    }
}

int screenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

QRect availableScreenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int screenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

QString chooseSavePath(QWidget *parent, const SaveDialogSetup &setup)
{
    auto *dialog = new SaveDialog(parent, setup.title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(setup.nameFilter);
    dialog->setDefaultSuffix(setup.defaultSuffix);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->selectFile(QString());
    QString path;
    const bool accepted = runModal(dialog, [&] { path = dialog->chosenPath(); });
    return accepted ? path : QString();
}

std::unique_ptr<QPrinter> choosePrinter(QWidget *parent, bool hasSelection,
                                        const QString &documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    auto *dialog = new QPrintDialog(printer.get(), parent);
    // Printing to a file suggests a file named after the document in the documents folder.
    if (auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            folder = homeFolder();
        }
        fileName->setText(QDir(folder).filePath(documentName + QStringLiteral(".pdf")));
    }
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog->setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                       : QAbstractPrintDialog::AllPages);
    if (!runModal(dialog)) {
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
