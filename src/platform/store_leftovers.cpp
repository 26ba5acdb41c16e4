#include "platform/store_leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

void StoreLeftovers::removeTemporaries(const QString &path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z]{6}")));
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (pattern.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

void StoreLeftovers::removeAbandonedLock(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray lock = QFile::encodeName(lockPath(path));
    const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    // Held while checking and unlinking, so a live owner that got its lock
    // first is never removed.
    struct stat info {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0
        && S_ISREG(info.st_mode) && info.st_size == 0)
        ::unlink(lock.constData());
    ::close(fd);
#else
    // QSettings keeps the Windows preferences in the registry: no lock file.
    Q_UNUSED(path);
#endif
}
