#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// A language's flag painted from shapes (no image files): 28 by 19.6 units
// with corners rounded by 3; any code without a flag of its own gets a
// neutral badge with its first letters.
class LocaleFlag : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)

public:
    static constexpr qreal defaultWidth = 28;
    static constexpr qreal defaultHeight = 19.6;
    static constexpr qreal cornerRadius = 3;

    explicit LocaleFlag(QQuickItem *parent = nullptr);

    QString code() const { return _code; }
    void setCode(const QString &code);

    void paint(QPainter *painter) override;
    // The picture for a code in a w by h box, clipped to the rounded corners.
    static void paintFlag(QPainter *painter, const QString &code, qreal w, qreal h);

signals:
    void codeChanged();

private:
    QString _code;
};
