#pragma once

#include "build_config.h"
#include "engine/tunnel_config_overrides.h"
#include "util/json_reader.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// One tunnel server and everything the engine needs to start a tunnel to it.
// Its map form is both the engine's start request and the stored form of a
// saved configuration, so the key order and the value kinds are part of the
// contract. The member defaults are the ones that apply to a missing key.
struct TunnelConfig
{
    Q_GADGET
    Q_PROPERTY(QString server MEMBER server)
    Q_PROPERTY(QString transport MEMBER transport)
    Q_PROPERTY(QString sni MEMBER sni)
    Q_PROPERTY(QString fingerprint MEMBER fingerprint)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString listen MEMBER listen)
    Q_PROPERTY(qint64 rotationThresholdKb MEMBER rotationThresholdKb)
    Q_PROPERTY(QString trafficProfile MEMBER trafficProfile)
    Q_PROPERTY(QString dnsUpstream MEMBER dnsUpstream)
    Q_PROPERTY(bool disableIpv6 MEMBER disableIpv6)
    Q_PROPERTY(bool systemKillSwitch MEMBER systemKillSwitch)
    Q_PROPERTY(QString dnsListen MEMBER dnsListen)
    Q_PROPERTY(QString splitTunnelMode MEMBER splitTunnelMode)
    Q_PROPERTY(QStringList splitTunnelCidrs MEMBER splitTunnelCidrs)
    Q_PROPERTY(QStringList splitTunnelDomains MEMBER splitTunnelDomains)
    Q_PROPERTY(bool killSwitch MEMBER killSwitch)
    Q_PROPERTY(QString tlsFingerprintOverride MEMBER tlsFingerprintOverride)
    // The PSK is deliberately not a property: nothing generic may reach it.

public:
    using TypeError = JsonReader::TypeError;

    QString server;
    QString transport = QStringLiteral("tls");
    QString sni = QString::fromUtf8(BuildConfig::defaultSniHost);
    QString fingerprint = QStringLiteral("chrome");
    QString userId;
    QString psk;
    QString listen = QStringLiteral("127.0.0.1:10800");
    qint64 rotationThresholdKb = 12;
    QString trafficProfile = QStringLiteral("browsing");
    QString dnsUpstream = QStringLiteral("1.1.1.1:53");
    bool disableIpv6 = true;
    bool systemKillSwitch = false;
    QString dnsListen = QStringLiteral("127.0.0.1:53");
    QString splitTunnelMode = QStringLiteral("exclude");
    QStringList splitTunnelCidrs;
    QStringList splitTunnelDomains;
    bool killSwitch = false;
    QString tlsFingerprintOverride;

    nlohmann::ordered_json toMap() const;
    // The start request handed to the engine.
    QString toJson() const;

    // Missing or null keys take the defaults; unknown keys are ignored.
    // Throws TypeError on a value of the wrong kind.
    static TunnelConfig fromMap(const nlohmann::ordered_json &map);

    TunnelConfig copyWith(const TunnelConfigOverrides &overrides) const;

    bool operator==(const TunnelConfig &) const = default;
};

Q_DECLARE_METATYPE(TunnelConfig)
