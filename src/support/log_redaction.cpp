#include "support/log_redaction.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Words that mark a secret wherever they stand in a field name.
const QStringList secretWords = {
    QStringLiteral("token"),  QStringLiteral("psk"),        QStringLiteral("password"),
    QStringLiteral("passwd"), QStringLiteral("pwd"),        QStringLiteral("secret"),
    QStringLiteral("passphrase"), QStringLiteral("credential"), QStringLiteral("credentials"),
    QStringLiteral("cookie"), QStringLiteral("authorization"),
};
// Words that mark a secret only as the last word ("api_key", but not
// "key_id"; "pin", but not "pinned").
const QStringList secretLastWords = {
    QStringLiteral("key"), QStringLiteral("pin"), QStringLiteral("auth"),
    QStringLiteral("sig"), QStringLiteral("signature"), QStringLiteral("pass"),
};

// A field name, its separator ("=", ":", "\": ") and its value, quoted or
// running to the next space or delimiter.
const QRegularExpression &fieldPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re((["']?)([A-Za-z][A-Za-z0-9_.\-]*)\1(\s*[=:]\s*)(?:"((?:[^"\\]|\\.)*)"|'([^']*)'|([^\s&,;"'}\])]+)))re"));
    return pattern;
}

// Authorization schemes followed by their credentials.
const QRegularExpression &schemePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\b(Bearer|Basic|Digest)\s+[A-Za-z0-9._~+/=\-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "scheme://user:password@host".
const QRegularExpression &userInfoPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(([A-Za-z][A-Za-z0-9+.\-]*://[^\s:/@]*):[^\s/@]+@)"));
    return pattern;
}

// Three base64url parts starting with an encoded JSON header: a JWT.
const QRegularExpression &jwtPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\beyJ[A-Za-z0-9_\-]+\.[A-Za-z0-9_\-]+\.[A-Za-z0-9_\-]*)"));
    return pattern;
}

QStringList wordsOf(const QString &name)
{
    // camelCase and separators both split words.
    QString spaced;
    spaced.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            spaced += QLatin1Char(' ');
            continue;
        }
        if (i > 0 && c.isUpper() && name[i - 1].isLower())
            spaced += QLatin1Char(' ');
        spaced += c.toLower();
    }
    return spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString maskFields(const QString &line)
{
    QString out;
    qsizetype last = 0;
    qsizetype from = 0;
    while (true) {
        const QRegularExpressionMatch match = fieldPattern().match(line, from);
        if (!match.hasMatch())
            break;
        if (!LogRedaction::isSecretName(match.captured(2))) {
            // Look again right after the name: "https://h/p?token=x" holds a
            // secret inside what looked like the value of "https".
            from = match.capturedEnd(2);
            continue;
        }
        // Keep everything up to the value, and the value's quotes.
        int valueGroup = 4;
        while (valueGroup < 6 && match.capturedStart(valueGroup) < 0)
            ++valueGroup;
        out += QStringView(line).mid(last, match.capturedStart(valueGroup) - last);
        out += QLatin1String(LogRedaction::kMask);
        last = from = match.capturedEnd(valueGroup);
    }
    out += QStringView(line).mid(last);
    return out;
}

QString redactLine(QString line)
{
    line.replace(userInfoPattern(), QStringLiteral("\\1:***@"));
    line.replace(schemePattern(), QStringLiteral("\\1 ***"));
    line.replace(jwtPattern(), QStringLiteral("***"));
    return maskFields(line);
}

} // namespace

bool LogRedaction::isSecretName(const QString &name)
{
    const QStringList words = wordsOf(name);
    if (words.isEmpty())
        return false;
    for (const QString &word : words) {
        if (secretWords.contains(word))
            return true;
    }
    return secretLastWords.contains(words.last());
}

QString LogRedaction::redact(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = redactLine(std::move(line));
    return lines.join(QLatin1Char('\n'));
}
