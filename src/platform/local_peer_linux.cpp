#include "platform/local_peer.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalPeer {

qint64 currentUser()
{
    return static_cast<qint64>(::geteuid());
}

std::optional<qint64> userOf(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return std::nullopt;
    return static_cast<qint64>(credentials.uid);
}

std::optional<qint64> ownerOf(const QString &socketPath)
{
    struct stat status{};
    // lstat: a link planted in the socket's place must not lend it its target's owner.
    if (::lstat(QFile::encodeName(socketPath).constData(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return std::nullopt;
    return static_cast<qint64>(status.st_uid);
}

} // namespace LocalPeer
