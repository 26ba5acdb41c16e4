#pragma once

#include "engine/tunnel_config.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <stdexcept>

class DataProtection;

// The stored form of the saved configurations. Their map forms carry each
// configuration's pre-shared key, so the JSON array is protected with the
// host's per-user data protection and the result stored base64-encoded. A
// value that starts with "[" is the plain JSON of earlier versions and is
// read as it is; the next write protects it.
class SavedConfigCodec
{
public:
    // The stored text is neither plain JSON nor a readable protected value.
    class FormatError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit SavedConfigCodec(DataProtection &protection);

    // Throws StoreError when the protection fails.
    QCoro::Task<QString> encode(QList<TunnelConfig> configs);
    // Throws FormatError, StoreError (a protected value that does not
    // decrypt) or TunnelConfig::TypeError (an element of the wrong kind).
    QCoro::Task<QList<TunnelConfig>> decode(QString stored);

    static bool isPlain(const QString &stored);

private:
    static QList<TunnelConfig> _parse(const QString &json);

    DataProtection &_protection;
};
