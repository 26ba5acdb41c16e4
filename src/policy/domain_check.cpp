/*
 * Tests a typed domain for emptiness first, then for spaces, address characters and excess length.
 */
#include "policy/domain_check.h"

#include <QStringList>

#include <algorithm>

namespace {

bool hasSpace(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// A scheme ("https://"), a port, a path, a query or credentials: an
// address, not a name.
bool looksLikeAddress(const QString &text)
{
    static const QString marks = QStringLiteral(":/\\?#@");
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return marks.contains(c); });
}

bool tooLong(QString name)
{
    // A trailing root dot is not counted, so a 253-byte name passes with or without it.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // Lengths are counted in UTF-8 bytes, not characters: a label of 32 two-byte letters takes 64
    // bytes and is over the limit of 63.
    if (name.toUtf8().size() > DomainCheck::maxNameLength)
        return true;
    const QStringList labels = name.split(QLatin1Char('.'));
    return std::any_of(labels.cbegin(), labels.cend(), [](const QString &label) {
        return label.toUtf8().size() > DomainCheck::maxLabelLength;
    });
}

} // namespace

std::optional<QString> DomainCheck::problem(const QString &domain)
{
    if (domain.isEmpty())
        return required;
    if (hasSpace(domain) || looksLikeAddress(domain) || tooLong(domain))
        return invalid;
    return std::nullopt;
}
