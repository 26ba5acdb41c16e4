/*
 * Gives each StoreError code its stable word, which leads the text of what() and is returned alone
 * by codeText(); message() keeps the text without it.
 */
#include "platform/store_error.h"

namespace {

QString codeWord(StoreError::Code code)
{
    // There is no default label, so a compiler that checks enum switches can point out a code
    // added without a word.
    switch (code) {
    case StoreError::Code::Access: return QStringLiteral("access");
    case StoreError::Code::Format: return QStringLiteral("format");
    case StoreError::Code::Type: return QStringLiteral("type");
    case StoreError::Code::InvalidKey: return QStringLiteral("invalid_key");
    case StoreError::Code::Unavailable: return QStringLiteral("unavailable");
    case StoreError::Code::Integrity: return QStringLiteral("integrity");
    case StoreError::Code::Timeout: return QStringLiteral("timeout");
    case StoreError::Code::Backend: return QStringLiteral("backend");
    }
    return QStringLiteral("backend");
}

} // namespace

// Code::Format with the message "bad file" makes what() return "format: bad file".
StoreError::StoreError(Code code, const QString &message)
    : std::runtime_error((codeWord(code) + QStringLiteral(": ") + message).toStdString())
    , _code(code)
    , _message(message)
{
}

QString StoreError::codeText() const
{
    return codeWord(_code);
}
