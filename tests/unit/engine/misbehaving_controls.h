#pragma once

#include <QString>

// The test-only switches of the misbehaving engine library, reached through
// the same loaded instance that the binding under test uses.
class MisbehavingControls
{
public:
    // Loads (or references) the library at `path`; isValid() tells.
    explicit MisbehavingControls(const QString &path);

    bool isValid() const { return _issued && _freed && _waiting && _release; }
    QString error() const { return _error; }

    int issuedCount() const { return _issued(); }
    int freedCount() const { return _freed(); }
    int startsWaiting() const { return _waiting(); }
    void releaseStarts() const { _release(); }

private:
    template <typename Fn>
    Fn _resolve(void *library, const char *name);

    QString _error;
    int (*_issued)() = nullptr;
    int (*_freed)() = nullptr;
    int (*_waiting)() = nullptr;
    void (*_release)() = nullptr;
};
