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
    for (qsizetype i = 0; i < m_card.values.size(); ++i) {
        m_card.values[i]->setText(card.values.value(i));
    }
    m_card.characteristics->setPlainText(card.characteristics);
}

QStringList SignResultWindow::reportValues() const
{
    QStringList values;
    if (m_reportOrder.isEmpty()) {
        for (const QLabel *value : m_card.values) {
            values << value->text();
        }
    } else {
        for (qsizetype at : m_reportOrder) {
            values << m_card.values[at]->text();
        }
    }
    values << m_card.characteristics->toPlainText();
    return values;
}

void SignResultWindow::openReport()
{
    modDesktop::runModal(report());
}
