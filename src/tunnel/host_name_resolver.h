#pragma once

#include "tunnel/name_resolver.h"

// The host's own resolver (asynchronous, off the UI thread).
class HostNameResolver final : public NameResolver
{
public:
    QCoro::Task<bool> resolves(QString hostName) override;
};
