/*
 * Recognises protected values by prefix alone, without decoding what follows.
 */
#include "platform/data_protection.h"

bool DataProtection::isProtected(const QString &stored)
{
    return stored.startsWith(kAesGcmTag) || stored.startsWith(kDpapiTag);
}
