// The birth-details entry of the input windows: three name boxes and the day, month and year
// lists in their frame, with the validation that runs before a sign is looked up.
#pragma once

#include <QGroupBox>

class NameLineEdit;
class QComboBox;

class BirthDetailsBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit BirthDetailsBox(QWidget *parent);

    // Load step: fills the lists, selects 1 January 1900 and puts the focus in the first name.
    void load();

    // Checks the entry; on a fault shows its message, moves the focus as the fault asks and
    // returns false.
    bool validate();

    int monthPosition() const;
    int dayPosition() const;

    // Tab order: the name boxes, then `button`, then the three lists.
    void setTabOrderAround(QWidget *button);

private:
    NameLineEdit *m_firstName;
    NameLineEdit *m_middleName;
    NameLineEdit *m_lastName;
    QComboBox *m_day;
    QComboBox *m_month;
    QComboBox *m_year;
};
