#pragma once

#include <QString>

// What a writer killed mid-save leaves beside a store file, cleared when the
// store opens. Best effort: a leftover that cannot be removed is left as it was.
class StoreLeftovers
{
public:
    // Removes the temporaries an atomic save of `path` links in just before
    // renaming them into place: the file's name, a dot and six letters (the
    // pattern of QSaveFile and QSettings in Qt 6). A kill between the link and
    // the rename leaves one behind for good, holding whatever the save held,
    // secrets included. Nothing with any other name is touched.
    static void removeTemporaries(const QString &path);

    // Removes `path`'s QSettings lock file when it is empty and no process
    // holds it. The lock is created first and its owner written a moment
    // later, so a kill in between leaves an empty file that names no owner:
    // Qt cannot tell it is dead and makes the next write wait out its 30 s
    // stale-lock time. A live owner takes its advisory lock before writing,
    // so an empty file nobody holds was abandoned.
    static void removeAbandonedLock(const QString &path);

    static QString lockPath(const QString &path) { return path + QStringLiteral(".lock"); }
};
