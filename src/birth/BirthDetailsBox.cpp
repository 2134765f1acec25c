#include "birth/BirthDetailsBox.h"

#include "birth/NameLineEdit.h"
#include "birth/birthdetails.h"
#include "content/colours.h"
#include "desktop/look.h"
#include "desktop/modDesktop.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

QLabel *fieldLabel(QWidget *parent, const char *name, const char *text, int left, int top)
{
    QLabel *label = look::label(parent, name, QCoreApplication::translate("birth", text),
                                look::verdana(8.25), QColor(colours::lightYellow));
    label->move(left, top);
    label->adjustSize();
    return label;
}

NameLineEdit *nameBox(QWidget *parent, const char *name, int left, int top)
{
    auto *box = new NameLineEdit(name, parent);
    box->setFont(look::verdana(8.25));
    look::setEditColours(box, QColor(colours::darkPurple), QColor(colours::cyan));
    look::place(box, left, top, 121, 19);
    return box;
}

QComboBox *dateList(QWidget *parent, const char *name, int left, int top, int width)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setFont(look::verdana(8.25));
    list->setMaxVisibleItems(12);
    look::setEditColours(list, QColor(colours::darkPurple), QColor(colours::cyan));
    // The opened list in the same colours, the chosen row shown the other way round.
    QPalette popup = list->palette();
    popup.setColor(QPalette::Highlight, QColor(colours::cyan));
    popup.setColor(QPalette::HighlightedText, QColor(colours::darkPurple));
    list->view()->setPalette(popup);
    list->view()->parentWidget()->setPalette(popup);
    look::place(list, left, top, width, 21);
    return list;
}

} // namespace

BirthDetailsBox::BirthDetailsBox(QWidget *parent)
    //: The frame around the name boxes and the date lists; "&&" shows one "&".
    : QGroupBox(QCoreApplication::translate("birth", "Your Name && Date Of Birth"), parent)
{
    setObjectName(QStringLiteral("Frame4"));
    look::nameAsShown(this);
    setFont(look::verdana(8.25, true));
    look::setTextColour(this, QColor(colours::white));
    look::setBackground(this, QColor(colours::darkPurple));

    // The frame's caption is drawn inside the frame here, so the fields sit a little lower.
    constexpr int top = 6;
    QLabel *firstCaption
            = fieldLabel(this, "Label2", QT_TRANSLATE_NOOP("birth", "First Name:-"), 8, top + 8);
    QLabel *middleCaption
            = fieldLabel(this, "Label1", QT_TRANSLATE_NOOP("birth", "Middle Name:-"), 137, top + 8);
    QLabel *lastCaption
            = fieldLabel(this, "Label3", QT_TRANSLATE_NOOP("birth", "Last Name:-"), 266, top + 8);
    m_firstName = nameBox(this, "txtFName", 8, top + 24);
    m_middleName = nameBox(this, "txtMName", 137, top + 24);
    m_lastName = nameBox(this, "txtlName", 266, top + 24);
    //: Stands before the day, month and year lists, which begin close after it.
    QLabel *dateCaption = fieldLabel(this, "Label4", QT_TRANSLATE_NOOP("birth", "Date Of Birth:- "),
                                     8, top + 58);
    m_day = dateList(this, "cmbDate", 104, top + 56, 49);
    m_month = dateList(this, "cmbMonth", 160, top + 56, 89);
    m_year = dateList(this, "cmbYear", 256, top + 56, 57);
    // Each caption labels its box for a screen reader.
    firstCaption->setBuddy(m_firstName);
    middleCaption->setBuddy(m_middleName);
    lastCaption->setBuddy(m_lastName);
    dateCaption->setBuddy(m_day);
    look::nameAfter(m_firstName, firstCaption->text());
    look::nameAfter(m_middleName, middleCaption->text());
    look::nameAfter(m_lastName, lastCaption->text());
    //: What a screen reader calls the list.
    look::nameAfter(m_day, QCoreApplication::translate("birth", "Day of birth"));
    //: What a screen reader calls the list.
    look::nameAfter(m_month, QCoreApplication::translate("birth", "Month of birth"));
    //: What a screen reader calls the list.
    look::nameAfter(m_year, QCoreApplication::translate("birth", "Year of birth"));
}

void BirthDetailsBox::load()
{
    m_day->addItems(birthdetails::dayEntries());
    m_month->addItems(birthdetails::monthEntries());
    m_year->addItems(birthdetails::yearEntries());
    m_day->setCurrentIndex(0);
    m_month->setCurrentIndex(0);
    m_year->setCurrentIndex(0);
    m_firstName->setFocus();
}

bool BirthDetailsBox::validate()
{
    const std::optional<birthdetails::Refusal> refusal
            = birthdetails::validate(m_firstName->text(), m_lastName->text(),
                                     m_year->currentText().toInt(), monthPosition(), dayPosition());
    if (!refusal) {
        return true;
    }
    // A missing name is a plain reminder; a day the month lacks comes with the information icon.
    if (modDesktop::showMessage(this, QCoreApplication::translate("messages", refusal->message),
                                refusal->fault == birthdetails::Fault::NoSuchDay
                                        ? modDesktop::MessageIcon::Information
                                        : modDesktop::MessageIcon::None)
        == modDesktop::MessageOwner::Gone) {
        return false; // the window was closed while the message showed
    }
    switch (refusal->focus) {
    case birthdetails::Focus::FirstName:
        m_firstName->setFocus();
        break;
    case birthdetails::Focus::LastName:
        m_lastName->setFocus();
        break;
    case birthdetails::Focus::Unchanged:
        break;
    }
    return false;
}

int BirthDetailsBox::monthPosition() const
{
    return m_month->currentIndex();
}

int BirthDetailsBox::dayPosition() const
{
    return m_day->currentIndex();
}

void BirthDetailsBox::setTabOrderAround(QWidget *button)
{
    QWidget::setTabOrder(m_firstName, m_middleName);
    QWidget::setTabOrder(m_middleName, m_lastName);
    QWidget::setTabOrder(m_lastName, button);
    QWidget::setTabOrder(button, m_day);
    QWidget::setTabOrder(m_day, m_month);
    QWidget::setTabOrder(m_month, m_year);
}
