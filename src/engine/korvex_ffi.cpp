#include "engine/korvex_ffi.h"

#include "engine/engine_error.h"
#include "util/log.h"

#include <QDir>

#include <cstring>
#include <memory>

namespace {

constexpr std::array<const char *, 20> exportNames = {
    "KorvexStartTunnel",
    "KorvexStartDesktopVPN",
    "KorvexStopTunnel",
    "KorvexGetStats",
    "KorvexGetConnectionState",
    "KorvexGetListenAddr",
    "KorvexSetKillSwitch",
    "KorvexSetDNSUpstream",
    "KorvexTestConnection",
    "KorvexTestConnectionFull",
    "KorvexRecoverNetworking",
    "KorvexGetPolicyStatus",
    "KorvexRefreshPolicy",
    "KorvexSetPolicyCategoryEnabled",
    "KorvexClearPolicyCategoryOverride",
    "KorvexSetUserPolicyOverlay",
    "KorvexInstallAutostart",
    "KorvexUninstallAutostart",
    "KorvexIsAutostartInstalled",
    "KorvexFreeString",
};

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at `text`, or 0. Strict UTF-8:
// no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t sequenceLength(const unsigned char *text, std::size_t left)
{
    const unsigned char lead = text[0];
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < length || text[1] < low || text[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(text[i]))
            return 0;
    }
    return length;
}

bool isValidUtf8(const char *text, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = sequenceLength(bytes + at, size - at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::int32_t flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

QString KorvexFFI::defaultLibraryFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("korvex.dll");
#else
    return QStringLiteral("libkorvex.so");
#endif
}

KorvexFFI::KorvexFFI(QString libraryFileName, QString executableDir)
    : _libraryFileName(std::move(libraryFileName))
    , _executableDir(std::move(executableDir))
{
    static_assert(exportNames.size() == std::size_t(Export::Count));
}

const char *KorvexFFI::_exportName(Export which)
{
    return exportNames[std::size_t(which)];
}

void KorvexFFI::init()
{
    try {
        const NativeLibrary::Handle handle = _dylib();
        Log::line(QStringLiteral("[korvex-ffi] dylib loaded: ") + NativeLibrary::describe(handle));
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[korvex-ffi] dylib load FAILED: ") + QString::fromUtf8(error.what()));
    }
}

NativeLibrary::Handle KorvexFFI::_dylib()
{
    if (NativeLibrary::Handle cached = _handle.load(std::memory_order_acquire))
        return cached;
    NativeLibrary::Handle loaded = _load();
    NativeLibrary::Handle expected = nullptr;
    if (_handle.compare_exchange_strong(expected, loaded, std::memory_order_acq_rel))
        return loaded;
    // Another thread published its load first; ours only adds a reference.
    NativeLibrary::close(loaded);
    return expected;
}

NativeLibrary::Handle KorvexFFI::_load() const
{
    const NativeLibrary::Result byName = NativeLibrary::open(_libraryFileName);
    if (byName)
        return byName.pointer;
    const QString besideExecutable =
        QDir::toNativeSeparators(_executableDir) + QDir::separator() + _libraryFileName;
    const NativeLibrary::Result byPath = NativeLibrary::open(besideExecutable);
    if (byPath)
        return byPath.pointer;
    throw EngineError(QStringLiteral("Failed to load %1: %2; %3")
                          .arg(_libraryFileName, byName.error, byPath.error));
}

void *KorvexFFI::_export(Export which)
{
    std::atomic<void *> &slot = _exports[std::size_t(which)];
    if (void *cached = slot.load(std::memory_order_acquire))
        return cached;
    const char *name = _exportName(which);
    const NativeLibrary::Result found = NativeLibrary::symbol(_dylib(), name);
    if (!found) {
        throw EngineError(QStringLiteral("Failed to look up %1: %2")
                              .arg(QString::fromLatin1(name), found.error));
    }
    // Racing lookups find the same address, so the last store is as good as
    // the first.
    slot.store(found.pointer, std::memory_order_release);
    return found.pointer;
}

template <typename... Args>
QString KorvexFFI::_callString(Export which, Args... args)
{
    using Fn = char *(*)(Args...);
    const auto call = reinterpret_cast<Fn>(_export(which));
    // Resolved before the call: an action the engine performed must not be
    // reported as failed merely because its result could not be released.
    const auto release = reinterpret_cast<FreeStringFn>(_export(Export::FreeString));
    return _takeResult(which, call(args...), release);
}

QString KorvexFFI::_takeResult(Export which, char *result, FreeStringFn release) const
{
    if (!result) {
        throw EngineError(QStringLiteral("%1 returned a null string")
                              .arg(QString::fromLatin1(_exportName(which))));
    }
    const std::unique_ptr<char, FreeStringFn> owned(result, release);
    const std::size_t size = std::strlen(result);
    if (!isValidUtf8(result, size)) {
        throw EngineError(QStringLiteral("%1 returned malformed UTF-8")
                              .arg(QString::fromLatin1(_exportName(which))));
    }
    return QString::fromUtf8(result, qsizetype(size));
}

QString KorvexFFI::startTunnel(const QString &requestJson)
{
    const QByteArray request = requestJson.toUtf8();
    return _callString(Export::StartTunnel, request.constData());
}

QString KorvexFFI::startDesktopVPN(const QString &requestJson)
{
    const QByteArray request = requestJson.toUtf8();
    return _callString(Export::StartDesktopVPN, request.constData());
}

QString KorvexFFI::stopTunnel()
{
    return _callString(Export::StopTunnel);
}

QString KorvexFFI::getStats()
{
    return _callString(Export::GetStats);
}

QString KorvexFFI::getConnectionState()
{
    return _callString(Export::GetConnectionState);
}

QString KorvexFFI::getListenAddr()
{
    return _callString(Export::GetListenAddr);
}

QString KorvexFFI::setKillSwitch(bool enabled)
{
    return _callString(Export::SetKillSwitch, flag(enabled));
}

QString KorvexFFI::setDnsUpstream(const QString &upstream)
{
    const QByteArray value = upstream.toUtf8();
    return _callString(Export::SetDNSUpstream, value.constData());
}

QString KorvexFFI::testConnection(const QString &server, const QString &sni,
                                  const QString &fingerprint)
{
    const QByteArray serverText = server.toUtf8();
    const QByteArray sniText = sni.toUtf8();
    const QByteArray fingerprintText = fingerprint.toUtf8();
    return _callString(Export::TestConnection, serverText.constData(), sniText.constData(),
                       fingerprintText.constData());
}

QString KorvexFFI::testConnectionFull(const QString &server, const QString &sni,
                                      const QString &fingerprint, const QString &transport,
                                      const QString &psk)
{
    const QByteArray serverText = server.toUtf8();
    const QByteArray sniText = sni.toUtf8();
    const QByteArray fingerprintText = fingerprint.toUtf8();
    const QByteArray transportText = transport.toUtf8();
    const QByteArray pskText = psk.toUtf8();
    return _callString(Export::TestConnectionFull, serverText.constData(), sniText.constData(),
                       fingerprintText.constData(), transportText.constData(),
                       pskText.constData());
}

QString KorvexFFI::recoverNetworking()
{
    return _callString(Export::RecoverNetworking);
}

QString KorvexFFI::getPolicyStatus()
{
    return _callString(Export::GetPolicyStatus);
}

QString KorvexFFI::refreshPolicy()
{
    return _callString(Export::RefreshPolicy);
}

QString KorvexFFI::setPolicyCategoryEnabled(const QString &code, bool enabled)
{
    const QByteArray codeText = code.toUtf8();
    return _callString(Export::SetPolicyCategoryEnabled, codeText.constData(), flag(enabled));
}

QString KorvexFFI::clearPolicyCategoryOverride(const QString &code)
{
    const QByteArray codeText = code.toUtf8();
    return _callString(Export::ClearPolicyCategoryOverride, codeText.constData());
}

QString KorvexFFI::setUserPolicyOverlay(bool policyDisabled, const QString &overlayJson)
{
    const QByteArray overlay = overlayJson.toUtf8();
    return _callString(Export::SetUserPolicyOverlay, flag(policyDisabled), overlay.constData());
}

QString KorvexFFI::installAutostart()
{
    // The engine registers its own start; the argument is reserved and empty.
    const QByteArray none("");
    return _callString(Export::InstallAutostart, none.constData());
}

QString KorvexFFI::uninstallAutostart()
{
    return _callString(Export::UninstallAutostart);
}

bool KorvexFFI::isAutostartInstalled()
{
    using Fn = std::int32_t (*)();
    const auto call = reinterpret_cast<Fn>(_export(Export::IsAutostartInstalled));
    return call() != 0;
}
