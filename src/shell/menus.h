// The menu bar every program window shares: its File menu, the Help menu with the web-link and
// About entries, and the "Make Money Online" entry that is never available.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace menus {

// Names that differ between windows. The caption is the English one, marked for translation in
// the context "menus", where every menu entry is translated.
struct HelpNames
{
    const char *separator1;
    const char *separator2;
    const char *moneyEntry;
    const char *updateCaption = QT_TRANSLATE_NOOP("menus", "Check for Software &Update");
};

// A new, empty "&File" menu owned by `owner`.
QMenu *fileMenu(QWidget *owner, const char *name = "mnuFile");

// Adds an entry to a menu; `handler` runs when it is chosen.
QAction *addEntry(QMenu *menu, const QString &caption, const char *name,
                  std::function<void()> handler);

// The menu bar's top-level entries in order: the given File menu, the common Help menu and the
// never-available "Make Money &Online".
QList<QAction *> menuBar(QWidget *owner, QMenu *file, const HelpNames &names);

} // namespace menus
