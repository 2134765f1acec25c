#include "shell/ResultWindow.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

ResultWindow::ResultWindow(const char *name, const QString &caption, const QString &iconPath,
                           QSize clientSize)
    : MdiForm(name, caption, iconPath, clientSize)
{
}

QStringList ResultWindow::reportValues() const
{
    QStringList values;
    for (const QLabel *field : m_reportFields) {
        values << field->text();
    }
    if (m_characteristics) {
        values << m_characteristics->toPlainText();
    }
    return values;
}

void ResultWindow::buildMenus(std::initializer_list<FileEntry> entries,
                              const menus::HelpNames &names)
{
    QMenu *file = menus::fileMenu(this);
    for (FileEntry entry : entries) {
        switch (entry) {
        case FileEntry::Print:
            menus::addEntry(file, QStringLiteral("&Print"), "mnuPrint",
                            [this] { mnuPrint_Click(); });
            break;
        case FileEntry::Back:
            menus::addEntry(file, QStringLiteral("Back"), "mnuBack", [this] { mnuBack_Click(); });
            break;
        case FileEntry::Exit:
            menus::addEntry(file, QStringLiteral("E&xit"), "mnuExit", [this] { mnuExit_Click(); });
            break;
        }
    }
    setMenuBarEntries(menus::menuBar(this, file, names));
}

void ResultWindow::wireBackButton(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, &ResultWindow::cmdBack_Click);
}

void ResultWindow::wirePrintButton(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, &ResultWindow::cmdPrint_Click);
}

void ResultWindow::setReportSources(QList<QLabel *> fields, QTextEdit *characteristics)
{
    m_reportFields = std::move(fields);
    m_characteristics = characteristics;
}

void ResultWindow::cmdBack_Click()
{
    goBack();
}

void ResultWindow::cmdPrint_Click()
{
    openReport();
}

void ResultWindow::mnuBack_Click()
{
    goBack();
}

void ResultWindow::mnuPrint_Click()
{
    openReport();
}

void ResultWindow::mnuExit_Click()
{
    closeWindow();
}

void ResultWindow::goBack()
{
    closeWindow();
    if (m_inputWindow) {
        m_inputWindow()->showInFrame();
    }
}
