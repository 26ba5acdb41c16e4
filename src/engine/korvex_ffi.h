#pragma once

#include "engine/engine_api.h"
#include "platform/native_library.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// The raw binding to the engine library. The library is found on first use
// (by bare name through the host's search, then beside the executable) and
// kept loaded for the life of the process; a failed load is not remembered,
// so a library that appears later is picked up by the next call. Each export
// is looked up on its first use. Text crosses the boundary as NUL-terminated
// UTF-8; every result is copied and handed back to the engine for release.
//
// Calls may come from several threads at once; the loaded handle and the
// looked-up exports are published through atomics, no lock is held.
class KorvexFFI : public EngineApi
{
public:
    static QString defaultLibraryFileName();

    explicit KorvexFFI(QString libraryFileName = defaultLibraryFileName(),
                       QString executableDir = QCoreApplication::applicationDirPath());
    KorvexFFI(const KorvexFFI &) = delete;
    KorvexFFI &operator=(const KorvexFFI &) = delete;

    // Loads the library now and logs the outcome. Never throws.
    void init();

    QString startTunnel(const QString &requestJson) override;
    QString startDesktopVPN(const QString &requestJson) override;
    QString stopTunnel() override;
    QString getStats() override;
    QString getConnectionState() override;
    QString getListenAddr() override;
    QString setKillSwitch(bool enabled) override;
    QString setDnsUpstream(const QString &upstream) override;
    QString testConnection(const QString &server, const QString &sni,
                           const QString &fingerprint) override;
    QString testConnectionFull(const QString &server, const QString &sni,
                               const QString &fingerprint, const QString &transport,
                               const QString &psk) override;
    QString recoverNetworking() override;
    QString getPolicyStatus() override;
    QString refreshPolicy() override;
    QString setPolicyCategoryEnabled(const QString &code, bool enabled) override;
    QString clearPolicyCategoryOverride(const QString &code) override;
    QString setUserPolicyOverlay(bool policyDisabled, const QString &overlayJson) override;
    QString installAutostart() override;
    QString uninstallAutostart() override;
    bool isAutostartInstalled() override;

private:
    enum class Export : std::size_t {
        StartTunnel,
        StartDesktopVPN,
        StopTunnel,
        GetStats,
        GetConnectionState,
        GetListenAddr,
        SetKillSwitch,
        SetDNSUpstream,
        TestConnection,
        TestConnectionFull,
        RecoverNetworking,
        GetPolicyStatus,
        RefreshPolicy,
        SetPolicyCategoryEnabled,
        ClearPolicyCategoryOverride,
        SetUserPolicyOverlay,
        InstallAutostart,
        UninstallAutostart,
        IsAutostartInstalled,
        FreeString,
        Count
    };

    using FreeStringFn = void (*)(char *);

    static const char *_exportName(Export which);

    NativeLibrary::Handle _dylib();
    NativeLibrary::Handle _load() const;
    void *_export(Export which);
    template <typename... Args>
    QString _callString(Export which, Args... args);
    QString _takeResult(Export which, char *result, FreeStringFn release) const;

    const QString _libraryFileName;
    const QString _executableDir;
    std::atomic<NativeLibrary::Handle> _handle{nullptr};
    std::array<std::atomic<void *>, std::size_t(Export::Count)> _exports{};
};
