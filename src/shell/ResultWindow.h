// Base of the windows that show what a program found: Back to the program's input window,
// E&xit, the common menus, Print to the report where the program has one, and the fields the
// report reads. The welcome area follows from the main window's rule, so closing needs no step
// of its own.
#pragma once

#include "shell/MdiForm.h"
#include "shell/menus.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QLabel;
class QPushButton;
class QTextEdit;

class ResultWindow : public MdiForm
{
    Q_OBJECT
public:
    // What the report reads: the report fields' captions in order, then the characteristics.
    QStringList reportValues() const;

    // How Back reaches the input window (its access point, which creates it afresh if it was
    // closed). Set by the window that fills this one.
    void setInputWindow(std::function<MdiForm *()> access) { m_inputWindow = std::move(access); }

protected:
    ResultWindow(const char *name, const QString &caption, const QString &iconPath,
                 QSize clientSize);

    enum class FileEntry { Print, Back, Exit };

    // The menu bar: a File menu with `entries` in order, then the common Help menu and the
    // never-available money entry.
    void buildMenus(std::initializer_list<FileEntry> entries, const menus::HelpNames &names);

    // Buttons that run Back and Print.
    void wireBackButton(QPushButton *button);
    void wirePrintButton(QPushButton *button);

    // The fields a report reads, in report order.
    void setReportSources(QList<QLabel *> fields, QTextEdit *characteristics);

    // Opens the program's report modally over this window; returns once it is closed.
    virtual void openReport() { }

private:
    void cmdBack_Click();
    void cmdPrint_Click();
    void mnuBack_Click();
    void mnuPrint_Click();
    void mnuExit_Click();
    void goBack();

    std::function<MdiForm *()> m_inputWindow;
    QList<QLabel *> m_reportFields;
    QTextEdit *m_characteristics = nullptr;
};
