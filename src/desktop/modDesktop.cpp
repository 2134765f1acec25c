#include "desktop/modDesktop.h"

#include "desktop/OrderlyEnd.h"
#include "desktop/randomsource.h"
#include "desktop/savepath.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLibrary>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace modDesktop {

namespace {

// Qt's list of files writes sizes and dates in the desktop's locale whatever language the suite
// speaks; this shows them in the suite's (QLocale's default), as the rest of the dialog is.
class FilesInSpokenLocale : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid()) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index);
        enum Column { Name, Size, Type, Modified };
        if (index.column() == Size && !files->isDir(file)) {
            return QLocale().formattedDataSize(files->size(file));
        }
        if (index.column() == Modified) {
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The save dialog, taking the name as the user typed it. Qt's own dialog reads quotes in the name
// as a list of names, will not go up with "..", and ignores a folder that does not exist; here
// savepath::judge() decides what a typed name means, and a name that cannot be used is refused
// with a message.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    QString chosenPath() const { return m_chosenPath; }

    void accept() override
    {
        auto *nameField = fileNameField();
        if (!nameField) {
            // Not the dialog layout this was made for: let the dialog decide.
            const QStringList files = selectedFiles();
            m_chosenPath = files.value(0);
            QFileDialog::accept();
            return;
        }
        using Step = savepath::Verdict::Step;
        const savepath::Verdict verdict
                = savepath::judge(nameField->text(), directory(), defaultSuffix(), homeFolder());
        switch (verdict.step) {
        case Step::Stay:
            return;
        case Step::OpenFolder:
            setDirectory(verdict.path);
            nameField->clear();
            return;
        case Step::Refuse:
            refuse(verdict.refusal);
            return;
        case Step::AskToReplace:
            if (!confirmReplace(QFileInfo(verdict.path).fileName())) {
                return;
            }
            break;
        case Step::Take:
            break;
        }
        m_chosenPath = verdict.path;
        QDialog::accept();
    }

private:
    // Qt's own name for the line edit of its widget-based file dialog (Qt 6.4); no public
    // accessor reaches it. Null where a Qt version names it otherwise.
    QLineEdit *fileNameField() const
    {
        return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    }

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

// Brings a minimized modal window back with the window it is over (see keepFromMinimizing).
class MinimizeRefusal : public QObject
{
public:
    explicit MinimizeRefusal(QWidget *modal)
        : QObject(modal)
        , m_modal(modal)
    {
        modal->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_modal && event->type() == QEvent::WindowStateChange
            && m_modal->isMinimized()) {
            // Once the window manager is done minimizing: asked back at once, it may not listen.
            QTimer::singleShot(0, this, &MinimizeRefusal::comeBack);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void comeBack()
    {
        if (!m_modal->isVisible() || !m_modal->isMinimized()) {
            return;
        }
        QWidget *owner = m_modal->parentWidget() ? m_modal->parentWidget()->window() : nullptr;
        if (owner && owner->isMinimized()) {
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
        }
        m_modal->setWindowState(m_modal->windowState() & ~Qt::WindowMinimized);
        m_modal->raise();
        m_modal->activateWindow();
    }

    QWidget *m_modal;
};

} // namespace

void keepFromMinimizing(QWidget *modal)
{
    new MinimizeRefusal(modal);
}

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

FocusOrigin focusOrigin(QWidget *parent)
{
    QWidget *window = parent ? parent->window() : QApplication::activeWindow();
    QWidget *focused = QApplication::focusWidget();
    return { window, focused && window && focused->window() == window ? focused : nullptr };
}

namespace {

// Whether the keyboard can be given to `control`, a control of `window`.
bool takesFocus(const QWidget *control, const QWidget *window)
{
    return control && control->window() == window && control->isVisible() && control->isEnabled()
            && control->focusPolicy() != Qt::NoFocus;
}

} // namespace

void returnFocus(const FocusOrigin &origin)
{
    QWidget *window = origin.window;
    if (!window || !window->isVisible() || OrderlyEnd::isEnding()) {
        return;
    }
    QWidget *control = origin.control;
    if (!takesFocus(control, window)) {
        control = window->focusWidget();
    }
    // The first control Tab would reach.
    for (QWidget *next = window->nextInFocusChain(); !takesFocus(control, window) && next != window;
         next = next->nextInFocusChain()) {
        if (takesFocus(next, window) && (next->focusPolicy() & Qt::TabFocus)) {
            control = next;
        }
    }
    window->activateWindow();
    if (takesFocus(control, window)) {
        control->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool runModal(QDialog *dialog, const std::function<void()> &whileOpen)
{
    if (OrderlyEnd::isEnding()) {
        // The program is ending: nothing new is asked or shown.
        delete dialog;
        return false;
    }
    const FocusOrigin origin = focusOrigin(dialog->parentWidget());
    QPointer<QDialog> alive(dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!alive) {
        returnFocus(origin);
        return false;
    }
    if (whileOpen) {
        whileOpen();
    }
    delete dialog;
    returnFocus(origin);
    return accepted;
}

MessageOwner showMessage(QWidget *parent, const QString &text, MessageIcon icon,
                         const QString &title)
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
    return !parent || owner ? MessageOwner::StillThere : MessageOwner::Gone;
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
    dialog->setProxyModel(new FilesInSpokenLocale(dialog));
    dialog->selectFile(QString());
    QString path;
    const bool accepted = runModal(dialog, [&] { path = dialog->chosenPath(); });
    return accepted ? path : QString();
}

namespace {

// Where the printing module is looked for; empty: beside the executable.
QString &printingFolder()
{
    static QString folder;
    return folder;
}

// The printing module's path.
QString printingModulePath()
{
    QString folder = printingFolder();
    if (folder.isEmpty()) {
        // Relative to the executable's folder, so that an installed tree can move.
        folder = QDir(QCoreApplication::applicationDirPath())
                         .filePath(SUITE_PRINTING_FROM_EXECUTABLE);
    }
    return QDir::cleanPath(QDir(folder).filePath(QLatin1String(printroad::moduleFileName)));
}

// The printing module's functions, loading it the first time; null when it cannot be loaded.
// Once loaded it stays: printers it made may still be alive.
const printroad::Table *printing()
{
    static QString loadedFrom;
    static const printroad::Table *table = nullptr;
    const QString path = printingModulePath();
    if (table && path == loadedFrom) {
        return table;
    }
    QLibrary module(path);
    const auto entry = reinterpret_cast<printroad::Entry>(module.resolve(printroad::entryPoint));
    const printroad::Table *found = entry ? entry() : nullptr;
    if (!found || found->version != printroad::tableVersion) {
        const QString why = found   ? QStringLiteral("it belongs to another build")
                : module.isLoaded() ? QStringLiteral("it has no entry point")
                                    : module.errorString();
        qWarning("The printing module %s could not be loaded: %s", qPrintable(path),
                 qPrintable(why));
        return nullptr;
    }
    loadedFrom = path;
    table = found;
    return table;
}

} // namespace

std::unique_ptr<printroad::ChosenPrinter> choosePrinter(QWidget *parent, bool hasSelection,
                                                        const QString &documentName)
{
    const printroad::Table *module = printing();
    if (!module) {
        showMessage(parent,
                    //: %1 is the path of the missing or damaged file.
                    QCoreApplication::translate("messages",
                                                "Printing is not available: the suite's printing "
                                                "module %1 is missing or damaged. Installing the "
                                                "suite again puts it right.")
                            .arg(QDir::toNativeSeparators(printingModulePath())),
                    MessageIcon::Information);
        return nullptr;
    }
    const printroad::Borrowed borrowed { &runModal, &homeFolder };
    return std::unique_ptr<printroad::ChosenPrinter>(
            module->choosePrinter(borrowed, parent, hasSelection, documentName));
}

std::unique_ptr<printroad::ChosenPrinter> pdfPrinter(const QString &file,
                                                     const QString &documentName)
{
    const printroad::Table *module = printing();
    return std::unique_ptr<printroad::ChosenPrinter>(module ? module->pdfPrinter(file, documentName)
                                                            : nullptr);
}

void lookForPrintingIn(const QString &folder)
{
    printingFolder() = folder;
}

double nextRandom()
{
    return randomsource::next();
}

void setRandomSource(std::function<double()> source)
{
    randomsource::replace(std::move(source));
}

} // namespace modDesktop
