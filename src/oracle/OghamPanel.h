// One panel of an Ogham reading: a tree's name, picture, nine values and characteristics in a
// captioned frame. The reading window holds three, alike but for their place, caption and names.
#pragma once

#include "content/signcard.h"
#include "oracle/oraclecatalogue.h"

#include <QGroupBox>

#include <array>

class QLabel;
class PictureList;
class QTextEdit;

class OghamPanel : public QGroupBox
{
    Q_OBJECT
public:
    struct Setup
    {
        const char *frameName; // "Frame1"
        oraclecatalogue::Place place; // its caption: "The Past", ...
        const char *suffix; // "One": the panel's controls are lblTreeNameOne, ...
        int left; // twips in the window
        int nameLeft; // twips in the panel
        int nameWidth;
        int pictureLeft;
        const char *rulingAnimalLink; // the name of a "Ruling Animal" caption that is a link
    };

    OghamPanel(QWidget *parent, const Setup &setup);

    // Writes a tree's card: the title and nine values, then the characteristics, then the
    // picture of the card's slot in `pictures`.
    void showTree(const signcard::Card &card, const PictureList &pictures);

private:
    QLabel *m_name;
    std::array<QLabel *, 9> m_values {};
    QTextEdit *m_characteristics;
    QLabel *m_picture;
};
