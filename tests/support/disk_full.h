#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <sys/resource.h>

// While it lives, this process cannot grow any file past the given size: a
// write beyond it fails as on a full disk (EFBIG), for root as well. Smaller
// files, pipes and reads are unaffected.
class DiskFull
{
public:
    explicit DiskFull(qint64 maxFileSize);
    ~DiskFull();
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

private:
    rlimit _savedLimit {};
    void (*_savedHandler)(int) = nullptr;
};

#endif // Q_OS_UNIX
