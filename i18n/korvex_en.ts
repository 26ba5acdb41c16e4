<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppLocalizations</name>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="appTitle">
        <source>Korvex</source>
        <translation>Korvex</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open browser. Link copied: %1</source>
        <translation>Could not open browser. Link copied: %1</translation>
    </message>
    <message id="diagnostics">
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="security">
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="shareConfig">
        <source>Share config</source>
        <translation>Share config</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="tabAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="tabServers">
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message id="tabSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="tabSignIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="tabSignUp">
        <source>Sign up</source>
        <translation>Sign up</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="themeAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="whatDoesItMean">
        <source>What does this mean?</source>
        <translation>What does this mean?</translation>
    </message>
    <message id="emailAlreadyRegistered">
        <source>This email is already registered</source>
        <translation>This email is already registered</translation>
    </message>
    <message id="errInvalidCredentials">
        <source>Wrong email or password.</source>
        <translation>Wrong email or password.</translation>
    </message>
    <message id="errLoginFailedGeneric">
        <source>Login failed: %1</source>
        <translation>Login failed: %1</translation>
    </message>
    <message id="errNetworkError">
        <source>Can't reach the server. Check your connection.</source>
        <translation>Can't reach the server. Check your connection.</translation>
    </message>
    <message id="errServerError">
        <source>Server error. Please try again in a moment.</source>
        <translation>Server error. Please try again in a moment.</translation>
    </message>
    <message id="errServerUnreachable">
        <source>Server not reachable — check your connection.</source>
        <translation>Server not reachable — check your connection.</translation>
    </message>
    <message id="errSessionExpired">
        <source>Session expired. Sign in again.</source>
        <translation>Session expired. Sign in again.</translation>
    </message>
    <message id="errUnexpectedError">
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="passwordTooWeak">
        <source>Password must be at least 8 characters</source>
        <translation>Password must be at least 8 characters</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="signOutConfirmBody">
        <source>You'll need to sign in again to use the tunnel.</source>
        <translation>You'll need to sign in again to use the tunnel.</translation>
    </message>
    <message id="signOutConfirmTitle">
        <source>Sign out?</source>
        <translation>Sign out?</translation>
    </message>
    <message id="signUpDividerOr">
        <source>or</source>
        <translation>or</translation>
    </message>
    <message id="signUpEmailButton">
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message id="autoConnect">
        <source>Auto-connect</source>
        <translation>Auto-connect</translation>
    </message>
    <message id="autoConnectDesc">
        <source>Connect automatically when app starts</source>
        <translation>Connect automatically when app starts</translation>
    </message>
    <message id="autostart">
        <source>Start with system</source>
        <translation>Start with system</translation>
    </message>
    <message id="autostartDesc">
        <source>Launch the client on login/boot</source>
        <translation>Launch the client on login/boot</translation>
    </message>
    <message id="biometricConnectDesc">
        <source>Require fingerprint or face before starting the tunnel.</source>
        <translation>Require fingerprint or face before starting the tunnel.</translation>
    </message>
    <message id="biometricConnectReason">
        <source>Authenticate to connect Korvex VPN</source>
        <translation>Authenticate to connect Korvex VPN</translation>
    </message>
    <message id="biometricConnectTitle">
        <source>Biometric on connect</source>
        <translation>Biometric on connect</translation>
    </message>
    <message id="biometricRequiredCanceled">
        <source>Biometric authentication was cancelled. Tap Retry to try again.</source>
        <translation>Biometric authentication was cancelled. Tap Retry to try again.</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message id="connection">
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message id="disableIPv6">
        <source>Disable IPv6</source>
        <translation>Disable IPv6</translation>
    </message>
    <message id="disableIPv6Desc">
        <source>SOCKS is IPv4-only; without this IPv6 leaks around the tunnel</source>
        <translation>SOCKS is IPv4-only; without this IPv6 leaks around the tunnel</translation>
    </message>
    <message id="disableIPv6LockedHint">
        <source>Disconnect the tunnel to change this</source>
        <translation>Disconnect the tunnel to change this</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="disconnecting">
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message id="dns">
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message id="dnsAdguard">
        <source>AdGuard (94.140.14.14) — ads + trackers</source>
        <translation>AdGuard (94.140.14.14) — ads + trackers</translation>
    </message>
    <message id="dnsCloudflare">
        <source>Cloudflare (1.1.1.1)</source>
        <translation>Cloudflare (1.1.1.1)</translation>
    </message>
    <message id="dnsCustom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="dnsCustomHint">
        <source>IP address, e.g. 1.1.1.1</source>
        <translation>IP address, e.g. 1.1.1.1</translation>
    </message>
    <message id="dnsDesc">
        <source>DNS server for name resolution</source>
        <translation>DNS server for name resolution</translation>
    </message>
    <message id="dnsGoogle">
        <source>Google (8.8.8.8)</source>
        <translation>Google (8.8.8.8)</translation>
    </message>
    <message id="dnsQuad9">
        <source>Quad9 (9.9.9.9) — malware filter</source>
        <translation>Quad9 (9.9.9.9) — malware filter</translation>
    </message>
    <message id="fingerprintOverride">
        <source>TLS fingerprint</source>
        <translation>TLS fingerprint</translation>
    </message>
    <message id="fingerprintOverrideAuto">
        <source>Auto (use server pool)</source>
        <translation>Auto (use server pool)</translation>
    </message>
    <message id="fingerprintOverrideTitle">
        <source>Force browser fingerprint</source>
        <translation>Force browser fingerprint</translation>
    </message>
    <message id="killSwitch">
        <source>Kill Switch</source>
        <translation>Kill Switch</translation>
    </message>
    <message id="killSwitchActiveBanner">
        <source>Traffic blocked. Tunnel is off and kill switch is active.</source>
        <translation>Traffic blocked. Tunnel is off and kill switch is active.</translation>
    </message>
    <message id="killSwitchDesc">
        <source>Block traffic if tunnel disconnects</source>
        <translation>Block traffic if tunnel disconnects</translation>
    </message>
    <message id="killSwitchDisable">
        <source>Disable kill switch</source>
        <translation>Disable kill switch</translation>
    </message>
    <message id="killSwitchExplainBody">
        <source>While the tunnel is disconnected, the kill switch keeps your apps from leaking traffic to the open internet. To get back online, either connect to a server or temporarily disable the kill switch.</source>
        <translation>While the tunnel is disconnected, the kill switch keeps your apps from leaking traffic to the open internet. To get back online, either connect to a server or temporarily disable the kill switch.</translation>
    </message>
    <message id="killSwitchExplainTitle">
        <source>Kill switch is on</source>
        <translation>Kill switch is on</translation>
    </message>
    <message id="killSwitchNotificationOff">
        <source>Protection: traffic blocked outside the tunnel</source>
        <translation>Protection: traffic blocked outside the tunnel</translation>
    </message>
    <message id="killSwitchNotificationOn">
        <source>Connected · kill switch on</source>
        <translation>Connected · kill switch on</translation>
    </message>
    <message id="killSwitchTemporaryDisable">
        <source>Disable temporarily</source>
        <translation>Disable temporarily</translation>
    </message>
    <message id="killSwitchTemporaryDisableConfirm">
        <source>Turning the kill switch off allows apps to send traffic outside the tunnel. You can re-enable it any time in Settings.</source>
        <translation>Turning the kill switch off allows apps to send traffic outside the tunnel. You can re-enable it any time in Settings.</translation>
    </message>
    <message id="noNetworkPermission">
        <source>Network access is disabled for Korvex. Open Settings → Apps → Korvex → Permissions → Network and turn it on.</source>
        <translation>Network access is disabled for Korvex. Open Settings → Apps → Korvex → Permissions → Network and turn it on.</translation>
    </message>
    <message id="notConnected">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="scanQr">
        <source>Scan QR Code</source>
        <translation>Scan QR Code</translation>
    </message>
    <message id="scanQrHint">
        <source>Point the camera at a Korvex config QR code</source>
        <translation>Point the camera at a Korvex config QR code</translation>
    </message>
    <message id="scanQrInvalid">
        <source>Not a valid Korvex config QR code</source>
        <translation>Not a valid Korvex config QR code</translation>
    </message>
    <message id="scanQrSuccess">
        <source>Server imported from QR code</source>
        <translation>Server imported from QR code</translation>
    </message>
    <message id="systemKillSwitch">
        <source>System Kill Switch</source>
        <translation>System Kill Switch</translation>
    </message>
    <message id="systemKillSwitchDesc">
        <source>pfctl firewall blocks all non-tunnel traffic (root required)</source>
        <translation>pfctl firewall blocks all non-tunnel traffic (root required)</translation>
    </message>
    <message id="vpnMode">
        <source>VPN Mode</source>
        <translation>VPN Mode</translation>
    </message>
    <message id="vpnModeDesc">
        <source>Route all system traffic through tunnel</source>
        <translation>Route all system traffic through tunnel</translation>
    </message>
    <message id="helpAppLockBody">
        <source>App lock asks for your PIN before the app opens, so someone using your computer cannot see your account or change your settings.</source>
        <translation>App lock asks for your PIN before the app opens, so someone using your computer cannot see your account or change your settings.</translation>
    </message>
    <message id="helpAppLockWhen">
        <source>If other people use this computer or your user account.</source>
        <translation>If other people use this computer or your user account.</translation>
    </message>
    <message id="helpAutoConnectBody">
        <source>When the app starts, it connects to the last server you used without waiting for you to press the button.</source>
        <translation>When the app starts, it connects to the last server you used without waiting for you to press the button.</translation>
    </message>
    <message id="helpAutoConnectWhen">
        <source>If you want to be protected every time you open the app.</source>
        <translation>If you want to be protected every time you open the app.</translation>
    </message>
    <message id="helpAutostartBody">
        <source>The tunnel engine starts together with your computer and restores the connection in the background, even before you open the app.</source>
        <translation>The tunnel engine starts together with your computer and restores the connection in the background, even before you open the app.</translation>
    </message>
    <message id="helpAutostartWhen">
        <source>If you want the tunnel to be up as soon as you sign in to your computer.</source>
        <translation>If you want the tunnel to be up as soon as you sign in to your computer.</translation>
    </message>
    <message id="helpDisableIpv6Body">
        <source>The tunnel carries IPv4 only. With this on, IPv6 is switched off while connected, so no traffic can bypass the tunnel over IPv6.</source>
        <translation>The tunnel carries IPv4 only. With this on, IPv6 is switched off while connected, so no traffic can bypass the tunnel over IPv6.</translation>
    </message>
    <message id="helpDisableIpv6When">
        <source>Keep it on unless a local device or service on your network only works over IPv6.</source>
        <translation>Keep it on unless a local device or service on your network only works over IPv6.</translation>
    </message>
    <message id="helpDnsBody">
        <source>DNS turns names such as example.com into the addresses your computer connects to. While connected, these lookups go through the tunnel to the server you choose here.</source>
        <translation>DNS turns names such as example.com into the addresses your computer connects to. While connected, these lookups go through the tunnel to the server you choose here.</translation>
    </message>
    <message id="helpDnsWhen">
        <source>Change it if a site does not open, or to block ads or malware with a filtering provider.</source>
        <translation>Change it if a site does not open, or to block ads or malware with a filtering provider.</translation>
    </message>
    <message id="helpKillSwitchBody">
        <source>If the tunnel drops, the kill switch blocks your apps' traffic until the tunnel is back, so nothing leaks outside it.</source>
        <translation>If the tunnel drops, the kill switch blocks your apps' traffic until the tunnel is back, so nothing leaks outside it.</translation>
    </message>
    <message id="helpKillSwitchWhen">
        <source>On public Wi-Fi, or whenever your real address must never be exposed.</source>
        <translation>On public Wi-Fi, or whenever your real address must never be exposed.</translation>
    </message>
    <message id="helpSystemKillSwitchBody">
        <source>A firewall rule on your computer blocks all traffic that does not go through the tunnel, including traffic from apps that ignore the proxy settings.</source>
        <translation>A firewall rule on your computer blocks all traffic that does not go through the tunnel, including traffic from apps that ignore the proxy settings.</translation>
    </message>
    <message id="helpSystemKillSwitchWhen">
        <source>In restrictive networks, or when even a short leak would be a problem. It takes effect at the next connection.</source>
        <translation>In restrictive networks, or when even a short leak would be a problem. It takes effect at the next connection.</translation>
    </message>
    <message id="helpTlsFingerprintBody">
        <source>The tunnel's encrypted connection imitates a common web browser. By default the server picks the imitation; here you can force a specific one.</source>
        <translation>The tunnel's encrypted connection imitates a common web browser. By default the server picks the imitation; here you can force a specific one.</translation>
    </message>
    <message id="helpTlsFingerprintWhen">
        <source>Only if connections fail on your network and support suggests a specific fingerprint.</source>
        <translation>Only if connections fail on your network and support suggests a specific fingerprint.</translation>
    </message>
    <message id="helpVpnModeBody">
        <source>In VPN mode all traffic of the system is routed through the tunnel. When it is off, only apps that use the local proxy go through it.</source>
        <translation>In VPN mode all traffic of the system is routed through the tunnel. When it is off, only apps that use the local proxy go through it.</translation>
    </message>
    <message id="helpVpnModeWhen">
        <source>Keep it on unless you only want to route selected apps through a proxy.</source>
        <translation>Keep it on unless you only want to route selected apps through a proxy.</translation>
    </message>
    <message id="helpWhenToEnable">
        <source>When to enable</source>
        <translation>When to enable</translation>
    </message>
    <message id="localAuthContinue">
        <source>Continue anyway</source>
        <translation>Continue anyway</translation>
    </message>
    <message id="localAuthNoLockBody">
        <source>Anyone with this device could approve sign-ins. Set up a PIN in Settings → Security to require local auth before approving.</source>
        <translation>Anyone with this device could approve sign-ins. Set up a PIN in Settings → Security to require local auth before approving.</translation>
    </message>
    <message id="localAuthNoLockTitle">
        <source>App lock isn't enabled</source>
        <translation>App lock isn't enabled</translation>
    </message>
    <message id="lockAppLock">
        <source>App lock</source>
        <translation>App lock</translation>
    </message>
    <message id="lockAppLockDesc">
        <source>Require a PIN to open the app</source>
        <translation>Require a PIN to open the app</translation>
    </message>
    <message id="lockAppLockOn">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="lockBiometric">
        <source>Biometric unlock</source>
        <translation>Biometric unlock</translation>
    </message>
    <message id="lockBiometricDesc">
        <source>Use Touch ID / Face ID instead of typing the PIN</source>
        <translation>Use Touch ID / Face ID instead of typing the PIN</translation>
    </message>
    <message id="lockBiometricUnavailable">
        <source>Not available on this device</source>
        <translation>Not available on this device</translation>
    </message>
    <message id="lockChangePin">
        <source>Change PIN</source>
        <translation>Change PIN</translation>
    </message>
    <message id="lockChangePinDesc">
        <source>Set a new 4–6 digit PIN</source>
        <translation>Set a new 4–6 digit PIN</translation>
    </message>
    <message id="lockDisableBody">
        <source>Anyone with access to your device will be able to open the app.</source>
        <translation>Anyone with access to your device will be able to open the app.</translation>
    </message>
    <message id="lockDisableConfirm">
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message id="lockDisableTitle">
        <source>Disable app lock?</source>
        <translation>Disable app lock?</translation>
    </message>
    <message id="lockEnterPin">
        <source>Enter PIN</source>
        <translation>Enter PIN</translation>
    </message>
    <message id="lockForgotPin">
        <source>Forgot PIN?</source>
        <translation>Forgot PIN?</translation>
    </message>
    <message id="lockForgotPinBody">
        <source>This will sign you out and remove the PIN. You'll have to log back in to use the tunnel.</source>
        <translation>This will sign you out and remove the PIN. You'll have to log back in to use the tunnel.</translation>
    </message>
    <message id="lockForgotPinConfirm">
        <source>Sign out and reset</source>
        <translation>Sign out and reset</translation>
    </message>
    <message id="lockForgotPinTitle">
        <source>Reset app lock?</source>
        <translation>Reset app lock?</translation>
    </message>
    <message id="lockNoRecoveryWarning">
        <source>If you forget the PIN you'll need to sign out and back in — there's no remote recovery.</source>
        <translation>If you forget the PIN you'll need to sign out and back in — there's no remote recovery.</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Lock now</translation>
    </message>
    <message id="lockNowDesc">
        <source>Require PIN to reopen</source>
        <translation>Require PIN to reopen</translation>
    </message>
    <message id="lockPinChanged">
        <source>PIN updated</source>
        <translation>PIN updated</translation>
    </message>
    <message id="lockPinBackspace">
        <source>Delete digit</source>
        <translation>Delete digit</translation>
    </message>
    <message id="lockPinConfirmHint">
        <source>Type your PIN again to confirm.</source>
        <translation>Type your PIN again to confirm.</translation>
    </message>
    <message id="lockPinConfirmMismatch">
        <source>PINs don't match. Try again.</source>
        <translation>PINs don't match. Try again.</translation>
    </message>
    <message id="lockPinConfirmTitle">
        <source>Confirm PIN</source>
        <translation>Confirm PIN</translation>
    </message>
    <message id="lockPinFormatError">
        <source>PIN must be 4–6 digits.</source>
        <translation>PIN must be 4–6 digits.</translation>
    </message>
    <message id="lockPinSetHint">
        <source>4 to 6 digits.</source>
        <translation>4 to 6 digits.</translation>
    </message>
    <message id="lockPinSetNext">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="lockPinSetSuccess">
        <source>App lock enabled</source>
        <translation>App lock enabled</translation>
    </message>
    <message id="lockPinSetTitle">
        <source>Set a PIN</source>
        <translation>Set a PIN</translation>
    </message>
    <message id="lockPolicy">
        <source>Lock when</source>
        <translation>Lock when</translation>
    </message>
    <message id="lockPolicy15m">
        <source>After 15 minutes</source>
        <translation>After 15 minutes</translation>
    </message>
    <message id="lockPolicy1m">
        <source>After 1 minute</source>
        <translation>After 1 minute</translation>
    </message>
    <message id="lockPolicy5m">
        <source>After 5 minutes</source>
        <translation>After 5 minutes</translation>
    </message>
    <message id="lockPolicyImmediate">
        <source>Immediately on background</source>
        <translation>Immediately on background</translation>
    </message>
    <message id="lockPolicyStartup">
        <source>Only on app launch</source>
        <translation>Only on app launch</translation>
    </message>
    <message id="lockUnlockReason">
        <source>Unlock Korvex</source>
        <translation>Unlock Korvex</translation>
    </message>
    <message id="lockWrongPin">
        <source>Wrong PIN</source>
        <translation>Wrong PIN</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="logsClearSuccess">
        <source>Logs cleared</source>
        <translation>Logs cleared</translation>
    </message>
    <message id="logsCopySuccess">
        <source>Logs copied to clipboard</source>
        <translation>Logs copied to clipboard</translation>
    </message>
    <message id="logsDesc">
        <source>View tunnel log file</source>
        <translation>View tunnel log file</translation>
    </message>
    <message id="logsNotFound">
        <source>No log file found at:</source>
        <translation>No log file found at:</translation>
    </message>
    <message id="logsReadError">
        <source>Error reading logs: %1</source>
        <translation>Error reading logs: %1</translation>
    </message>
    <message id="logsClear">
        <source>Clear logs</source>
        <translation>Clear logs</translation>
    </message>
    <message id="logsRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="ticketsRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="deviceCountLabel" numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message id="deviceNone">
        <source>No devices yet — start the tunnel to register this one here.</source>
        <translation>No devices yet — start the tunnel to register this one here.</translation>
    </message>
    <message id="deviceRevokeBody">
        <source>The record for %1 will be removed; the next connection will re-register it.</source>
        <translation>The record for %1 will be removed; the next connection will re-register it.</translation>
    </message>
    <message id="deviceRevokeConfirm">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="deviceRevokeFailed">
        <source>Couldn't remove device</source>
        <translation>Couldn't remove device</translation>
    </message>
    <message id="deviceRevokeSuccess">
        <source>Device removed</source>
        <translation>Device removed</translation>
    </message>
    <message id="deviceRevokeTitle">
        <source>Remove this device?</source>
        <translation>Remove this device?</translation>
    </message>
    <message id="deviceUnknown">
        <source>Unnamed device</source>
        <translation>Unnamed device</translation>
    </message>
    <message id="myDevices">
        <source>My devices</source>
        <translation>My devices</translation>
    </message>
    <message id="myDevicesDesc">
        <source>Devices that have connected through the tunnel</source>
        <translation>Devices that have connected through the tunnel</translation>
    </message>
    <message id="mySessions">
        <source>Active sessions</source>
        <translation>Active sessions</translation>
    </message>
    <message id="mySessionsDesc">
        <source>See and end sign-ins to your account</source>
        <translation>See and end sign-ins to your account</translation>
    </message>
    <message id="sessionAddByQr">
        <source>Add session by scanning QR</source>
        <translation>Add session by scanning QR</translation>
    </message>
    <message id="sessionNone">
        <source>No active sessions yet — sign in on another device to see it here.</source>
        <translation>No active sessions yet — sign in on another device to see it here.</translation>
    </message>
    <message id="sessionRevokeBody">
        <source>%1 will be ended the next time it tries to refresh.</source>
        <translation>%1 will be ended the next time it tries to refresh.</translation>
    </message>
    <message id="sessionRevokeConfirm">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="sessionRevokeFailed">
        <source>Couldn't end session</source>
        <translation>Couldn't end session</translation>
    </message>
    <message id="sessionRevokeSuccess">
        <source>Session ended</source>
        <translation>Session ended</translation>
    </message>
    <message id="sessionRevokeTitle">
        <source>End this session?</source>
        <translation>End this session?</translation>
    </message>
    <message id="sessionUnknown">
        <source>Unknown session</source>
        <translation>Unknown session</translation>
    </message>
    <message id="manageSubscription">
        <source>Manage subscription</source>
        <translation>Manage subscription</translation>
    </message>
    <message id="manageSubscriptionDesc">
        <source>Renew, change plan or view billing on the web</source>
        <translation>Renew, change plan or view billing on the web</translation>
    </message>
    <message id="promoAlreadyUsed">
        <source>You've already redeemed this code.</source>
        <translation>You've already redeemed this code.</translation>
    </message>
    <message id="promoApply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="promoCode">
        <source>Promo code</source>
        <translation>Promo code</translation>
    </message>
    <message id="promoCodeHint">
        <source>Enter your code</source>
        <translation>Enter your code</translation>
    </message>
    <message id="promoErrorGeneric">
        <source>Couldn't apply code, try again.</source>
        <translation>Couldn't apply code, try again.</translation>
    </message>
    <message id="promoInvalid">
        <source>This code can't be applied directly — use it at checkout.</source>
        <translation>This code can't be applied directly — use it at checkout.</translation>
    </message>
    <message id="promoNotFound">
        <source>Code not found.</source>
        <translation>Code not found.</translation>
    </message>
    <message id="promoSuccessDays" numerus="yes">
        <source>Promo applied — %n day(s) added.</source>
        <translation>
            <numerusform>Promo applied — %n day(s) added.</numerusform>
            <numerusform>Promo applied — %n day(s) added.</numerusform>
        </translation>
    </message>
    <message id="promoSuccessGeneric">
        <source>Promo applied.</source>
        <translation>Promo applied.</translation>
    </message>
    <message id="promoUnavailable">
        <source>This code is no longer available.</source>
        <translation>This code is no longer available.</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Subscription</translation>
    </message>
    <message id="subscriptionAutoRenewOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="subscriptionAutoRenewOn">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="subscriptionCycle">
        <source>Billing cycle</source>
        <translation>Billing cycle</translation>
    </message>
    <message id="subscriptionExpiresAt">
        <source>Renews on</source>
        <translation>Renews on</translation>
    </message>
    <message id="subscriptionExpiringWarning" numerus="yes">
        <source>Your subscription ends in %n day(s). Renew on the website to avoid downtime.</source>
        <translation>
            <numerusform>Your subscription ends in %n day(s). Renew on the website to avoid downtime.</numerusform>
            <numerusform>Your subscription ends in %n day(s). Renew on the website to avoid downtime.</numerusform>
        </translation>
    </message>
    <message id="subscriptionFree">
        <source>Free plan</source>
        <translation>Free plan</translation>
    </message>
    <message id="subscriptionFreeBody">
        <source>Upgrade to remove the data cap, unlock more locations and add devices.</source>
        <translation>Upgrade to remove the data cap, unlock more locations and add devices.</translation>
    </message>
    <message id="subscriptionHistory">
        <source>Payment history</source>
        <translation>Payment history</translation>
    </message>
    <message id="subscriptionHistoryEmpty">
        <source>No payments yet.</source>
        <translation>No payments yet.</translation>
    </message>
    <message id="subscriptionMonths">
        <source>month(s)</source>
        <translation>month(s)</translation>
    </message>
    <message id="subscriptionRenewal">
        <source>Auto-renew</source>
        <translation>Auto-renew</translation>
    </message>
    <message id="subscriptionStatusActive">
        <source>ACTIVE</source>
        <translation>ACTIVE</translation>
    </message>
    <message id="subscriptionStatusCancelled">
        <source>CANCELLED</source>
        <translation>CANCELLED</translation>
    </message>
    <message id="subscriptionStatusExpired">
        <source>EXPIRED</source>
        <translation>EXPIRED</translation>
    </message>
    <message id="subscriptionStatusPastDue">
        <source>PAST DUE</source>
        <translation>PAST DUE</translation>
    </message>
    <message id="subscriptionStatusTrial">
        <source>TRIAL</source>
        <translation>TRIAL</translation>
    </message>
    <message id="subscriptionUpgrade">
        <source>View plans on the website</source>
        <translation>View plans on the website</translation>
    </message>
    <message id="referralAnon">
        <source>Anonymous user</source>
        <translation>Anonymous user</translation>
    </message>
    <message id="referralCopied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="referralCopyLink">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="referralEmpty">
        <source>No invitees yet. Share your link to start earning.</source>
        <translation>No invitees yet. Share your link to start earning.</translation>
    </message>
    <message id="referralHowItWorks">
        <source>Friends who sign up via your link get a discount, and you earn subscription days when they stay.</source>
        <translation>Friends who sign up via your link get a discount, and you earn subscription days when they stay.</translation>
    </message>
    <message id="referralInvitedHeader">
        <source>Invited friends</source>
        <translation>Invited friends</translation>
    </message>
    <message id="referralLoadError">
        <source>Failed to load referral data</source>
        <translation>Failed to load referral data</translation>
    </message>
    <message id="referralRetry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="referralRewardDays" numerus="yes">
        <source>+%n days</source>
        <translation>
            <numerusform>+%n days</numerusform>
            <numerusform>+%n days</numerusform>
        </translation>
    </message>
    <message id="referralRewardPending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="referralStatsGranted">
        <source>Granted</source>
        <translation>Granted</translation>
    </message>
    <message id="referralStatsInvited">
        <source>Invited</source>
        <translation>Invited</translation>
    </message>
    <message id="referralStatsPending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="referralStatsTileSubtitle">
        <source>Invited friends and rewards</source>
        <translation>Invited friends and rewards</translation>
    </message>
    <message id="referralStatsTitle">
        <source>Invite stats</source>
        <translation>Invite stats</translation>
    </message>
    <message id="referralStatsTooltip">
        <source>My invite stats</source>
        <translation>My invite stats</translation>
    </message>
    <message id="referralTileSubtitle">
        <source>Share your link, earn subscription days</source>
        <translation>Share your link, earn subscription days</translation>
    </message>
    <message id="referralTitle">
        <source>Invite a friend</source>
        <translation>Invite a friend</translation>
    </message>
    <message id="statsByNodeTitle">
        <source>By server</source>
        <translation>By server</translation>
    </message>
    <message id="statsNoData">
        <source>No data yet — connect to a server and check back later.</source>
        <translation>No data yet — connect to a server and check back later.</translation>
    </message>
    <message id="statsPeriod1d">
        <source>1d</source>
        <translation>1d</translation>
    </message>
    <message id="statsPeriod30d">
        <source>30d</source>
        <translation>30d</translation>
    </message>
    <message id="statsPeriod7d">
        <source>7d</source>
        <translation>7d</translation>
    </message>
    <message id="statsPeriod90d">
        <source>90d</source>
        <translation>90d</translation>
    </message>
    <message id="statsRemaining">
        <source>%1 remaining</source>
        <translation>%1 remaining</translation>
    </message>
    <message id="statsSparklineTitle">
        <source>Daily traffic</source>
        <translation>Daily traffic</translation>
    </message>
    <message id="statsTileDesc">
        <source>Traffic over time and per server</source>
        <translation>Traffic over time and per server</translation>
    </message>
    <message id="statsTitle">
        <source>Usage</source>
        <translation>Usage</translation>
    </message>
    <message id="statsUnlimited">
        <source>UNLIMITED</source>
        <translation>UNLIMITED</translation>
    </message>
    <message id="statsUsageTitle">
        <source>Plan usage</source>
        <translation>Plan usage</translation>
    </message>
    <message id="statsUsedInPeriod">
        <source>in the last %1</source>
        <translation>in the last %1</translation>
    </message>
    <message id="statsUsedOf">
        <source>of %1</source>
        <translation>of %1</translation>
    </message>
    <message id="syncedJustNow">
        <source>Synced just now</source>
        <translation>Synced just now</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sync failed</translation>
    </message>
    <message id="syncing">
        <source>Syncing…</source>
        <translation>Syncing…</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Sync now</translation>
    </message>
    <message id="passphraseBothCopied">
        <source>Account number and passphrase copied</source>
        <translation>Account number and passphrase copied</translation>
    </message>
    <message id="passphraseCopyBoth">
        <source>Copy both</source>
        <translation>Copy both</translation>
    </message>
    <message id="passphraseDownload">
        <source>Save as file</source>
        <translation>Save as file</translation>
    </message>
    <message id="passphraseFileBody">
        <source>Korvex — anonymous account

Account number: %1
Passphrase: %2

Keep this file safe. There is no recovery if you lose either value. Sign in via 'Sign in by passphrase' on the login screen.</source>
        <translation>Korvex — anonymous account

Account number: %1
Passphrase: %2

Keep this file safe. There is no recovery if you lose either value. Sign in via 'Sign in by passphrase' on the login screen.</translation>
    </message>
    <message id="passphraseFileSaved">
        <source>Saved to %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message id="passphraseFileSaveFailed">
        <source>Could not save file: %1</source>
        <translation>Could not save file: %1</translation>
    </message>
    <message id="qrApproveLoginBody">
        <source>A device wants to sign in to your account. Approve only if you started this — anyone else's QR could grant them access.</source>
        <translation>A device wants to sign in to your account. Approve only if you started this — anyone else's QR could grant them access.</translation>
    </message>
    <message id="qrApproveLoginConfirm">
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message id="qrApproveLoginTitle">
        <source>Approve sign-in?</source>
        <translation>Approve sign-in?</translation>
    </message>
    <message id="qrApproveNeedLogin">
        <source>Sign in on this device first to approve a QR sign-in</source>
        <translation>Sign in on this device first to approve a QR sign-in</translation>
    </message>
    <message id="qrApproveNonceHint">
        <source>If you didn't ask another device to sign in just now, cancel.</source>
        <translation>If you didn't ask another device to sign in just now, cancel.</translation>
    </message>
    <message id="qrApproveSuccess">
        <source>Sign-in approved</source>
        <translation>Sign-in approved</translation>
    </message>
    <message id="qrLoginCountdown" numerus="yes">
        <source>Expires in %ns</source>
        <translation>
            <numerusform>Expires in %ns</numerusform>
            <numerusform>Expires in %ns</numerusform>
        </translation>
    </message>
    <message id="qrLoginErrorBody">
        <source>Check your internet connection and try again.</source>
        <translation>Check your internet connection and try again.</translation>
    </message>
    <message id="qrLoginErrorTitle">
        <source>Couldn't start QR sign-in</source>
        <translation>Couldn't start QR sign-in</translation>
    </message>
    <message id="qrLoginExpiredBody">
        <source>The code timed out. Generate a fresh one and scan it from your other device.</source>
        <translation>The code timed out. Generate a fresh one and scan it from your other device.</translation>
    </message>
    <message id="qrLoginExpiredTitle">
        <source>QR code expired</source>
        <translation>QR code expired</translation>
    </message>
    <message id="qrLoginExplain">
        <source>On a phone where you're already signed in, scan this code to sign this device in.</source>
        <translation>On a phone where you're already signed in, scan this code to sign this device in.</translation>
    </message>
    <message id="qrLoginRefresh">
        <source>New QR code</source>
        <translation>New QR code</translation>
    </message>
    <message id="qrLoginRejectedBody">
        <source>This QR code was issued to a different device. Generate a new one here and try again.</source>
        <translation>This QR code was issued to a different device. Generate a new one here and try again.</translation>
    </message>
    <message id="qrLoginRejectedTitle">
        <source>Sign-in rejected</source>
        <translation>Sign-in rejected</translation>
    </message>
    <message id="qrLoginTitle">
        <source>Sign in via QR</source>
        <translation>Sign in via QR</translation>
    </message>
    <message id="qrLoginUnsupportedBack">
        <source>Back to sign-in</source>
        <translation>Back to sign-in</translation>
    </message>
    <message id="qrLoginUnsupportedBody">
        <source>This server doesn't have QR sign-in enabled. Use email and password instead.</source>
        <translation>This server doesn't have QR sign-in enabled. Use email and password instead.</translation>
    </message>
    <message id="qrLoginUnsupportedTitle">
        <source>QR sign-in not available</source>
        <translation>QR sign-in not available</translation>
    </message>
    <message id="qrLoginWaitingHint">
        <source>Waiting for approval…</source>
        <translation>Waiting for approval…</translation>
    </message>
    <message id="speedTest">
        <source>Speed test</source>
        <translation>Speed test</translation>
    </message>
    <message id="speedTestClearHistory">
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message id="speedTestDesc">
        <source>Measure throughput through the active tunnel</source>
        <translation>Measure throughput through the active tunnel</translation>
    </message>
    <message id="speedTestDone">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="speedTestDownload">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="speedTestError">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="speedTestHistory">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="speedTestIdle">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="speedTestJitter">
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message id="speedTestLatency">
        <source>Latency</source>
        <translation>Latency</translation>
    </message>
    <message id="speedTestLeaderboard">
        <source>Leaderboard</source>
        <translation>Leaderboard</translation>
    </message>
    <message id="speedTestMs">
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message id="speedTestNoHistory">
        <source>No tests yet — run one above to see it here.</source>
        <translation>No tests yet — run one above to see it here.</translation>
    </message>
    <message id="speedTestNoServer">
        <source>No server selected</source>
        <translation>No server selected</translation>
    </message>
    <message id="speedTestNotConnected">
        <source>Connect to a server to run a speed test</source>
        <translation>Connect to a server to run a speed test</translation>
    </message>
    <message id="speedTestPhaseDownload">
        <source>Measuring download…</source>
        <translation>Measuring download…</translation>
    </message>
    <message id="speedTestPhaseLatency">
        <source>Measuring latency…</source>
        <translation>Measuring latency…</translation>
    </message>
    <message id="speedTestPhaseUpload">
        <source>Measuring upload…</source>
        <translation>Measuring upload…</translation>
    </message>
    <message id="speedTestRun">
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message id="speedTestRunAll">
        <source>All servers</source>
        <translation>All servers</translation>
    </message>
    <message id="speedTestStart">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="speedTestStop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="speedTestUnit">
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message id="speedTestUpload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="myTickets">
        <source>My tickets</source>
        <translation>My tickets</translation>
    </message>
    <message id="myTicketsDesc">
        <source>View your support requests and replies</source>
        <translation>View your support requests and replies</translation>
    </message>
    <message id="supportAnonymous">
        <source>Submit anonymously</source>
        <translation>Submit anonymously</translation>
    </message>
    <message id="supportAnonymousDesc">
        <source>Your account ID is not attached to this ticket. Note: support won't be able to reply to an anonymous ticket</source>
        <translation>Your account ID is not attached to this ticket. Note: support won't be able to reply to an anonymous ticket</translation>
    </message>
    <message id="supportAttachLogs">
        <source>Attach recent logs</source>
        <translation>Attach recent logs</translation>
    </message>
    <message id="supportAttachLogsDescDesktop">
        <source>Last ~500 lines from korvex.log are appended to the ticket. These are app diagnostics only — not your browsing or network traffic — and are safe to share</source>
        <translation>Last ~500 lines from korvex.log are appended to the ticket. These are app diagnostics only — not your browsing or network traffic — and are safe to share</translation>
    </message>
    <message id="supportDesc">
        <source>Get help, send logs to the support team</source>
        <translation>Get help, send logs to the support team</translation>
    </message>
    <message id="supportDescriptionHint">
        <source>What were you doing? What did you expect to happen?</source>
        <translation>What were you doing? What did you expect to happen?</translation>
    </message>
    <message id="supportDescriptionLabel">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="supportDescriptionTooShort">
        <source>Please describe the issue in at least a few words</source>
        <translation>Please describe the issue in at least a few words</translation>
    </message>
    <message id="supportFailure">
        <source>Couldn't submit the ticket. Please try again later.</source>
        <translation>Couldn't submit the ticket. Please try again later.</translation>
    </message>
    <message id="supportFormDesc">
        <source>Describe what went wrong. The team replies on the email tied to your account.</source>
        <translation>Describe what went wrong. The team replies on the email tied to your account.</translation>
    </message>
    <message id="supportFormTitle">
        <source>Contact support</source>
        <translation>Contact support</translation>
    </message>
    <message id="supportSubmit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="supportSubmitting">
        <source>Submitting…</source>
        <translation>Submitting…</translation>
    </message>
    <message id="supportSuccessBody">
        <source>Your ticket has been created. Replies arrive in your account email.</source>
        <translation>Your ticket has been created. Replies arrive in your account email.</translation>
    </message>
    <message id="supportSuccessBodyWithNumber">
        <source>Ticket #%1 created. Replies arrive in your account email.</source>
        <translation>Ticket #%1 created. Replies arrive in your account email.</translation>
    </message>
    <message id="supportSuccessTitle">
        <source>Ticket received</source>
        <translation>Ticket received</translation>
    </message>
    <message id="supportTitle">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="supportTypeBilling">
        <source>Billing / subscription</source>
        <translation>Billing / subscription</translation>
    </message>
    <message id="supportTypeConnection">
        <source>Connection issue</source>
        <translation>Connection issue</translation>
    </message>
    <message id="supportTypeLabel">
        <source>Problem type</source>
        <translation>Problem type</translation>
    </message>
    <message id="supportTypeOther">
        <source>Something else</source>
        <translation>Something else</translation>
    </message>
    <message id="ticketAuthorSupport">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="ticketAuthorSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="ticketAuthorYou">
        <source>You</source>
        <translation>You</translation>
    </message>
    <message id="ticketClosedNotice">
        <source>This ticket is closed. Open a new one to continue.</source>
        <translation>This ticket is closed. Open a new one to continue.</translation>
    </message>
    <message id="ticketReplyHint">
        <source>Write a reply…</source>
        <translation>Write a reply…</translation>
    </message>
    <message id="ticketsEmpty">
        <source>You haven't opened any tickets yet</source>
        <translation>You haven't opened any tickets yet</translation>
    </message>
    <message id="ticketSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="ticketSendFailed">
        <source>Couldn't send your reply. Please try again.</source>
        <translation>Couldn't send your reply. Please try again.</translation>
    </message>
    <message id="ticketSending">
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message id="ticketsListError">
        <source>Couldn't load your tickets. Pull to retry.</source>
        <translation>Couldn't load your tickets. Pull to retry.</translation>
    </message>
    <message id="ticketStatusClosed">
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message id="ticketStatusOpen">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="ticketStatusPending">
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message id="ticketStatusResolved">
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Version %1 available</source>
        <translation>Version %1 available</translation>
    </message>
    <message id="updateBannerSubtitle">
        <source>Tap to download the update</source>
        <translation>Tap to download the update</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Couldn't check for updates</source>
        <translation>Couldn't check for updates</translation>
    </message>
    <message id="updateCheckTitle">
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="updateUpToDate">
        <source>You're on the latest version</source>
        <translation>You're on the latest version</translation>
    </message>
    <message id="setupAssistantCardTitle">
        <source>Setup Assistant</source>
        <translation>Setup Assistant</translation>
    </message>
    <message id="wizardAutoConnectBody">
        <source>If on, Korvex reconnects to your last-used server as soon as you launch the app.</source>
        <translation>If on, Korvex reconnects to your last-used server as soon as you launch the app.</translation>
    </message>
    <message id="wizardAutoConnectNo">
        <source>No — I'll click Connect myself</source>
        <translation>No — I'll click Connect myself</translation>
    </message>
    <message id="wizardAutoConnectTitle">
        <source>Connect automatically when Korvex opens?</source>
        <translation>Connect automatically when Korvex opens?</translation>
    </message>
    <message id="wizardAutoConnectYes">
        <source>Yes — connect on launch</source>
        <translation>Yes — connect on launch</translation>
    </message>
    <message id="wizardAutostartBody">
        <source>Korvex will run in the background and reconnect to your last server without you having to open it.</source>
        <translation>Korvex will run in the background and reconnect to your last server without you having to open it.</translation>
    </message>
    <message id="wizardAutostartNo">
        <source>No — I'll launch it manually</source>
        <translation>No — I'll launch it manually</translation>
    </message>
    <message id="wizardAutostartTitle">
        <source>Launch Korvex when your computer starts?</source>
        <translation>Launch Korvex when your computer starts?</translation>
    </message>
    <message id="wizardAutostartYes">
        <source>Yes — launch at startup</source>
        <translation>Yes — launch at startup</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="wizardBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="wizardDnsAdguard">
        <source>AdGuard — blocks ads and trackers</source>
        <translation>AdGuard — blocks ads and trackers</translation>
    </message>
    <message id="wizardDnsBody">
        <source>DNS turns names into IP addresses. Different providers have different privacy and blocking behaviour. You can change this any time.</source>
        <translation>DNS turns names into IP addresses. Different providers have different privacy and blocking behaviour. You can change this any time.</translation>
    </message>
    <message id="wizardDnsCloudflare">
        <source>Cloudflare — fast, no logs</source>
        <translation>Cloudflare — fast, no logs</translation>
    </message>
    <message id="wizardDnsGoogle">
        <source>Google — maximum compatibility</source>
        <translation>Google — maximum compatibility</translation>
    </message>
    <message id="wizardDnsQuad9">
        <source>Quad9 — blocks malware and phishing</source>
        <translation>Quad9 — blocks malware and phishing</translation>
    </message>
    <message id="wizardDnsTitle">
        <source>Pick a DNS provider</source>
        <translation>Pick a DNS provider</translation>
    </message>
    <message id="wizardDoneBody">
        <source>Your settings are saved. You can re-run this assistant any time from the main screen.</source>
        <translation>Your settings are saved. You can re-run this assistant any time from the main screen.</translation>
    </message>
    <message id="wizardDoneTitle">
        <source>All set</source>
        <translation>All set</translation>
    </message>
    <message id="wizardFinish">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="wizardNext">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="wizardRegionBody">
        <source>We'll pick the safest defaults for your environment. You can always change them later in Settings.</source>
        <translation>We'll pick the safest defaults for your environment. You can always change them later in Settings.</translation>
    </message>
    <message id="wizardRegionRestrictive">
        <source>Russia, Iran, China or another restrictive region</source>
        <translation>Russia, Iran, China or another restrictive region</translation>
    </message>
    <message id="wizardRegionRestrictiveHint">
        <source>Enables System Kill Switch and disables IPv6 for extra leak protection.</source>
        <translation>Enables System Kill Switch and disables IPv6 for extra leak protection.</translation>
    </message>
    <message id="wizardRegionStandard">
        <source>Anywhere else</source>
        <translation>Anywhere else</translation>
    </message>
    <message id="wizardRegionStandardHint">
        <source>Uses balanced defaults.</source>
        <translation>Uses balanced defaults.</translation>
    </message>
    <message id="wizardRegionTitle">
        <source>Where will you use this VPN?</source>
        <translation>Where will you use this VPN?</translation>
    </message>
    <message id="wizardSkip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="wizardStep">
        <source>Step %1 of 5</source>
        <translation>Step %1 of 5</translation>
    </message>
    <message id="wizardTitle">
        <source>Setup Assistant</source>
        <translation>Setup Assistant</translation>
    </message>
    <message id="wizardWifiBody">
        <source>Public networks can intercept traffic. Kill Switch blocks app traffic the moment the tunnel drops so nothing leaks while it reconnects.</source>
        <translation>Public networks can intercept traffic. Kill Switch blocks app traffic the moment the tunnel drops so nothing leaks while it reconnects.</translation>
    </message>
    <message id="wizardWifiNo">
        <source>No — leave it off</source>
        <translation>No — leave it off</translation>
    </message>
    <message id="wizardWifiTitle">
        <source>Do you often connect from public WiFi?</source>
        <translation>Do you often connect from public WiFi?</translation>
    </message>
    <message id="wizardWifiYes">
        <source>Yes — enable Kill Switch</source>
        <translation>Yes — enable Kill Switch</translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%nd ago</numerusform>
            <numerusform>%nd ago</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%nh ago</source>
        <translation>
            <numerusform>%nh ago</numerusform>
            <numerusform>%nh ago</numerusform>
        </translation>
    </message>
    <message id="justNow">
        <source>just now</source>
        <translation>just now</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%nm ago</source>
        <translation>
            <numerusform>%nm ago</numerusform>
            <numerusform>%nm ago</numerusform>
        </translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message id="tabRoutes">
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message id="routesTitle">
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message id="routesLocations">
        <source>Locations</source>
        <translation>Locations</translation>
    </message>
    <message id="routesNetwork">
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message id="routesNetworkLead">
        <source>Tunnel DNS resolver and IPv6.</source>
        <translation>Tunnel DNS resolver and IPv6.</translation>
    </message>
    <message id="locationAuto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="locationChoose">
        <source>Choose location</source>
        <translation>Choose location</translation>
    </message>
    <message id="locationChange">
        <source>change ›</source>
        <translation>change ›</translation>
    </message>
    <message id="locationsAutoRecommended">
        <source>· recommended</source>
        <translation>· recommended</translation>
    </message>
    <message id="locationsAutoSubtitle">
        <source>We pick the fastest node</source>
        <translation>We pick the fastest node</translation>
    </message>
    <message id="locationsHint">
        <source>Tap a country — we pick a fast server. Expand to choose one manually.</source>
        <translation>Tap a country — we pick a fast server. Expand to choose one manually.</translation>
    </message>
    <message id="locationsHintFree">
        <source>Tap a country — we pick a fast server. Expand to choose one manually (Pro).</source>
        <translation>Tap a country — we pick a fast server. Expand to choose one manually (Pro).</translation>
    </message>
    <message id="locationsRefreshPings">
        <source>Refresh pings</source>
        <translation>Refresh pings</translation>
    </message>
    <message id="locationsPinging">
        <source>Pinging…</source>
        <translation>Pinging…</translation>
    </message>
    <message id="locationsLoadFailed">
        <source>Couldn’t load locations</source>
        <translation>Couldn’t load locations</translation>
    </message>
    <message id="locationsEmpty">
        <source>No locations yet</source>
        <translation>No locations yet</translation>
    </message>
    <message id="locationsLaw">
        <source>law %1</source>
        <translation>law %1</translation>
    </message>
    <message id="locationsAppliesOnConnect">
        <source>%1 — applies on connect</source>
        <translation>%1 — applies on connect</translation>
    </message>
    <message id="pingFailed">
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message id="selected">
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message id="expand">
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
    <message id="collapse">
        <source>Collapse</source>
        <translation>Collapse</translation>
    </message>
    <message id="trustExit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="trustCity">
        <source>City</source>
        <translation>City</translation>
    </message>
    <message id="trustProtocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="trustAdaptive">
        <source>adaptive</source>
        <translation>adaptive</translation>
    </message>
    <message id="trustPing">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="trustPingMs">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="trustServerLogs">
        <source>Server logs</source>
        <translation>Server logs</translation>
    </message>
    <message id="trustLogsKept">
        <source>kept</source>
        <translation>kept</translation>
    </message>
    <message id="trustNoLogs">
        <source>no logs</source>
        <translation>no logs</translation>
    </message>
    <message id="powerButton">
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message id="accountIdHeader">
        <source>Account ID</source>
        <translation>Account ID</translation>
    </message>
    <message id="accountIdSubtitle">
        <source>Quote this number when you contact support</source>
        <translation>Quote this number when you contact support</translation>
    </message>
    <message id="accountNamed">
        <source>Account %1</source>
        <translation>Account %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="copied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="loginEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="fieldInvalid">
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
    <message id="fieldRequired">
        <source>required</source>
        <translation>required</translation>
    </message>
    <message id="locationsNodeCount" numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n node</numerusform>
            <numerusform>%n nodes</numerusform>
        </translation>
    </message>
    <message id="routesPolicies">
        <source>Policies</source>
        <translation>Policies</translation>
    </message>
    <message id="policiesIntroTitle">
        <source>Traffic rules.</source>
        <translation>Traffic rules.</translation>
    </message>
    <message id="policiesIntroBody">
        <source>What goes via VPN, direct, or blocked. Rest is auto.</source>
        <translation>What goes via VPN, direct, or blocked. Rest is auto.</translation>
    </message>
    <message id="policiesRules">
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message id="policiesAddRule">
        <source>+ rule</source>
        <translation>+ rule</translation>
    </message>
    <message id="policiesExpert">
        <source>Expert ›</source>
        <translation>Expert ›</translation>
    </message>
    <message id="policiesEmpty">
        <source>No rules yet. “+ rule” sends a domain straight past the VPN.</source>
        <translation>No rules yet. “+ rule” sends a domain straight past the VPN.</translation>
    </message>
    <message id="policiesBypassesVpn">
        <source>bypasses VPN</source>
        <translation>bypasses VPN</translation>
    </message>
    <message id="policiesViaVpn">
        <source>via VPN</source>
        <translation>via VPN</translation>
    </message>
    <message id="policiesDirect">
        <source>direct</source>
        <translation>direct</translation>
    </message>
    <message id="policiesBlock">
        <source>block</source>
        <translation>block</translation>
    </message>
    <message id="policiesChipVpn">
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message id="policiesDirectDomainTitle">
        <source>Direct domain</source>
        <translation>Direct domain</translation>
    </message>
    <message id="policiesEditDomainTitle">
        <source>Edit domain</source>
        <translation>Edit domain</translation>
    </message>
    <message id="policiesDomainNote">
        <source>This domain goes straight past the VPN.</source>
        <translation>This domain goes straight past the VPN.</translation>
    </message>
    <message id="policiesDomainField">
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message id="policiesEditDomain">
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message id="policiesRemoveDomain">
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message id="policiesReconnecting">
        <source>Reconnecting to apply…</source>
        <translation>Reconnecting to apply…</translation>
    </message>
    <message id="routingRulesTitle">
        <source>Routing Rules</source>
        <translation>Routing Rules</translation>
    </message>
    <message id="routingRulesDesc">
        <source>Policy categories and your own domain rules</source>
        <translation>Policy categories and your own domain rules</translation>
    </message>
    <message id="routingRulesCategories">
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message id="routingRulesPersonal">
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message id="routingRulesRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="routingRulesActive">
        <source>rules active</source>
        <translation>rules active</translation>
    </message>
    <message id="routingRulesNoCategories">
        <source>No categories yet. Connect to the server to load the policy bundle.</source>
        <translation>No categories yet. Connect to the server to load the policy bundle.</translation>
    </message>
    <message id="routingRulesClearOverride">
        <source>Clear override</source>
        <translation>Clear override</translation>
    </message>
    <message id="routingRulesToggleFailed">
        <source>Toggle failed: %1</source>
        <translation>Toggle failed: %1</translation>
    </message>
    <message id="routingRulesDomainHint">
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message id="routingRulesAction">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="routingRulesAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="routingRulesDelete">
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message id="routingRulesNoPersonal">
        <source>No personal rules. Add a domain above to set a manual bypass / tunnel / block override.</source>
        <translation>No personal rules. Add a domain above to set a manual bypass / tunnel / block override.</translation>
    </message>
    <message id="routingRulesNotStarted">
        <source>Tunnel is not running — connect to load the policy bundle.</source>
        <translation>Tunnel is not running — connect to load the policy bundle.</translation>
    </message>
    <message id="routingRulesNoUrl">
        <source>This server has no policy URL configured.</source>
        <translation>This server has no policy URL configured.</translation>
    </message>
    <message id="routingRulesInactive">
        <source>Policy subscription is inactive.</source>
        <translation>Policy subscription is inactive.</translation>
    </message>
    <message id="routingRulesDuplicate">
        <source>Domain already in the list</source>
        <translation>Domain already in the list</translation>
    </message>
    <message id="routingRulesDomainRequired">
        <source>Enter a domain</source>
        <translation>Enter a domain</translation>
    </message>
    <message id="routingRulesDomainInvalid">
        <source>Enter a domain name only, like example.com: no spaces, “https://”, port or path.</source>
        <translation>Enter a domain name only, like example.com: no spaces, “https://”, port or path.</translation>
    </message>
    <message id="routingRulesAddFailed">
        <source>Add failed: %1</source>
        <translation>Add failed: %1</translation>
    </message>
    <message id="routingRulesSaveFailed">
        <source>Not saved: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message id="routingRulesRuleCount" numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n rule</numerusform>
            <numerusform>%n rules</numerusform>
        </translation>
    </message>
    <message id="loginOtherWays">
        <source>Other ways</source>
        <translation>Other ways</translation>
    </message>
    <message id="loginMethodQr">
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message id="loginMethodPassphrase">
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message id="passphraseLoginTitle">
        <source>Sign in by passphrase</source>
        <translation>Sign in by passphrase</translation>
    </message>
    <message id="passphraseLoginIntro">
        <source>Enter your account number and passphrase.</source>
        <translation>Enter your account number and passphrase.</translation>
    </message>
    <message id="passphraseAccountNumber">
        <source>Account number</source>
        <translation>Account number</translation>
    </message>
    <message id="passphrasePhrase">
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message id="passphraseSignInButton">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="passphraseErrInvalidCredentials">
        <source>Wrong number or passphrase</source>
        <translation>Wrong number or passphrase</translation>
    </message>
    <message id="passphraseErrServerMissing">
        <source>Server not configured</source>
        <translation>Server not configured</translation>
    </message>
    <message id="passphraseErrNetwork">
        <source>No connection to the server</source>
        <translation>No connection to the server</translation>
    </message>
    <message id="passphraseErrServer">
        <source>Server error, try again later</source>
        <translation>Server error, try again later</translation>
    </message>
    <message id="passphraseErrLoginGeneric">
        <source>Could not sign in (%1)</source>
        <translation>Could not sign in (%1)</translation>
    </message>
    <message id="passphraseErrSignupGeneric">
        <source>Could not create the account (%1)</source>
        <translation>Could not create the account (%1)</translation>
    </message>
    <message id="passphraseSignupTitle">
        <source>Anonymous account</source>
        <translation>Anonymous account</translation>
    </message>
    <message id="passphraseSignupHeading">
        <source>Create an anonymous account</source>
        <translation>Create an anonymous account</translation>
    </message>
    <message id="passphraseSignupIntro">
        <source>We will generate your account number and a five-word passphrase. No email, no phone, nothing tied to who you are.</source>
        <translation>We will generate your account number and a five-word passphrase. No email, no phone, nothing tied to who you are.</translation>
    </message>
    <message id="passphraseSignupWarning">
        <source>Lose the passphrase and you lose access. There is no recovery. You can attach an email later as a backup.</source>
        <translation>Lose the passphrase and you lose access. There is no recovery. You can attach an email later as a backup.</translation>
    </message>
    <message id="passphraseGenerate">
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message id="passphraseSaveThese">
        <source>SAVE THESE DETAILS</source>
        <translation>SAVE THESE DETAILS</translation>
    </message>
    <message id="passphraseOnlyOnce">
        <source>This is the only time you will see them.</source>
        <translation>This is the only time you will see them.</translation>
    </message>
    <message id="passphraseSavedConfirm">
        <source>I have saved the number and passphrase in a safe place</source>
        <translation>I have saved the number and passphrase in a safe place</translation>
    </message>
    <message id="passphraseContinue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="authMethodsTitle">
        <source>Sign-in methods</source>
        <translation>Sign-in methods</translation>
    </message>
    <message id="authMethodsIntro">
        <source>An account can have several ways to sign in. At least one must always stay attached.</source>
        <translation>An account can have several ways to sign in. At least one must always stay attached.</translation>
    </message>
    <message id="authMethodsPassphrase">
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message id="authMethodsEmail">
        <source>Email + password</source>
        <translation>Email + password</translation>
    </message>
    <message id="authMethodsGoogleAttached">
        <source>Attached</source>
        <translation>Attached</translation>
    </message>
    <message id="authMethodsGoogleHint">
        <source>Attach it from the Google sign-in screen</source>
        <translation>Attach it from the Google sign-in screen</translation>
    </message>
    <message id="authMethodsRemove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="authMethodsAttach">
        <source>Attach</source>
        <translation>Attach</translation>
    </message>
    <message id="authMethodsSaveTitle">
        <source>Save your passphrase</source>
        <translation>Save your passphrase</translation>
    </message>
    <message id="authMethodsSaveBody">
        <source>This is the only time you will see it. Write it down somewhere safe.</source>
        <translation>This is the only time you will see it. Write it down somewhere safe.</translation>
    </message>
    <message id="authMethodsSaved">
        <source>I've saved it</source>
        <translation>I've saved it</translation>
    </message>
    <message id="authMethodsRemovePassphraseTitle">
        <source>Remove the passphrase?</source>
        <translation>Remove the passphrase?</translation>
    </message>
    <message id="authMethodsRemovePassphraseBody">
        <source>Once it is removed, signing in with the passphrase stops working. Make sure at least one other way to sign in remains.</source>
        <translation>Once it is removed, signing in with the passphrase stops working. Make sure at least one other way to sign in remains.</translation>
    </message>
    <message id="authMethodsPassphraseRemoved">
        <source>Passphrase removed</source>
        <translation>Passphrase removed</translation>
    </message>
    <message id="authMethodsEmailAttached">
        <source>Email attached. Check your inbox to confirm it.</source>
        <translation>Email attached. Check your inbox to confirm it.</translation>
    </message>
    <message id="authMethodsRemoveEmailTitle">
        <source>Remove email and password?</source>
        <translation>Remove email and password?</translation>
    </message>
    <message id="authMethodsRemoveEmailBody">
        <source>Recovery by email will stop working. Make sure at least one other way to sign in remains.</source>
        <translation>Recovery by email will stop working. Make sure at least one other way to sign in remains.</translation>
    </message>
    <message id="authMethodsEmailRemoved">
        <source>Email removed</source>
        <translation>Email removed</translation>
    </message>
    <message id="authMethodsErrLastMethod">
        <source>This is your only way to sign in — attach another one first</source>
        <translation>This is your only way to sign in — attach another one first</translation>
    </message>
    <message id="authMethodsErrEmailTaken">
        <source>This email is already attached to another account</source>
        <translation>This email is already attached to another account</translation>
    </message>
    <message id="authMethodsErrAuth">
        <source>Authorization error: %1</source>
        <translation>Authorization error: %1</translation>
    </message>
    <message id="authMethodsErrGeneric">
        <source>Could not complete (%1)</source>
        <translation>Could not complete (%1)</translation>
    </message>
    <message id="authMethodsAttachEmailTitle">
        <source>Attach email</source>
        <translation>Attach email</translation>
    </message>
    <message id="authMethodsEmailLabel">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="authMethodsPasswordLabel">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="authMethodsInvalidEmail">
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
    <message id="authMethodsShortPassword">
        <source>min 8 chars</source>
        <translation>min 8 chars</translation>
    </message>
    <message id="authMethodsManage">
        <source>Manage sign-in methods</source>
        <translation>Manage sign-in methods</translation>
    </message>
    <message id="authMethodsSummary">
        <source>Attached: %1</source>
        <translation>Attached: %1</translation>
    </message>
    <message id="authMethodsSummaryPassphrase">
        <source>passphrase</source>
        <translation>passphrase</translation>
    </message>
    <message id="authMethodsSummaryEmail">
        <source>email</source>
        <translation>email</translation>
    </message>
    <message id="authMethodsSummaryNone">
        <source>No sign-in methods attached</source>
        <translation>No sign-in methods attached</translation>
    </message>
    <message id="authMethodsSummarySeparator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="scanQrNoCamera">
        <source>No camera found on this device. Paste a code or open a screenshot of it instead.</source>
        <translation>No camera found on this device. Paste a code or open a screenshot of it instead.</translation>
    </message>
    <message id="scanQrPaste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="scanQrOpenImage">
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message id="scanQrImageFilter">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="scanQrNothingFound">
        <source>No matching QR code found</source>
        <translation>No matching QR code found</translation>
    </message>
    <message id="scanQrUnreadableImage">
        <source>Couldn't open that image</source>
        <translation>Couldn't open that image</translation>
    </message>
    <message id="scanQrClipboardEmpty">
        <source>The clipboard holds no text or picture</source>
        <translation>The clipboard holds no text or picture</translation>
    </message>
    <message id="scanQrTorchOn">
        <source>Turn torch on</source>
        <translation>Turn torch on</translation>
    </message>
    <message id="scanQrTorchOff">
        <source>Turn torch off</source>
        <translation>Turn torch off</translation>
    </message>
    <message id="scanQrSwitchCamera">
        <source>Switch camera</source>
        <translation>Switch camera</translation>
    </message>
    <message id="qrLoginCodeName">
        <source>QR code for signing in this device</source>
        <translation>QR code for signing in this device</translation>
    </message>
    <message id="linkImportTitle">
        <source>Add this server?</source>
        <translation>Add this server?</translation>
    </message>
    <message id="linkImportBody">
        <source>A link opened on this computer asks to add a server. Add it only if you trust where the link came from.</source>
        <translation>A link opened on this computer asks to add a server. Add it only if you trust where the link came from.</translation>
    </message>
    <message id="linkImportConfirm">
        <source>Add server</source>
        <translation>Add server</translation>
    </message>
    <message id="linkImportSuccess">
        <source>Server added from link</source>
        <translation>Server added from link</translation>
    </message>
    <message id="linkInvalid">
        <source>Not a valid Korvex link</source>
        <translation>Not a valid Korvex link</translation>
    </message>
    <message id="trayConnect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="trayDisconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="trayLocation">
        <source>Location: %1</source>
        <translation>Location: %1</translation>
    </message>
    <message id="trayNoLocation">
        <source>No server selected</source>
        <translation>No server selected</translation>
    </message>
    <message id="trayOpen">
        <source>Open Korvex</source>
        <translation>Open Korvex</translation>
    </message>
    <message id="trayQuit">
        <source>Quit Korvex</source>
        <translation>Quit Korvex</translation>
    </message>
    <message id="trayTooltip">
        <source>Korvex: %1</source>
        <translation>Korvex: %1</translation>
    </message>
    <message id="trayKeptTitle">
        <source>Korvex is still running</source>
        <translation>Korvex is still running</translation>
    </message>
    <message id="trayKeptBody">
        <source>Closing the window keeps Korvex in the tray, and your connection stays as it is. To quit, choose Quit Korvex in the tray menu.</source>
        <translation>Closing the window keeps Korvex in the tray, and your connection stays as it is. To quit, choose Quit Korvex in the tray menu.</translation>
    </message>
    <message id="settingsDesktop">
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message id="startMinimised">
        <source>Start minimised</source>
        <translation>Start minimised</translation>
    </message>
    <message id="startMinimisedDesc">
        <source>Start in the tray when signed in and unlocked</source>
        <translation>Start in the tray when signed in and unlocked</translation>
    </message>
    <message id="startMinimisedNoTray">
        <source>This desktop shows no tray icons, so Korvex always opens its window</source>
        <translation>This desktop shows no tray icons, so Korvex always opens its window</translation>
    </message>
    <message id="desktopNotifications">
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message id="desktopNotificationsDesc">
        <source>When the VPN connects, drops or recovers</source>
        <translation>When the VPN connects, drops or recovers</translation>
    </message>
    <message id="notifyConnectedTitle">
        <source>VPN connected</source>
        <translation>VPN connected</translation>
    </message>
    <message id="notifyConnectedBody">
        <source>Your traffic goes through %1.</source>
        <translation>Your traffic goes through %1.</translation>
    </message>
    <message id="notifyLostTitle">
        <source>VPN connection lost</source>
        <translation>VPN connection lost</translation>
    </message>
    <message id="notifyLostBody">
        <source>Korvex is reconnecting.</source>
        <translation>Korvex is reconnecting.</translation>
    </message>
    <message id="notifyErrorTitle">
        <source>VPN connection failed</source>
        <translation>VPN connection failed</translation>
    </message>
    <message id="notifyRestoredTitle">
        <source>VPN connection restored</source>
        <translation>VPN connection restored</translation>
    </message>
    <message id="notifyRestoredBody">
        <source>Your traffic goes through %1 again.</source>
        <translation>Your traffic goes through %1 again.</translation>
    </message>
</context>
</TS>
