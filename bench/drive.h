// Driving the running suite the way a user does, by the names of its controls: shared by the
// benchmark programs.
#pragma once

#include "shell/frmMDI.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>

namespace drive {

inline QMdiArea *programArea()
{
    return frmMDI::instance()->findChild<QMdiArea *>();
}

// The program window in front, or nothing when none is shown.
inline QWidget *shownProgramWindow()
{
    QMdiSubWindow *frame = programArea()->currentSubWindow();
    return frame && !frame->isHidden() ? frame->widget() : nullptr;
}

// Clicks a program's button on the main window's bar (programs::animal, tree or oracle).
inline void openProgram(int index)
{
    frmMDI::instance()
            ->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(index))
            ->click();
}

// Names and a birth date (10 June) in a sign program's input window.
inline void enterBirthDetails(QWidget *input)
{
    input->findChild<QLineEdit *>("txtFName")->setText("ANN");
    input->findChild<QLineEdit *>("txtlName")->setText("LEE");
    input->findChild<QComboBox *>("cmbDate")->setCurrentIndex(9);
    input->findChild<QComboBox *>("cmbMonth")->setCurrentIndex(5);
}

inline void askForSign(QWidget *input)
{
    input->findChild<QPushButton *>("Command1")->click();
}

// Clicks the picture of the oracle's question window.
inline void askOracle(QWidget *question)
{
    QMetaObject::invokeMethod(question->findChild<QObject *>("picMainImage"), "clicked");
}

// The first welcome text closes every program window and opens none.
inline void closeEveryWindow()
{
    QMetaObject::invokeMethod(frmMDI::instance()->findChild<QObject *>("lblCaption_0"), "clicked");
}

} // namespace drive
