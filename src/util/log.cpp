/*
 * Writes a line to stdout and hands it to the registered taps, all under one mutex that also
 * guards the tap list and the recorded lines. A tap enlists itself when built and leaves the list
 * when destroyed, so line() never meets a dead one.
 */
#include "util/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

std::mutex &logMutex()
{
    static std::mutex m;
    return m;
}

std::vector<Tap *> &taps()
{
    static std::vector<Tap *> list;
    return list;
}

} // namespace

void line(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::lock_guard guard(logMutex());
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    for (Tap *tap : taps())
        tap->_record(text);
}

Tap::Tap()
{
    std::lock_guard guard(logMutex());
    taps().push_back(this);
}

Tap::~Tap()
{
    std::lock_guard guard(logMutex());
    auto &list = taps();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Tap::_record(const QString &text)
{
    _lines.append(text);
}

QStringList Tap::lines() const
{
    std::lock_guard guard(logMutex());
    return _lines;
}

bool Tap::contains(const QString &fragment) const
{
    // lines() takes the lock and returns a copy, so the search runs without holding it.
    const QStringList all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const QString &l) { return l.contains(fragment); });
}

} // namespace Log
