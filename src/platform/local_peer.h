#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Who is at the other end of a local socket, and who owns one on disk. A
// local socket is how a second launch reaches the first, so both ends make
// sure they talk to the same user: a link handed to another user's client
// could import a server into their account, and one taken from another
// user's process could be a forgery.
namespace LocalPeer {

// The user the client runs as.
qint64 currentUser();

// The user of the process connected on a local socket descriptor; none when
// the host cannot tell.
std::optional<qint64> userOf(qintptr socketDescriptor);

// The user owning the socket at a path; none when there is no socket there
// (a missing file, or something else in its place).
std::optional<qint64> ownerOf(const QString &socketPath);

} // namespace LocalPeer
