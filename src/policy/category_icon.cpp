/*
 * Picks an icon by substring search through a fixed table of word groups, with "tune" when no
 * group matches.
 */
#include "policy/category_icon.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

struct Group
{
    QStringList words;
    QString icon;
};

const std::array<Group, 4> &groups()
{
    // Row order settles ties: "media-tracker" contains both "media" and "track" and gets "play",
    // because that row comes first.
    static const std::array<Group, 4> table{{
        {{QStringLiteral("ai"), QStringLiteral("agent")}, QStringLiteral("chip")},
        {{QStringLiteral("stream"), QStringLiteral("media")}, QStringLiteral("play")},
        {{QStringLiteral("ad"), QStringLiteral("track")}, QStringLiteral("block")},
        {{QStringLiteral("bank"), QStringLiteral("gov"), QStringLiteral("sens")},
         QStringLiteral("shield")},
    }};
    return table;
}

} // namespace

QString CategoryIcon::forCode(const QString &code)
{
    // The table's words are lower case, so "Bank" has to be lowered before it can match "bank".
    const QString lower = code.toLower();
    for (const Group &group : groups()) {
        if (std::any_of(group.words.cbegin(), group.words.cend(),
                        [&](const QString &word) { return lower.contains(word); }))
            return group.icon;
    }
    return QStringLiteral("tune");
}
