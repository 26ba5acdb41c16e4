/*
 * Builds the AES-GCM protection over the caller's store.
 */
#include "platform/host_data_protection.h"

#include "platform/aes_gcm_data_protection.h"

std::unique_ptr<DataProtection> createHostDataProtection(SecureStore &store)
{
    return std::make_unique<AesGcmDataProtection>(store);
}
