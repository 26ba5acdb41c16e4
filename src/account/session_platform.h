#pragma once

#include <QString>

// Which kind of device a sign-in session comes from, guessed from its user
// agent, as the icon that the sessions screen shows for it.
class SessionPlatform
{
public:
    // The icon's name: "phone-android", "phone-iphone", "tablet",
    // "laptop-mac", "laptop-windows", "laptop-linux" or "devices", by the
    // first word the lower-cased agent contains, in that order ("ios"
    // counts as an iPhone).
    static QString iconFor(const QString &userAgent);
};
