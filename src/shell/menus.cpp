#include "shell/menus.h"

#include "shell/frmAbout.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace menus {

QMenu *fileMenu(QWidget *owner, const char *name)
{
    auto *menu = new QMenu(QStringLiteral("&File"), owner);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction *addEntry(QMenu *menu, const QString &caption, const char *name,
                  std::function<void()> handler)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, menu,
                     [handler = std::move(handler)] { handler(); });
    return action;
}

QList<QAction *> menuBar(QWidget *owner, QMenu *file, const HelpNames &names)
{
    auto *help = new QMenu(QStringLiteral("&Help"), owner);
    help->setObjectName(QStringLiteral("mnuHelp"));
    addEntry(help, QStringLiteral("&Online Help"), "mnuOnline", modHelp::OpenOnlineHelp);
    addEntry(help, QStringLiteral("&Visit Us Online"), "mnuVisit", modHelp::OpenHomePage);
    help->addSeparator()->setObjectName(QLatin1String(names.separator1));
    addEntry(help, QLatin1String(names.updateCaption), "mnuUpdate", modHelp::OpenUpdatePage);
    help->addSeparator()->setObjectName(QLatin1String(names.separator2));
    addEntry(help, QStringLiteral("&About Software"), "mnuAbout",
             [owner] { frmAbout::showModal(owner); });

    auto *money = new QAction(QStringLiteral("Make Money &Online"), owner);
    money->setObjectName(QLatin1String(names.moneyEntry));
    money->setEnabled(false);

    return { file->menuAction(), help->menuAction(), money };
}

} // namespace menus
