#include "shell/secret_field_guard.h"

#include "shell/secret_field_accessible.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace {

QString masked(const QString &text)
{
    return QString(text.size(), QChar(0x2022));
}

// The same change with every character of the field's text replaced.
std::unique_ptr<QAccessibleEvent> maskedCopy(QAccessibleEvent *event)
{
    QObject *field = event->object();
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        return std::make_unique<QAccessibleTextInsertEvent>(field, insert->changePosition(),
                                                            masked(insert->textInserted()));
    }
    case QAccessible::TextRemoved: {
        auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        return std::make_unique<QAccessibleTextRemoveEvent>(field, remove->changePosition(),
                                                            masked(remove->textRemoved()));
    }
    case QAccessible::TextUpdated: {
        auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        return std::make_unique<QAccessibleTextUpdateEvent>(field, update->changePosition(),
                                                            masked(update->textRemoved()),
                                                            masked(update->textInserted()));
    }
    case QAccessible::ValueChanged:
        return std::make_unique<QAccessibleValueChangeEvent>(field, SecretFieldAccessible::shownText(field));
    default:
        return nullptr;
    }
}

} // namespace

void SecretFieldGuard::install(QQmlEngine &engine)
{
    // The toolkit installs its views with its first window (after QtQuick is
    // imported); views installed later are asked first.
    QQmlComponent primer(&engine);
    primer.setData("import QtQuick\nWindow {}", QUrl());
    delete primer.create();
    QAccessible::removeFactory(&_view);
    QAccessible::installFactory(&_view);
    QAccessible::installUpdateHandler(&_forward);
}

QAccessibleInterface *SecretFieldGuard::_view(const QString &, QObject *object)
{
    // Every exposed text input: the accessible view is asked for while the
    // field is still being built, before its echo mode is set, and kept.
    auto *field = qobject_cast<QQuickItem *>(object);
    return field && SecretFieldAccessible::isExposedTextInput(field) ? new SecretFieldAccessible(field)
                                                                     : nullptr;
}

// Every accessibility event passes here on its way to the bus; the platform
// takes it once this handler steps aside for the call.
void SecretFieldGuard::_forward(QAccessibleEvent *event)
{
    const std::unique_ptr<QAccessibleEvent> copy =
        SecretFieldAccessible::hidesText(event->object()) ? maskedCopy(event) : nullptr;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(copy ? copy.get() : event);
    QAccessible::installUpdateHandler(&_forward);
}
