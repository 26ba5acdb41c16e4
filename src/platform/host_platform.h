#pragma once

#include <QString>

// What the client knows about the host it runs on. Constant for the process.
class HostPlatform
{
public:
    static const HostPlatform &instance();

    // "windows" on Windows, "linux" on Linux: the host's own name, never a
    // pretended one, since the account server files devices and updates by it.
    QString tag() const;

    // The host as people name it ("Windows", "Linux"): the device label the
    // account server files this machine's sessions under.
    QString deviceLabel() const;
    // The label of a session this machine approves for another device by
    // QR code: "Windows (via QR)" on Windows, "Linux (via QR)" here.
    QString qrApprovalLabel() const;

    // The engine's desktop VPN start exists on every desktop host; a mobile
    // VPN service does not.
    bool useDesktopVpn() const { return true; }
    bool useMobileVpn() const { return false; }

private:
    HostPlatform() = default;
};
