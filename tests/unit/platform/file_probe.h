#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// What a store left on disk, read past the store: a file's status, its
// permission bits and its bytes (empty when it cannot be read).
inline struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

inline int modeOf(const QString &path)
{
    return int(statOf(path).st_mode & 07777);
}

inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
