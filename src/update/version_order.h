#pragma once

#include <QString>

#include <array>

// How release versions compare: three dotted decimal parts, so that 1.2.10
// is newer than 1.2.3. A pre-release or build suffix and any fourth part are
// ignored (1.2.3-beta equals 1.2.3); a missing or unreadable part counts 0.
class VersionOrder
{
public:
    static std::array<qint64, 3> parts(const QString &version);
    // Negative, zero or positive as `a` is older than, equal to or newer
    // than `b`.
    static qint64 compare(const QString &a, const QString &b);
};
