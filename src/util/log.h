#pragma once

#include <QString>
#include <QStringList>

// Every diagnostic line of the client goes through here: one line on stdout,
// flushed at once so that a crash or a kill never swallows the last words.
// Callers start the text with their component tag ("[korvex-ffi] ...") and
// never pass a secret.
namespace Log {

void line(const QString &text);

// Records the lines written while it lives, in addition to stdout. Lines from
// every thread are recorded; taps may nest.
class Tap
{
public:
    Tap();
    ~Tap();
    Tap(const Tap &) = delete;
    Tap &operator=(const Tap &) = delete;

    QStringList lines() const;
    bool contains(const QString &fragment) const;

private:
    friend void line(const QString &text);
    void _record(const QString &text);

    mutable QStringList _lines;
};

} // namespace Log
