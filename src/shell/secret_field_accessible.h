#pragma once

#include <QAccessibleObject>
#include <QPointer>

class QQuickItem;

// What the accessibility bus sees of a text field: its label, role, state,
// place and focus, and its text; while the field hides its text (a
// password), one bullet per character instead. The toolkit's own view hands
// the text out in clear, echo mode or not. Once the field shows its text on
// screen (the eye button), the bus may read it too.
class SecretFieldAccessible : public QAccessibleObject,
                              public QAccessibleTextInterface,
                              public QAccessibleActionInterface
{
public:
    explicit SecretFieldAccessible(QQuickItem *field);

    // True for a text input the QML exposes to accessibility (it carries
    // Accessible properties, as every TextField does).
    static bool isExposedTextInput(const QObject *object);
    // True for a text input whose echo mode hides what is typed.
    static bool hidesText(const QObject *object);
    // What the bus may read of the field's text.
    static QString shownText(const QObject *field);

    // QAccessibleInterface
    bool isValid() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QWindow *window() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QQuickItem *_field() const;
    QList<QAccessibleInterface *> _children() const;
    QString _attached(const char *name) const;
    static const QObject *_attachedOf(const QObject *item);

    QPointer<QQuickItem> _item;
};
