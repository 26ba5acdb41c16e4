#pragma once

#include "platform/data_protection.h"

// DataProtection with the Windows data protection API: the system keeps the
// key, bound to the user's logon, and authenticates every blob.
class DpapiDataProtection : public DataProtection
{
public:
    QCoro::Task<QString> protect(QString plain) override;
    QCoro::Task<QString> unprotect(QString stored) override;
};
