// The suite's one door to the desktop: message boxes, the save and print dialogs, the clipboard,
// the default browser, the screen and the random source. No other code calls these services.
#pragma once

#include "content/captions.h"
#include "desktop/printroad.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QDialog;
class QUrl;

namespace modDesktop {

// Where the keyboard goes back to when a dialog closes: the window it was opened from and the
// control that had the focus there.
struct FocusOrigin
{
    QPointer<QWidget> window;
    QPointer<QWidget> control;
};

// The origin of a dialog opened now over `parent` (over the active window where it has none).
FocusOrigin focusOrigin(QWidget *parent);

// Makes the origin's window the active one again, with the focus on its control, or where that
// went or no longer shows, on the control the window last had or its first one. A window manager
// can leave the focus on a dialog that is already gone (seen when two close one after the
// other), so this is asked of it explicitly.
void returnFocus(const FocusOrigin &origin);

// A modal window asks the window manager for no minimize button; some (openbox) offer one
// anyway, and a minimized modal window leaves the suite blocked behind nothing. Once this is
// called, `modal` comes straight back whenever it is minimized, and so does the window it is
// over.
void keepFromMinimizing(QWidget *modal);

// Shows `dialog`, made with new, modally and deletes it once it is closed; `whileOpen` then reads
// what it needs from it. Whatever happens while it is open, even its parent going (and the
// dialog with it), nothing is deleted twice. Returns whether the dialog was accepted. While the
// program is ending no dialog opens: it is deleted at once and counts as cancelled. Afterwards
// the focus is back where the dialog was opened from.
bool runModal(QDialog *dialog, const std::function<void()> &whileOpen = {});

// Icons a message box can carry.
enum class MessageIcon { None, Information };

// Whether the window a message box was shown over is still there once the box is dismissed.
enum class MessageOwner {
    StillThere,
    Gone, // its window was closed while the box was open: the caller must touch nothing of it
};

// Shows a modal message box with one OK button; returns when it is dismissed.
MessageOwner showMessage(QWidget *parent, const QString &text, MessageIcon icon,
                         const QString &title = captions::suiteTitle());

// Leaves the system clipboard empty.
void emptyClipboard();

// Text on the clipboard, or on the X11 selection when `selection` is set (for pasting).
QString clipboardText(bool selection);

// Asks the desktop to show a web page in the default browser. Only http and https addresses
// are opened; when no browser can be started, a message box names the address.
void openAddress(const QUrl &address);

// Width of the screen the suite runs on, in logical pixels.
int screenWidth();

// Height of that screen, in logical pixels.
int screenHeight();

// The part of that screen windows may use (without panels and docks), in logical pixels.
QRect availableScreenArea();

struct SaveDialogSetup
{
    QString title;
    QString nameFilter;
    QString defaultSuffix;
};

// Asks for a file to save to (the dialog confirms replacing an existing file); an empty
// result means the user cancelled.
QString chooseSavePath(QWidget *parent, const SaveDialogSetup &setup);

// Lets the user choose a printer. Null when the user cancelled, or when the printing module
// could not be loaded: a message box has then said so. `hasSelection` starts the dialog with its
// range set to the selection; `documentName` names the print job, and printing to a file suggests
// "<documentName>.pdf" in the user's documents folder.
std::unique_ptr<printroad::ChosenPrinter> choosePrinter(QWidget *parent, bool hasSelection,
                                                        const QString &documentName);

// A printer printing to the PDF file `file` without asking the user, as Qt's printer starts;
// null when the printing module could not be loaded (nothing is shown).
std::unique_ptr<printroad::ChosenPrinter> pdfPrinter(const QString &file,
                                                     const QString &documentName);

// Where the printing module is looked for: the folder given, instead of its place beside the
// executable. Only tests use it; an empty folder returns to the place beside the executable.
void lookForPrintingIn(const QString &folder);

// The user's home folder: HOME, or the user database's entry when HOME is not set; empty when
// neither names one.
QString homeFolder();

// Next value of the random source: uniform, 0 <= r < 1. Seeded from the clock once per run.
double nextRandom();

// Replaces the random source (tests); an empty function restores the clock-seeded one.
void setRandomSource(std::function<double()> source);

} // namespace modDesktop
