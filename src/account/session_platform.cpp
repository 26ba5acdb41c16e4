#include "account/session_platform.h"

#include <array>
#include <utility>

QString SessionPlatform::iconFor(const QString &userAgent)
{
    // The order matters: an iPad's agent may also say "mac", an Android
    // one "linux".
    static constexpr std::array<std::pair<const char *, const char *>, 7> kinds{{
        {"android", "phone-android"},
        {"iphone", "phone-iphone"},
        {"ios", "phone-iphone"},
        {"ipad", "tablet"},
        {"mac", "laptop-mac"},
        {"windows", "laptop-windows"},
        {"linux", "laptop-linux"},
    }};
    const QString agent = userAgent.toLower();
    for (const auto &[word, icon] : kinds) {
        if (agent.contains(QLatin1String(word)))
            return QLatin1String(icon);
    }
    return QStringLiteral("devices");
}
