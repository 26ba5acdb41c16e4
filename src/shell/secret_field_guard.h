#pragma once

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;
class QQmlEngine;
class QString;

// Keeps the text of fields that hide it (passwords) off the accessibility
// bus, where any process of the session could read it: such fields get the
// masking accessible view of SecretFieldAccessible, and the change events the
// toolkit sends while the user types carry bullets instead of characters.
class SecretFieldGuard
{
public:
    // Installs the guard in front of the toolkit's own views, which the
    // engine's first QtQuick import brings; call before any field exists.
    static void install(QQmlEngine &engine);

private:
    static QAccessibleInterface *_view(const QString &className, QObject *object);
    static void _forward(QAccessibleEvent *event);
};
