#pragma once

#include <QCoroTask>
#include <QString>

// The host's name resolution, as the connectivity monitor uses it.
class NameResolver
{
public:
    virtual ~NameResolver() = default;

    // True when the name resolved; false when the lookup failed with a
    // network or name-resolution error. Any other failure throws.
    virtual QCoro::Task<bool> resolves(QString hostName) = 0;
};
