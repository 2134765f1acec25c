/*
 * Builds the menus the suite's windows share: a File menu the caller fills, and a Help menu with
 * the link, update and About entries. menuBar returns top-level actions, not a QMenuBar, so the
 * caller puts them on its own bar. All fixed captions are translated in the context "menus".
 */
#include "shell/menus.h"

#include "shell/frmAbout.h"
#include "shell/modHelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace menus {

QMenu *fileMenu(QWidget *owner, const char *name)
{
    auto *menu = new QMenu(QCoreApplication::translate("menus", "&File"), owner);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction *addEntry(QMenu *menu, const QString &caption, const char *name,
                  std::function<void()> handler)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // The handler is moved into the lambda, and the menu is the connection's context, so the
    // connection ends when the menu is deleted.
    QObject::connect(action, &QAction::triggered, menu,
                     [handler = std::move(handler)] { handler(); });
    return action;
}

QList<QAction *> menuBar(QWidget *owner, QMenu *file, const HelpNames &names)
{
    const auto translated
            = [](const char *caption) { return QCoreApplication::translate("menus", caption); };
    auto *help = new QMenu(translated(QT_TRANSLATE_NOOP("menus", "&Help")), owner);
    help->setObjectName(QStringLiteral("mnuHelp"));
    addEntry(help, translated(QT_TRANSLATE_NOOP("menus", "&Online Help")), "mnuOnline",
             modHelp::OpenOnlineHelp);
    //: Opens the maker's home page.
    addEntry(help, translated(QT_TRANSLATE_NOOP("menus", "&Visit Us Online")), "mnuVisit",
             modHelp::OpenHomePage);
    help->addSeparator()->setObjectName(QLatin1String(names.separator1));
    // The caller's update caption is looked up in the context "menus", so it is translated only if
    // its text is in that catalogue.
    addEntry(help, translated(names.updateCaption), "mnuUpdate", modHelp::OpenUpdatePage);
    help->addSeparator()->setObjectName(QLatin1String(names.separator2));
    //: Opens the About window.
    addEntry(help, translated(QT_TRANSLATE_NOOP("menus", "&About Software")), "mnuAbout",
             [owner] { frmAbout::showModal(owner); });

    //: A menu bar entry that is never available.
    auto *money = new QAction(translated(QT_TRANSLATE_NOOP("menus", "Make Money &Online")), owner);
    money->setObjectName(QLatin1String(names.moneyEntry));
    money->setEnabled(false);

    // File and Help go onto the bar as their menu actions; the money entry is a bare action, so it
    // sits on the bar itself, greyed out.
    return { file->menuAction(), help->menuAction(), money };
}

} // namespace menus
