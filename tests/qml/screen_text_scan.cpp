#include "screen_text_scan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// A source line as the rules see it: its code with comments dropped and
// string literals kept, and the string literals' contents alone.
struct ScannedLine
{
    QString code;
    QString literals;
};

// A small lexer for QML and JavaScript: enough to tell comments and string
// literals (single, double and back quotes) from code.
QList<ScannedLine> lex(const QString &source)
{
    QList<ScannedLine> lines(1);
    enum class State { Code, LineComment, BlockComment, String };
    State state = State::Code;
    QChar quote;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        if (c == QLatin1Char('\n')) {
            lines.append(ScannedLine());
            if (state == State::LineComment)
                state = State::Code;
            continue;
        }
        ScannedLine &line = lines.last();
        switch (state) {
        case State::Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = State::LineComment;
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = State::BlockComment;
                ++i;
            } else {
                line.code.append(c);
                if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
                    state = State::String;
                    quote = c;
                }
            }
            break;
        case State::LineComment:
            break;
        case State::BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                state = State::Code;
                ++i;
            }
            break;
        case State::String:
            line.code.append(c);
            if (c == QLatin1Char('\\') && !next.isNull() && next != QLatin1Char('\n')) {
                line.code.append(next);
                line.literals.append(next);
                ++i;
            } else if (c == quote) {
                state = State::Code;
                line.literals.append(QLatin1Char(' '));
            } else {
                line.literals.append(c);
            }
            break;
        }
    }
    return lines;
}

// What steers a text by language, in code.
const QList<QRegularExpression> &choiceRules()
{
    static const QString codes = QStringLiteral("(?:en|ru|zh|fa|kk)");
    static const QList<QRegularExpression> rules{
        // The Russian-or-English flag, by its usual names.
        QRegularExpression(QStringLiteral("\\brussianUi\\b")),
        QRegularExpression(QStringLiteral("(?<![\\w$])(?:ru|isRussian|russian)\\s*\\?(?![?.])")),
        // A language code compared, either way round, or switched on.
        QRegularExpression(QStringLiteral("(?:===?|!==?)\\s*([\"'`])%1\\1").arg(codes)),
        QRegularExpression(QStringLiteral("([\"'`])%1\\1\\s*(?:===?|!==?)").arg(codes)),
        QRegularExpression(QStringLiteral("\\bcase\\s+([\"'`])%1\\1\\s*:").arg(codes)),
    };
    return rules;
}

// Letters of the catalog's other scripts (Cyrillic, Arabic, Chinese with
// its neighbours): such a text in code is a translation that bypasses the
// catalog.
const QRegularExpression &foreignScript()
{
    static const QRegularExpression letters(QStringLiteral(
        "[\\x{0400}-\\x{052F}\\x{0600}-\\x{06FF}\\x{0750}-\\x{077F}\\x{FB50}-\\x{FDFF}\\x{FE70}-\\x{FEFF}"
        "\\x{3040}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{AC00}-\\x{D7AF}]"));
    return letters;
}

} // namespace

namespace ScreenTextScan {

QStringList languageChoices(const QString &source, const QString &file)
{
    const QList<ScannedLine> lines = lex(source);
    const QStringList raw = source.split(QLatin1Char('\n'));
    QStringList found;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const ScannedLine &line = lines.at(n);
        bool chooses = line.literals.contains(foreignScript());
        for (const QRegularExpression &rule : choiceRules())
            chooses = chooses || line.code.contains(rule);
        if (chooses)
            found << QStringLiteral("%1:%2: %3").arg(file).arg(n + 1).arg(raw.value(n).trimmed());
    }
    return found;
}

QStringList moduleSources(const QString &root)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.mjs")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(root.size() + 1);
    files.sort();
    return files;
}

} // namespace ScreenTextScan
