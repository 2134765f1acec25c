// The run's own temporary folder, "<application name>-XXXXXX" in the temp folder. It holds a lock
// for as long as the run lives, so a later start can tell the folder of a run that was killed
// (and could not remove it) from one still in use, and removes only the former.
#pragma once

#include <QString>

class RunFolder
{
public:
    // Removes what runs of this user that ended without cleaning up left behind, then makes and
    // locks this run's folder.
    RunFolder();
    // Removes the folder with everything in it.
    ~RunFolder();
    RunFolder(const RunFolder &) = delete;
    RunFolder &operator=(const RunFolder &) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

    // Removes the folders of this user's earlier runs whose lock no live process holds. A folder
    // of that name without a lock is left alone: it is not a run folder.
    static void removeLeftovers();

private:
    QString m_path;
    int m_lock = -1;
};
