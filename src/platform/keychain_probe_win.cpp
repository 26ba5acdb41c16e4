/*
 * Answers true at once, without asking the system or suspending.
 */
#include "platform/keychain_probe.h"

QCoro::Task<bool> KeychainProbe::available()
{
    co_return true;
}
