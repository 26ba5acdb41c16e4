#include "support/disk_full.h"

#ifdef Q_OS_UNIX

#include <csignal>

DiskFull::DiskFull(qint64 maxFileSize)
{
    // The kernel signals the writer before failing the write; ignored, the
    // write just fails.
    _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_savedLimit);
    rlimit limit = _savedLimit;
    limit.rlim_cur = rlim_t(maxFileSize);
    setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFull::~DiskFull()
{
    setrlimit(RLIMIT_FSIZE, &_savedLimit);
    std::signal(SIGXFSZ, _savedHandler);
}

#endif // Q_OS_UNIX
