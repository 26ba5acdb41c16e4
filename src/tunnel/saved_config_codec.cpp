/*
 * Turns the configuration list into one protected, base64-encoded text and back. Encoding goes
 * from maps to a JSON array, then through the data protection, then to base64; decoding undoes
 * these steps in reverse, or parses a plain array directly.
 */
#include "tunnel/saved_config_codec.h"

#include "platform/data_protection.h"

#include <QByteArray>

SavedConfigCodec::SavedConfigCodec(DataProtection &protection)
    : _protection(protection)
{
}

// The base64 alphabet has no "[", so this one character tells the two forms apart.
bool SavedConfigCodec::isPlain(const QString &stored)
{
    return stored.startsWith(QLatin1Char('['));
}

QCoro::Task<QString> SavedConfigCodec::encode(QList<TunnelConfig> configs)
{
    auto array = nlohmann::ordered_json::array();
    for (const TunnelConfig &config : configs)
        array.push_back(config.toMap());
    QCoro::Task<QString> protecting = _protection.protect(QString::fromStdString(array.dump()));
    const QString protectedText = co_await std::move(protecting);
    co_return QString::fromLatin1(protectedText.toUtf8().toBase64());
}

QCoro::Task<QList<TunnelConfig>> SavedConfigCodec::decode(QString stored)
{
    if (isPlain(stored))
        co_return _parse(stored);
    // Strict decoding reports a foreign character as an error instead of skipping it. An empty
    // text decodes without error, hence the separate test.
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        stored.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || stored.isEmpty())
        throw FormatError("the saved configurations are neither JSON nor base64");
    const QString protectedText = QString::fromUtf8(*decoded);
    if (!DataProtection::isProtected(protectedText))
        throw FormatError("the saved configurations carry no protection tag");
    QCoro::Task<QString> unprotecting = _protection.unprotect(protectedText);
    const QString json = co_await std::move(unprotecting);
    co_return _parse(json);
}

QList<TunnelConfig> SavedConfigCodec::_parse(const QString &json)
{
    // With exceptions off, broken JSON gives a discarded value, which is no array and so ends in
    // the same FormatError.
    const nlohmann::ordered_json array = nlohmann::ordered_json::parse(json.toStdString(), nullptr, false);
    if (!array.is_array())
        throw FormatError("the saved configurations are not a JSON array");
    QList<TunnelConfig> configs;
    for (const auto &element : array)
        configs.append(TunnelConfig::fromMap(element));
    return configs;
}
