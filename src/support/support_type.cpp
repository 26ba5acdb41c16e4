/*
 * Maps a ticket's type to its wire value and subject prefix, and builds a new ticket's subject.
 */
#include "support/support_type.h"

namespace {

constexpr qsizetype snippetLength = 80;
constexpr qsizetype subjectLength = 200;

} // namespace

QString SupportType::wireValue(Value type)
{
    switch (type) {
    case Connection:
        return QStringLiteral("connection");
    case Billing:
        return QStringLiteral("billing");
    case Other:
        break;
    }
    return QStringLiteral("other");
}

QString SupportType::subjectPrefix(Value type)
{
    switch (type) {
    case Connection:
        return QStringLiteral("[Connection]");
    case Billing:
        return QStringLiteral("[Billing]");
    case Other:
        break;
    }
    return QStringLiteral("[Other]");
}

QString SupportType::subjectFor(Value type, const QString &description)
{
    // Whitespace is collapsed before the cut, so runs of blanks do not use up the 80 characters.
    const QString snippet = description.simplified().left(snippetLength);
    const QString subject = subjectPrefix(type) + QLatin1Char(' ')
        + (snippet.isEmpty() ? QStringLiteral("support request") : snippet);
    // With the present prefixes this cuts nothing: "[Connection]" is 12 characters, so the longest
    // subject is 12 + 1 + 80 = 93.
    return subject.left(subjectLength);
}
