/*
 * Writes a sign's card into the controls a subclass registered and keeps a copy for the report
 * that openReport shows. showCard needs setCardControls first, since the controls start null.
 */
#include "report/SignResultWindow.h"

#include "desktop/modDesktop.h"

#include <QLabel>
#include <QTextEdit>

SignResultWindow::SignResultWindow(const char *name, const QString &caption,
                                   const QString &iconPath, QSize clientSize,
                                   QStringList picturePaths)
    : ResultWindow(name, caption, iconPath, clientSize)
    , m_pictures(std::move(picturePaths))
{
}

void SignResultWindow::load()
{
    placeAtTop();
}

void SignResultWindow::showCard(const signcard::Card &card)
{
    m_card.title->setText(card.title);
    m_pictures.show(m_card.picture, card.pictureSlot);
    // Goes by the controls, not the card: a value the card lacks clears its label, and extra card
    // values are ignored.
    for (qsizetype i = 0; i < m_card.values.size(); ++i) {
        m_card.values[i]->setText(card.values.value(i));
    }
    m_card.characteristics->setPlainText(card.characteristics);
    m_shown = card;
}

void SignResultWindow::openReport()
{
    modDesktop::runModal(report());
}
