#pragma once

#include <QString>

#include <stdexcept>

// A store that could not do what was asked: the preference file, the keychain,
// the fallback secrets file or the data protection. The message names the key
// and the reason, never the value.
class StoreError : public std::runtime_error
{
public:
    enum class Code {
        Access,      // the host refused to read or write (permissions, a path in the way)
        Format,      // what is stored cannot be read back (damaged file, unknown encoding)
        Type,        // the key holds a value of another type
        InvalidKey,  // a key the store cannot hold faithfully
        Unavailable, // no backend on this host
        Integrity,   // a protected value failed to decrypt or authenticate
        Timeout,     // the backend did not answer within its time limit
        Backend,     // any other failure reported by the backend
    };

    StoreError(Code code, const QString &message);

    Code code() const { return _code; }
    // A short stable word for the log ("access", "format", ...).
    QString codeText() const;
    QString message() const { return _message; }

private:
    Code _code;
    QString _message;
};
