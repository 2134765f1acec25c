// Small helpers that give controls the suite's fonts, colours and fixed positions.
#pragma once

#include <QColor>
#include <QFont>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace look {

// The family the suite's texts are shown in: Verdana, or where it is missing the first installed
// stand-in the application named for it (application::setUp), chosen once, on first use.
const QString &family();

// Verdana (family()) at the given point size, for the suite's own Latin texts: drawn without
// OpenType shaping where the script does not need it.
QFont verdana(double pointSize, bool bold = false, bool underline = false);

// How far apart two colours read, as the ratio of their relative luminances (each plus 0.05):
// 1 for the same colour, 21 for black on white. Text reads well from 4.5 up.
double contrast(QColor a, QColor b);

// The least contrast at which the suite shows a text on its background.
inline constexpr double readableContrast = 4.5;

// `system`, a colour the desktop chose, when it reads well on `fixed`, a background (or text
// colour) the suite chose; otherwise `fallback`. Keeps the desktop's colours where they work and
// keeps the suite readable under dark desktop palettes.
QColor readableOn(QColor system, QColor fixed, QColor fallback);

// Text colour of a label, a text box, a list or a frame caption.
void setTextColour(QWidget *widget, QColor text);

// Opaque background, painted by the widget itself.
void setBackground(QWidget *widget, QColor background);

// Face colour of a button or a drop-down list.
void setButtonFace(QWidget *widget, QColor face, QColor text);

// Edit boxes and lists: base colour and text colour.
void setEditColours(QWidget *widget, QColor base, QColor text);

// A command button of the suite: Verdana bold 8.25 point black text on `face`.
QPushButton *button(QWidget *parent, const char *name, const QString &caption, QColor face);

// A plain-text label in `font` and `colour` on its container's background.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              QColor colour);

// A frame with a bold caption in `captionColour` on `background`.
QGroupBox *captionedFrame(QWidget *parent, const char *name, const QString &caption,
                          QColor captionColour, QColor background, double pointSize = 8.25);

// A frame without caption or edge: a strip of `background` that holds other controls.
QFrame *strip(QWidget *parent, const char *name, QColor background);

// A frame without caption: a sunken box on `background`.
QFrame *plainFrame(QWidget *parent, const char *name, QColor background);

// The smallest size the fitting helpers step a text down to: a text longer than any the suite
// ships still shows whole, if small.
inline constexpr double smallestFitted = 6;

// The smallest size at which a reader still reads a text at ease. No text the suite ships in any
// language shows below it: where a translation would need a smaller size to fit, the translation
// is shortened, not the font.
inline constexpr double readableFloor = 7.5;

// Steps the label's font down, half a point at a time, until its one-line text fits its width
// with `room` pixels to spare.
void shrinkToFit(QLabel *label, int room = 4);

// A one-line label sized to its text (adjustSize) that ends before `right`, in its parent: where
// the text would run on past it, the label ends there and its font steps down until the text
// fits.
void fitBefore(QLabel *label, int right);

// Steps a word-wrapped label's font down half a point at a time while its text needs more height
// than the label has; its lines stay as the text wraps.
void shrinkWrapped(QLabel *label);

// Keeps a word-wrapped label's text inside it with a little room at the sides: steps the font
// down half a point at a time while the text needs more height than the label has, then wraps it
// in lines of even length (the same number of lines, at the narrowest width that keeps them),
// so no word is left alone on a line.
void fitWrapped(QLabel *label);

// Room a button's caption keeps from each side of the button, in logical pixels.
inline constexpr int captionRoom = 8;

// Steps a button's font down half a point at a time until its caption keeps captionRoom from
// both sides. A caption too long for one line even at the smallest size is shown on two lines,
// broken at the blank that evens them, at the largest size that fits them.
void fitCaption(QPushButton *button);

// What a screen reader calls a control: the caption it stands beside or under, without the
// access key mark and the ":" or ":-" that ends a caption ("First Name:-" gives "First Name").
void nameAfter(QWidget *control, const QString &caption);

// A frame's caption as it shows ("&&" is one "&", a single "&" marks the access key) is what a
// screen reader calls it. Without it Qt would call a frame inside another frame by the outer
// frame's caption.
void nameAsShown(QGroupBox *frame);

// Position and size in logical pixels. Buttons go through placeAndFitCaption, so that none is
// left with a caption wider than itself.
void place(QWidget *widget, int left, int top, int width, int height);
void place(QPushButton *button, int left, int top, int width, int height) = delete;

// Position and size in logical pixels, then the caption fitted to the new size (fitCaption).
void placeAndFitCaption(QPushButton *button, int left, int top, int width, int height);

} // namespace look
