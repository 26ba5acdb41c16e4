#include "platform/local_peer.h"

// On Windows the single-instance socket is a named pipe whose security
// descriptor (QLocalServer::UserAccessOption) admits the current user alone,
// so the pipe's own access check stands for the peer check and there is no
// owner on disk to look at: every peer that got in is this user.
namespace LocalPeer {

qint64 currentUser()
{
    return 0;
}

std::optional<qint64> userOf(qintptr)
{
    return currentUser();
}

std::optional<qint64> ownerOf(const QString &)
{
    return currentUser();
}

} // namespace LocalPeer
