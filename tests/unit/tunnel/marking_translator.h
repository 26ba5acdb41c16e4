#pragma once

#include <QString>
#include <QTranslator>

// A catalog that answers every id with a marked text, so a test sees which
// texts were looked up again after the language changed.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("«") + QString::fromUtf8(sourceText) + QStringLiteral("»");
    }
    bool isEmpty() const override { return false; }
};
