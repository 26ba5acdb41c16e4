#pragma once

#include "platform/data_protection.h"

#include <memory>

class SecureStore;

// The host's per-user data protection: DPAPI on Windows; elsewhere AES-GCM
// with its key in the given store, which must outlive the result.
std::unique_ptr<DataProtection> createHostDataProtection(SecureStore &store);
