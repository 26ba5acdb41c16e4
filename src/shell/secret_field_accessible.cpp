/*
 * Presents a text input to assistive tools through Qt's accessibility interfaces, reading the live
 * item on each call instead of keeping copies. The field's text leaves through shownText, which
 * asks hidesText at that moment, so a change of echo mode takes effect at the next read. Value,
 * character count and substrings all go through it, and a new method that returns the text must do
 * the same. The item is held by a QPointer and can vanish first, so isValid has to hold before the
 * other methods are used.
 */
#include "shell/secret_field_accessible.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// TextInput.EchoMode: Normal, NoEcho, Password, PasswordEchoOnEdit.
constexpr int normalEcho = 0;
const QChar bullet(0x2022);

} // namespace

SecretFieldAccessible::SecretFieldAccessible(QQuickItem *field)
    : QAccessibleObject(field)
    , _item(field)
{
}

bool SecretFieldAccessible::hidesText(const QObject *object)
{
    // A null object or one without echoMode gives an invalid variant, which ends the test below
    // before object is used. Each mode other than Normal counts as hidden, PasswordEchoOnEdit too.
    const QVariant echo = object ? object->property("echoMode") : QVariant();
    return echo.isValid() && object->inherits("QQuickTextInput") && echo.toInt() != normalEcho;
}

QString SecretFieldAccessible::shownText(const QObject *field)
{
    const QString text = field->property("text").toString();
    // The mask keeps the length, so cursor, selection and substring offsets still fit: "abc"
    // becomes three bullets.
    return hidesText(field) ? QString(text.size(), bullet) : text;
}

QQuickItem *SecretFieldAccessible::_field() const
{
    return _item.data();
}

bool SecretFieldAccessible::isValid() const
{
    return !_item.isNull();
}

// The attached Accessible object of an item (a child of it), if any.
const QObject *SecretFieldAccessible::_attachedOf(const QObject *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

bool SecretFieldAccessible::isExposedTextInput(const QObject *object)
{
    return object && object->inherits("QQuickTextInput") && _attachedOf(object);
}

// The label and description the QML gave the field.
QString SecretFieldAccessible::_attached(const char *name) const
{
    const QObject *attached = _attachedOf(_field());
    return attached ? attached->property(name).toString() : QString();
}

QAccessibleInterface *SecretFieldAccessible::parent() const
{
    // The nearest ancestor the toolkit exposes; the window for the root.
    QQuickItem *field = _field();
    for (QQuickItem *up = field->parentItem(); up; up = up->parentItem()) {
        // The content item is the root of the window's item tree, so the window itself is the
        // parent to report; ancestors without an interface are passed over.
        if (field->window() && up == field->window()->contentItem())
            return QAccessible::queryAccessibleInterface(field->window());
        if (QAccessibleInterface *ancestor = QAccessible::queryAccessibleInterface(up))
            return ancestor;
    }
    return nullptr;
}

// The controls placed inside the field (the eye button), as the toolkit
// would list them: the nearest exposed items below it.
QList<QAccessibleInterface *> SecretFieldAccessible::_children() const
{
    QList<QAccessibleInterface *> found;
    QList<QQuickItem *> pending = _field()->childItems();
    // Depth first, in child order. An exposed item is taken and not entered; an unexposed one is
    // replaced by its children at the front of the queue: [a, b] with a unexposed and holding a1
    // and a2 becomes [a1, a2, b].
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (QAccessibleInterface *exposed = QAccessible::queryAccessibleInterface(item))
            found.append(exposed);
        else
            pending = item->childItems() + pending;
    }
    return found;
}

QAccessibleInterface *SecretFieldAccessible::child(int index) const
{
    // value gives a null pointer for an index out of range, so a stale index from the caller does
    // no harm.
    return _children().value(index);
}

int SecretFieldAccessible::childCount() const
{
    return int(_children().size());
}

int SecretFieldAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares pointers, which works because Qt caches one interface per object; the result is -1
    // when the child is not in the list.
    return int(_children().indexOf(const_cast<QAccessibleInterface *>(child)));
}

QString SecretFieldAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return _attached("name");
    case QAccessible::Description:
        return _attached("description");
    case QAccessible::Value:
        return shownText(_field());
    default:
        return {};
    }
}

QAccessible::Role SecretFieldAccessible::role() const
{
    return QAccessible::EditableText;
}

QAccessible::State SecretFieldAccessible::state() const
{
    QAccessible::State state;
    const QQuickItem *field = _field();
    state.editable = !field->property("readOnly").toBool();
    state.readOnly = !state.editable;
    state.passwordEdit = hidesText(field);
    state.focusable = field->activeFocusOnTab() || field->isEnabled();
    state.focused = field->hasActiveFocus();
    state.disabled = !field->isEnabled();
    state.invisible = !field->window() || !field->window()->isVisible() || !field->isVisible()
                      || qFuzzyIsNull(field->opacity());
    return state;
}

QRect SecretFieldAccessible::rect() const
{
    const QQuickItem *field = _field();
    if (!field->window() || !field->isVisible())
        return {};
    // Scene coordinates are those of the window, which mapToGlobal then moves to the screen.
    const QPointF topLeft = field->mapToScene(QPointF(0, 0));
    return QRect(field->window()->mapToGlobal(topLeft.toPoint()),
                 QSize(int(field->width()), int(field->height())));
}

QWindow *SecretFieldAccessible::window() const
{
    return _field()->window();
}

void *SecretFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The casts matter: with several base classes each base can sit at its own address, and the
    // void pointer has to carry that of the requested interface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

void SecretFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // The field has one selection at most, index 0; other indexes report an empty range.
    const bool first = selectionIndex == 0;
    *startOffset = first ? _field()->property("selectionStart").toInt() : 0;
    *endOffset = first ? _field()->property("selectionEnd").toInt() : 0;
}

int SecretFieldAccessible::selectionCount() const
{
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    return start != end ? 1 : 0;
}

// The selection can be read through this interface but not changed.
void SecretFieldAccessible::addSelection(int, int) {}
void SecretFieldAccessible::removeSelection(int) {}
void SecretFieldAccessible::setSelection(int, int, int) {}

int SecretFieldAccessible::cursorPosition() const
{
    return _field()->property("cursorPosition").toInt();
}

void SecretFieldAccessible::setCursorPosition(int position)
{
    _field()->setProperty("cursorPosition", position);
}

QString SecretFieldAccessible::text(int startOffset, int endOffset) const
{
    // endOffset is exclusive: 1 to 3 of a hidden "abcd" gives two bullets.
    return shownText(_field()).mid(startOffset, endOffset - startOffset);
}

int SecretFieldAccessible::characterCount() const
{
    return int(shownText(_field()).size());
}

QRect SecretFieldAccessible::characterRect(int) const
{
    return {};
}

int SecretFieldAccessible::offsetAtPoint(const QPoint &) const
{
    // No character geometry is offered, so no offset is found for a point.
    return -1;
}

void SecretFieldAccessible::scrollToSubstring(int, int) {}

QString SecretFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QStringList SecretFieldAccessible::actionNames() const
{
    return {QAccessibleActionInterface::setFocusAction()};
}

void SecretFieldAccessible::doAction(const QString &actionName)
{
    if (actionName == QAccessibleActionInterface::setFocusAction())
        _field()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList SecretFieldAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
