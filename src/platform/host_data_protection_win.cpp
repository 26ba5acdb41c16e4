/*
 * Builds the DPAPI protection; the store is not used.
 */
#include "platform/host_data_protection.h"

#include "platform/dpapi_data_protection.h"

std::unique_ptr<DataProtection> createHostDataProtection(SecureStore &)
{
    return std::make_unique<DpapiDataProtection>();
}
