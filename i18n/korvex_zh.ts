<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AppLocalizations</name>
    <message id="about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="account">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="appTitle">
        <source>Korvex</source>
        <translation>Korvex</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open browser. Link copied: %1</source>
        <translation>无法打开浏览器。链接已复制：%1</translation>
    </message>
    <message id="diagnostics">
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="security">
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="shareConfig">
        <source>Share config</source>
        <translation>分享配置</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message id="tabAccount">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="tabServers">
        <source>Servers</source>
        <translation>服务器</translation>
    </message>
    <message id="tabSettings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="tabSignIn">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="tabSignUp">
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="themeAuto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="whatDoesItMean">
        <source>What does this mean?</source>
        <translation>这是什么意思？</translation>
    </message>
    <message id="emailAlreadyRegistered">
        <source>This email is already registered</source>
        <translation>该邮箱已被注册</translation>
    </message>
    <message id="errInvalidCredentials">
        <source>Wrong email or password.</source>
        <translation>邮箱或密码错误。</translation>
    </message>
    <message id="errLoginFailedGeneric">
        <source>Login failed: %1</source>
        <translation>登录失败：%1</translation>
    </message>
    <message id="errNetworkError">
        <source>Can't reach the server. Check your connection.</source>
        <translation>无法连接到服务器，请检查网络连接。</translation>
    </message>
    <message id="errServerError">
        <source>Server error. Please try again in a moment.</source>
        <translation>服务器出错，请稍后重试。</translation>
    </message>
    <message id="errServerUnreachable">
        <source>Server not reachable — check your connection.</source>
        <translation>服务器不可达，请检查网络连接。</translation>
    </message>
    <message id="errSessionExpired">
        <source>Session expired. Sign in again.</source>
        <translation>会话已过期，请重新登录。</translation>
    </message>
    <message id="errUnexpectedError">
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message id="passwordTooWeak">
        <source>Password must be at least 8 characters</source>
        <translation>密码至少需要 8 个字符</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="signOutConfirmBody">
        <source>You'll need to sign in again to use the tunnel.</source>
        <translation>退出后需要重新登录才能使用隧道。</translation>
    </message>
    <message id="signOutConfirmTitle">
        <source>Sign out?</source>
        <translation>确定退出登录？</translation>
    </message>
    <message id="signUpDividerOr">
        <source>or</source>
        <translation>或</translation>
    </message>
    <message id="signUpEmailButton">
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message id="autoConnect">
        <source>Auto-connect</source>
        <translation>自动连接</translation>
    </message>
    <message id="autoConnectDesc">
        <source>Connect automatically when app starts</source>
        <translation>应用启动时自动连接</translation>
    </message>
    <message id="autostart">
        <source>Start with system</source>
        <translation>开机自启动</translation>
    </message>
    <message id="autostartDesc">
        <source>Launch the client on login/boot</source>
        <translation>登录或开机时启动客户端</translation>
    </message>
    <message id="biometricConnectDesc">
        <source>Require fingerprint or face before starting the tunnel.</source>
        <translation>启动隧道前需要验证指纹或面容。</translation>
    </message>
    <message id="biometricConnectReason">
        <source>Authenticate to connect Korvex VPN</source>
        <translation>验证身份以连接 Korvex VPN</translation>
    </message>
    <message id="biometricConnectTitle">
        <source>Biometric on connect</source>
        <translation>连接时生物识别验证</translation>
    </message>
    <message id="biometricRequiredCanceled">
        <source>Biometric authentication was cancelled. Tap Retry to try again.</source>
        <translation>生物识别验证已取消。点击“重试”再试一次。</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message id="connection">
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message id="disableIPv6">
        <source>Disable IPv6</source>
        <translation>禁用 IPv6</translation>
    </message>
    <message id="disableIPv6Desc">
        <source>SOCKS is IPv4-only; without this IPv6 leaks around the tunnel</source>
        <translation>SOCKS 仅支持 IPv4；不开启此项，IPv6 流量会绕过隧道泄露</translation>
    </message>
    <message id="disableIPv6LockedHint">
        <source>Disconnect the tunnel to change this</source>
        <translation>断开隧道后才能更改此项</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message id="disconnecting">
        <source>Disconnecting...</source>
        <translation>正在断开...</translation>
    </message>
    <message id="dns">
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message id="dnsAdguard">
        <source>AdGuard (94.140.14.14) — ads + trackers</source>
        <translation>AdGuard (94.140.14.14) — 拦截广告和跟踪器</translation>
    </message>
    <message id="dnsCloudflare">
        <source>Cloudflare (1.1.1.1)</source>
        <translation>Cloudflare (1.1.1.1)</translation>
    </message>
    <message id="dnsCustom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="dnsCustomHint">
        <source>IP address, e.g. 1.1.1.1</source>
        <translation>IP 地址，例如 1.1.1.1</translation>
    </message>
    <message id="dnsDesc">
        <source>DNS server for name resolution</source>
        <translation>用于域名解析的 DNS 服务器</translation>
    </message>
    <message id="dnsGoogle">
        <source>Google (8.8.8.8)</source>
        <translation>Google (8.8.8.8)</translation>
    </message>
    <message id="dnsQuad9">
        <source>Quad9 (9.9.9.9) — malware filter</source>
        <translation>Quad9 (9.9.9.9) — 恶意软件过滤</translation>
    </message>
    <message id="fingerprintOverride">
        <source>TLS fingerprint</source>
        <translation>TLS 指纹</translation>
    </message>
    <message id="fingerprintOverrideAuto">
        <source>Auto (use server pool)</source>
        <translation>自动（使用服务器池）</translation>
    </message>
    <message id="fingerprintOverrideTitle">
        <source>Force browser fingerprint</source>
        <translation>强制使用浏览器指纹</translation>
    </message>
    <message id="killSwitch">
        <source>Kill Switch</source>
        <translation>Kill Switch</translation>
    </message>
    <message id="killSwitchActiveBanner">
        <source>Traffic blocked. Tunnel is off and kill switch is active.</source>
        <translation>流量已被阻断。隧道已关闭，Kill Switch 正在生效。</translation>
    </message>
    <message id="killSwitchDesc">
        <source>Block traffic if tunnel disconnects</source>
        <translation>隧道断开时阻断流量</translation>
    </message>
    <message id="killSwitchDisable">
        <source>Disable kill switch</source>
        <translation>关闭 Kill Switch</translation>
    </message>
    <message id="killSwitchExplainBody">
        <source>While the tunnel is disconnected, the kill switch keeps your apps from leaking traffic to the open internet. To get back online, either connect to a server or temporarily disable the kill switch.</source>
        <translation>隧道断开期间，Kill Switch 会阻止应用将流量泄露到公共互联网。要恢复上网，请连接到服务器，或暂时关闭 Kill Switch。</translation>
    </message>
    <message id="killSwitchExplainTitle">
        <source>Kill switch is on</source>
        <translation>Kill Switch 已开启</translation>
    </message>
    <message id="killSwitchNotificationOff">
        <source>Protection: traffic blocked outside the tunnel</source>
        <translation>保护中：隧道外的流量已被阻断</translation>
    </message>
    <message id="killSwitchNotificationOn">
        <source>Connected · kill switch on</source>
        <translation>已连接 · Kill Switch 已开启</translation>
    </message>
    <message id="killSwitchTemporaryDisable">
        <source>Disable temporarily</source>
        <translation>暂时关闭</translation>
    </message>
    <message id="killSwitchTemporaryDisableConfirm">
        <source>Turning the kill switch off allows apps to send traffic outside the tunnel. You can re-enable it any time in Settings.</source>
        <translation>关闭 Kill Switch 后，应用可以在隧道之外发送流量。你可以随时在设置中重新开启。</translation>
    </message>
    <message id="noNetworkPermission">
        <source>Network access is disabled for Korvex. Open Settings → Apps → Korvex → Permissions → Network and turn it on.</source>
        <translation>Korvex 的网络访问已被禁用。请打开“设置 → 应用 → Korvex → 权限 → 网络”并开启。</translation>
    </message>
    <message id="notConnected">
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message id="scanQr">
        <source>Scan QR Code</source>
        <translation>扫描二维码</translation>
    </message>
    <message id="scanQrHint">
        <source>Point the camera at a Korvex config QR code</source>
        <translation>将摄像头对准 Korvex 配置二维码</translation>
    </message>
    <message id="scanQrInvalid">
        <source>Not a valid Korvex config QR code</source>
        <translation>不是有效的 Korvex 配置二维码</translation>
    </message>
    <message id="scanQrSuccess">
        <source>Server imported from QR code</source>
        <translation>已从二维码导入服务器</translation>
    </message>
    <message id="systemKillSwitch">
        <source>System Kill Switch</source>
        <translation>系统级 Kill Switch</translation>
    </message>
    <message id="systemKillSwitchDesc">
        <source>pfctl firewall blocks all non-tunnel traffic (root required)</source>
        <translation>pfctl 防火墙阻断所有隧道外流量（需要 root 权限）</translation>
    </message>
    <message id="vpnMode">
        <source>VPN Mode</source>
        <translation>VPN 模式</translation>
    </message>
    <message id="vpnModeDesc">
        <source>Route all system traffic through tunnel</source>
        <translation>通过隧道传输所有系统流量</translation>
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
        <translation>仍然继续</translation>
    </message>
    <message id="localAuthNoLockBody">
        <source>Anyone with this device could approve sign-ins. Set up a PIN in Settings → Security to require local auth before approving.</source>
        <translation>任何能使用这台设备的人都可以批准登录。请在“设置 → 安全”中设置 PIN 码，以便在批准前进行本地验证。</translation>
    </message>
    <message id="localAuthNoLockTitle">
        <source>App lock isn't enabled</source>
        <translation>未启用应用锁</translation>
    </message>
    <message id="lockAppLock">
        <source>App lock</source>
        <translation>应用锁</translation>
    </message>
    <message id="lockAppLockDesc">
        <source>Require a PIN to open the app</source>
        <translation>打开应用时需要输入 PIN 码</translation>
    </message>
    <message id="lockAppLockOn">
        <source>On</source>
        <translation>已开启</translation>
    </message>
    <message id="lockBiometric">
        <source>Biometric unlock</source>
        <translation>生物识别解锁</translation>
    </message>
    <message id="lockBiometricDesc">
        <source>Use Touch ID / Face ID instead of typing the PIN</source>
        <translation>使用 Touch ID / Face ID 代替输入 PIN 码</translation>
    </message>
    <message id="lockBiometricUnavailable">
        <source>Not available on this device</source>
        <translation>此设备不支持</translation>
    </message>
    <message id="lockChangePin">
        <source>Change PIN</source>
        <translation>更改 PIN 码</translation>
    </message>
    <message id="lockChangePinDesc">
        <source>Set a new 4–6 digit PIN</source>
        <translation>设置新的 4–6 位 PIN 码</translation>
    </message>
    <message id="lockDisableBody">
        <source>Anyone with access to your device will be able to open the app.</source>
        <translation>任何能使用你设备的人都将可以打开此应用。</translation>
    </message>
    <message id="lockDisableConfirm">
        <source>Disable</source>
        <translation>关闭</translation>
    </message>
    <message id="lockDisableTitle">
        <source>Disable app lock?</source>
        <translation>关闭应用锁？</translation>
    </message>
    <message id="lockEnterPin">
        <source>Enter PIN</source>
        <translation>输入 PIN 码</translation>
    </message>
    <message id="lockForgotPin">
        <source>Forgot PIN?</source>
        <translation>忘记 PIN 码？</translation>
    </message>
    <message id="lockForgotPinBody">
        <source>This will sign you out and remove the PIN. You'll have to log back in to use the tunnel.</source>
        <translation>这将退出登录并移除 PIN 码。你需要重新登录才能使用隧道。</translation>
    </message>
    <message id="lockForgotPinConfirm">
        <source>Sign out and reset</source>
        <translation>退出并重置</translation>
    </message>
    <message id="lockForgotPinTitle">
        <source>Reset app lock?</source>
        <translation>重置应用锁？</translation>
    </message>
    <message id="lockNoRecoveryWarning">
        <source>If you forget the PIN you'll need to sign out and back in — there's no remote recovery.</source>
        <translation>如果忘记 PIN 码，你需要退出并重新登录——无法远程找回。</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>立即锁定</translation>
    </message>
    <message id="lockNowDesc">
        <source>Require PIN to reopen</source>
        <translation>重新打开时需要输入 PIN 码</translation>
    </message>
    <message id="lockPinChanged">
        <source>PIN updated</source>
        <translation>PIN 码已更新</translation>
    </message>
    <message id="lockPinBackspace">
        <source>Delete digit</source>
        <translation>删除数字</translation>
    </message>
    <message id="lockPinConfirmHint">
        <source>Type your PIN again to confirm.</source>
        <translation>再次输入 PIN 码以确认。</translation>
    </message>
    <message id="lockPinConfirmMismatch">
        <source>PINs don't match. Try again.</source>
        <translation>两次输入的 PIN 码不一致，请重试。</translation>
    </message>
    <message id="lockPinConfirmTitle">
        <source>Confirm PIN</source>
        <translation>确认 PIN 码</translation>
    </message>
    <message id="lockPinFormatError">
        <source>PIN must be 4–6 digits.</source>
        <translation>PIN 码必须为 4–6 位数字。</translation>
    </message>
    <message id="lockPinSetHint">
        <source>4 to 6 digits.</source>
        <translation>4 到 6 位数字。</translation>
    </message>
    <message id="lockPinSetNext">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="lockPinSetSuccess">
        <source>App lock enabled</source>
        <translation>应用锁已开启</translation>
    </message>
    <message id="lockPinSetTitle">
        <source>Set a PIN</source>
        <translation>设置 PIN 码</translation>
    </message>
    <message id="lockPolicy">
        <source>Lock when</source>
        <translation>锁定时机</translation>
    </message>
    <message id="lockPolicy15m">
        <source>After 15 minutes</source>
        <translation>15 分钟后</translation>
    </message>
    <message id="lockPolicy1m">
        <source>After 1 minute</source>
        <translation>1 分钟后</translation>
    </message>
    <message id="lockPolicy5m">
        <source>After 5 minutes</source>
        <translation>5 分钟后</translation>
    </message>
    <message id="lockPolicyImmediate">
        <source>Immediately on background</source>
        <translation>切到后台后立即锁定</translation>
    </message>
    <message id="lockPolicyStartup">
        <source>Only on app launch</source>
        <translation>仅在应用启动时</translation>
    </message>
    <message id="lockUnlockReason">
        <source>Unlock Korvex</source>
        <translation>解锁 Korvex</translation>
    </message>
    <message id="lockWrongPin">
        <source>Wrong PIN</source>
        <translation>PIN 码错误</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message id="logsClearSuccess">
        <source>Logs cleared</source>
        <translation>日志已清空</translation>
    </message>
    <message id="logsCopySuccess">
        <source>Logs copied to clipboard</source>
        <translation>日志已复制到剪贴板</translation>
    </message>
    <message id="logsDesc">
        <source>View tunnel log file</source>
        <translation>查看隧道日志文件</translation>
    </message>
    <message id="logsNotFound">
        <source>No log file found at:</source>
        <translation>未找到日志文件：</translation>
    </message>
    <message id="logsReadError">
        <source>Error reading logs: %1</source>
        <translation>读取日志出错：%1</translation>
    </message>
    <message id="logsClear">
        <source>Clear logs</source>
        <translation>清空日志</translation>
    </message>
    <message id="logsRefresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="ticketsRefresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="deviceCountLabel" numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n 台设备</numerusform>
        </translation>
    </message>
    <message id="deviceNone">
        <source>No devices yet — start the tunnel to register this one here.</source>
        <translation>暂无设备——启动隧道后，这台设备就会出现在这里。</translation>
    </message>
    <message id="deviceRevokeBody">
        <source>The record for %1 will be removed; the next connection will re-register it.</source>
        <translation>%1 的记录将被删除；下次连接时会重新注册。</translation>
    </message>
    <message id="deviceRevokeConfirm">
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message id="deviceRevokeFailed">
        <source>Couldn't remove device</source>
        <translation>无法删除设备</translation>
    </message>
    <message id="deviceRevokeSuccess">
        <source>Device removed</source>
        <translation>设备已删除</translation>
    </message>
    <message id="deviceRevokeTitle">
        <source>Remove this device?</source>
        <translation>删除此设备？</translation>
    </message>
    <message id="deviceUnknown">
        <source>Unnamed device</source>
        <translation>未命名设备</translation>
    </message>
    <message id="myDevices">
        <source>My devices</source>
        <translation>我的设备</translation>
    </message>
    <message id="myDevicesDesc">
        <source>Devices that have connected through the tunnel</source>
        <translation>曾通过隧道连接的设备</translation>
    </message>
    <message id="mySessions">
        <source>Active sessions</source>
        <translation>活跃会话</translation>
    </message>
    <message id="mySessionsDesc">
        <source>See and end sign-ins to your account</source>
        <translation>查看并结束你账户的登录</translation>
    </message>
    <message id="sessionAddByQr">
        <source>Add session by scanning QR</source>
        <translation>扫描二维码添加会话</translation>
    </message>
    <message id="sessionNone">
        <source>No active sessions yet — sign in on another device to see it here.</source>
        <translation>暂无活跃会话——在其他设备上登录后会显示在这里。</translation>
    </message>
    <message id="sessionRevokeBody">
        <source>%1 will be ended the next time it tries to refresh.</source>
        <translation>%1 将在下次尝试刷新时被结束。</translation>
    </message>
    <message id="sessionRevokeConfirm">
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message id="sessionRevokeFailed">
        <source>Couldn't end session</source>
        <translation>无法结束会话</translation>
    </message>
    <message id="sessionRevokeSuccess">
        <source>Session ended</source>
        <translation>会话已结束</translation>
    </message>
    <message id="sessionRevokeTitle">
        <source>End this session?</source>
        <translation>结束此会话？</translation>
    </message>
    <message id="sessionUnknown">
        <source>Unknown session</source>
        <translation>未知会话</translation>
    </message>
    <message id="manageSubscription">
        <source>Manage subscription</source>
        <translation>管理订阅</translation>
    </message>
    <message id="manageSubscriptionDesc">
        <source>Renew, change plan or view billing on the web</source>
        <translation>在网站上续订、更换套餐或查看账单</translation>
    </message>
    <message id="promoAlreadyUsed">
        <source>You've already redeemed this code.</source>
        <translation>你已经使用过这个优惠码。</translation>
    </message>
    <message id="promoApply">
        <source>Apply</source>
        <translation>使用</translation>
    </message>
    <message id="promoCode">
        <source>Promo code</source>
        <translation>优惠码</translation>
    </message>
    <message id="promoCodeHint">
        <source>Enter your code</source>
        <translation>输入优惠码</translation>
    </message>
    <message id="promoErrorGeneric">
        <source>Couldn't apply code, try again.</source>
        <translation>无法使用该优惠码，请重试。</translation>
    </message>
    <message id="promoInvalid">
        <source>This code can't be applied directly — use it at checkout.</source>
        <translation>此优惠码无法直接使用——请在结账时使用。</translation>
    </message>
    <message id="promoNotFound">
        <source>Code not found.</source>
        <translation>未找到该优惠码。</translation>
    </message>
    <message id="promoSuccessDays" numerus="yes">
        <source>Promo applied — %n day(s) added.</source>
        <translation>
            <numerusform>优惠码已生效——已增加 %n 天。</numerusform>
        </translation>
    </message>
    <message id="promoSuccessGeneric">
        <source>Promo applied.</source>
        <translation>优惠码已生效。</translation>
    </message>
    <message id="promoUnavailable">
        <source>This code is no longer available.</source>
        <translation>该优惠码已失效。</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>订阅</translation>
    </message>
    <message id="subscriptionAutoRenewOff">
        <source>Off</source>
        <translation>已关闭</translation>
    </message>
    <message id="subscriptionAutoRenewOn">
        <source>On</source>
        <translation>已开启</translation>
    </message>
    <message id="subscriptionCycle">
        <source>Billing cycle</source>
        <translation>计费周期</translation>
    </message>
    <message id="subscriptionExpiresAt">
        <source>Renews on</source>
        <translation>续订日期</translation>
    </message>
    <message id="subscriptionExpiringWarning" numerus="yes">
        <source>Your subscription ends in %n day(s). Renew on the website to avoid downtime.</source>
        <translation>
            <numerusform>你的订阅将在 %n 天后到期。请在网站上续订，以免服务中断。</numerusform>
        </translation>
    </message>
    <message id="subscriptionFree">
        <source>Free plan</source>
        <translation>免费套餐</translation>
    </message>
    <message id="subscriptionFreeBody">
        <source>Upgrade to remove the data cap, unlock more locations and add devices.</source>
        <translation>升级即可取消流量上限、解锁更多地区并添加更多设备。</translation>
    </message>
    <message id="subscriptionHistory">
        <source>Payment history</source>
        <translation>付款记录</translation>
    </message>
    <message id="subscriptionHistoryEmpty">
        <source>No payments yet.</source>
        <translation>暂无付款记录。</translation>
    </message>
    <message id="subscriptionMonths">
        <source>month(s)</source>
        <translation>个月</translation>
    </message>
    <message id="subscriptionRenewal">
        <source>Auto-renew</source>
        <translation>自动续订</translation>
    </message>
    <message id="subscriptionStatusActive">
        <source>ACTIVE</source>
        <translation>有效</translation>
    </message>
    <message id="subscriptionStatusCancelled">
        <source>CANCELLED</source>
        <translation>已取消</translation>
    </message>
    <message id="subscriptionStatusExpired">
        <source>EXPIRED</source>
        <translation>已过期</translation>
    </message>
    <message id="subscriptionStatusPastDue">
        <source>PAST DUE</source>
        <translation>逾期未付</translation>
    </message>
    <message id="subscriptionStatusTrial">
        <source>TRIAL</source>
        <translation>试用</translation>
    </message>
    <message id="subscriptionUpgrade">
        <source>View plans on the website</source>
        <translation>在网站上查看套餐</translation>
    </message>
    <message id="referralAnon">
        <source>Anonymous user</source>
        <translation>匿名用户</translation>
    </message>
    <message id="referralCopied">
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message id="referralCopyLink">
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message id="referralEmpty">
        <source>No invitees yet. Share your link to start earning.</source>
        <translation>还没有受邀好友。分享你的链接即可开始获得奖励。</translation>
    </message>
    <message id="referralHowItWorks">
        <source>Friends who sign up via your link get a discount, and you earn subscription days when they stay.</source>
        <translation>通过你的链接注册的好友可获得折扣；他们继续使用时，你将获得订阅天数。</translation>
    </message>
    <message id="referralInvitedHeader">
        <source>Invited friends</source>
        <translation>已邀请的好友</translation>
    </message>
    <message id="referralLoadError">
        <source>Failed to load referral data</source>
        <translation>无法加载邀请数据</translation>
    </message>
    <message id="referralRetry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="referralRewardDays" numerus="yes">
        <source>+%n days</source>
        <translation>
            <numerusform>+%n 天</numerusform>
        </translation>
    </message>
    <message id="referralRewardPending">
        <source>Pending</source>
        <translation>待发放</translation>
    </message>
    <message id="referralStatsGranted">
        <source>Granted</source>
        <translation>已发放</translation>
    </message>
    <message id="referralStatsInvited">
        <source>Invited</source>
        <translation>已邀请</translation>
    </message>
    <message id="referralStatsPending">
        <source>Pending</source>
        <translation>待发放</translation>
    </message>
    <message id="referralStatsTileSubtitle">
        <source>Invited friends and rewards</source>
        <translation>已邀请的好友和奖励</translation>
    </message>
    <message id="referralStatsTitle">
        <source>Invite stats</source>
        <translation>邀请统计</translation>
    </message>
    <message id="referralStatsTooltip">
        <source>My invite stats</source>
        <translation>我的邀请统计</translation>
    </message>
    <message id="referralTileSubtitle">
        <source>Share your link, earn subscription days</source>
        <translation>分享链接，赚取订阅天数</translation>
    </message>
    <message id="referralTitle">
        <source>Invite a friend</source>
        <translation>邀请好友</translation>
    </message>
    <message id="statsByNodeTitle">
        <source>By server</source>
        <translation>按服务器</translation>
    </message>
    <message id="statsNoData">
        <source>No data yet — connect to a server and check back later.</source>
        <translation>暂无数据——连接到服务器后稍后再来查看。</translation>
    </message>
    <message id="statsPeriod1d">
        <source>1d</source>
        <translation>1 天</translation>
    </message>
    <message id="statsPeriod30d">
        <source>30d</source>
        <translation>30 天</translation>
    </message>
    <message id="statsPeriod7d">
        <source>7d</source>
        <translation>7 天</translation>
    </message>
    <message id="statsPeriod90d">
        <source>90d</source>
        <translation>90 天</translation>
    </message>
    <message id="statsRemaining">
        <source>%1 remaining</source>
        <translation>剩余 %1</translation>
    </message>
    <message id="statsSparklineTitle">
        <source>Daily traffic</source>
        <translation>每日流量</translation>
    </message>
    <message id="statsTileDesc">
        <source>Traffic over time and per server</source>
        <translation>按时间和服务器查看流量</translation>
    </message>
    <message id="statsTitle">
        <source>Usage</source>
        <translation>用量</translation>
    </message>
    <message id="statsUnlimited">
        <source>UNLIMITED</source>
        <translation>不限量</translation>
    </message>
    <message id="statsUsageTitle">
        <source>Plan usage</source>
        <translation>套餐用量</translation>
    </message>
    <message id="statsUsedInPeriod">
        <source>in the last %1</source>
        <translation>最近 %1</translation>
    </message>
    <message id="statsUsedOf">
        <source>of %1</source>
        <translation>共 %1</translation>
    </message>
    <message id="syncedJustNow">
        <source>Synced just now</source>
        <translation>刚刚已同步</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>同步失败</translation>
    </message>
    <message id="syncing">
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message id="passphraseBothCopied">
        <source>Account number and passphrase copied</source>
        <translation>账户号码和密语已复制</translation>
    </message>
    <message id="passphraseCopyBoth">
        <source>Copy both</source>
        <translation>全部复制</translation>
    </message>
    <message id="passphraseDownload">
        <source>Save as file</source>
        <translation>另存为文件</translation>
    </message>
    <message id="passphraseFileBody">
        <source>Korvex — anonymous account

Account number: %1
Passphrase: %2

Keep this file safe. There is no recovery if you lose either value. Sign in via 'Sign in by passphrase' on the login screen.</source>
        <translation>Korvex — 匿名账户

账户号码：%1
密语：%2

请妥善保管此文件。任一信息丢失都将无法找回。请在登录界面通过“使用密语登录”进行登录。</translation>
    </message>
    <message id="passphraseFileSaved">
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message id="passphraseFileSaveFailed">
        <source>Could not save file: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message id="qrApproveLoginBody">
        <source>A device wants to sign in to your account. Approve only if you started this — anyone else's QR could grant them access.</source>
        <translation>有设备请求登录你的账户。只有在你本人发起时才批准——他人的二维码可能会让对方获得访问权限。</translation>
    </message>
    <message id="qrApproveLoginConfirm">
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message id="qrApproveLoginTitle">
        <source>Approve sign-in?</source>
        <translation>批准登录？</translation>
    </message>
    <message id="qrApproveNeedLogin">
        <source>Sign in on this device first to approve a QR sign-in</source>
        <translation>请先在此设备上登录，才能批准二维码登录</translation>
    </message>
    <message id="qrApproveNonceHint">
        <source>If you didn't ask another device to sign in just now, cancel.</source>
        <translation>如果你刚才没有在其他设备上请求登录，请取消。</translation>
    </message>
    <message id="qrApproveSuccess">
        <source>Sign-in approved</source>
        <translation>已批准登录</translation>
    </message>
    <message id="qrLoginCountdown" numerus="yes">
        <source>Expires in %ns</source>
        <translation>
            <numerusform>%n 秒后过期</numerusform>
        </translation>
    </message>
    <message id="qrLoginErrorBody">
        <source>Check your internet connection and try again.</source>
        <translation>请检查网络连接后重试。</translation>
    </message>
    <message id="qrLoginErrorTitle">
        <source>Couldn't start QR sign-in</source>
        <translation>无法开始二维码登录</translation>
    </message>
    <message id="qrLoginExpiredBody">
        <source>The code timed out. Generate a fresh one and scan it from your other device.</source>
        <translation>二维码已超时。请生成新的二维码，并用你的另一台设备扫描。</translation>
    </message>
    <message id="qrLoginExpiredTitle">
        <source>QR code expired</source>
        <translation>二维码已过期</translation>
    </message>
    <message id="qrLoginExplain">
        <source>On a phone where you're already signed in, scan this code to sign this device in.</source>
        <translation>在已登录的手机上扫描此二维码，即可登录这台设备。</translation>
    </message>
    <message id="qrLoginRefresh">
        <source>New QR code</source>
        <translation>新的二维码</translation>
    </message>
    <message id="qrLoginRejectedBody">
        <source>This QR code was issued to a different device. Generate a new one here and try again.</source>
        <translation>此二维码是为另一台设备生成的。请在此处生成新的二维码后重试。</translation>
    </message>
    <message id="qrLoginRejectedTitle">
        <source>Sign-in rejected</source>
        <translation>登录被拒绝</translation>
    </message>
    <message id="qrLoginTitle">
        <source>Sign in via QR</source>
        <translation>扫码登录</translation>
    </message>
    <message id="qrLoginUnsupportedBack">
        <source>Back to sign-in</source>
        <translation>返回登录</translation>
    </message>
    <message id="qrLoginUnsupportedBody">
        <source>This server doesn't have QR sign-in enabled. Use email and password instead.</source>
        <translation>此服务器未启用二维码登录。请使用邮箱和密码登录。</translation>
    </message>
    <message id="qrLoginUnsupportedTitle">
        <source>QR sign-in not available</source>
        <translation>二维码登录不可用</translation>
    </message>
    <message id="qrLoginWaitingHint">
        <source>Waiting for approval…</source>
        <translation>正在等待批准…</translation>
    </message>
    <message id="speedTest">
        <source>Speed test</source>
        <translation>测速</translation>
    </message>
    <message id="speedTestClearHistory">
        <source>Clear history</source>
        <translation>清除历史记录</translation>
    </message>
    <message id="speedTestDesc">
        <source>Measure throughput through the active tunnel</source>
        <translation>测量当前隧道的吞吐速度</translation>
    </message>
    <message id="speedTestDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="speedTestDownload">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="speedTestError">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="speedTestHistory">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="speedTestIdle">
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message id="speedTestJitter">
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message id="speedTestLatency">
        <source>Latency</source>
        <translation>延迟</translation>
    </message>
    <message id="speedTestLeaderboard">
        <source>Leaderboard</source>
        <translation>排行榜</translation>
    </message>
    <message id="speedTestMs">
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message id="speedTestNoHistory">
        <source>No tests yet — run one above to see it here.</source>
        <translation>暂无测速记录——在上方运行一次即可在此查看。</translation>
    </message>
    <message id="speedTestNoServer">
        <source>No server selected</source>
        <translation>未选择服务器</translation>
    </message>
    <message id="speedTestNotConnected">
        <source>Connect to a server to run a speed test</source>
        <translation>连接到服务器后才能测速</translation>
    </message>
    <message id="speedTestPhaseDownload">
        <source>Measuring download…</source>
        <translation>正在测量下载速度…</translation>
    </message>
    <message id="speedTestPhaseLatency">
        <source>Measuring latency…</source>
        <translation>正在测量延迟…</translation>
    </message>
    <message id="speedTestPhaseUpload">
        <source>Measuring upload…</source>
        <translation>正在测量上传速度…</translation>
    </message>
    <message id="speedTestRun">
        <source>Run</source>
        <translation>测速</translation>
    </message>
    <message id="speedTestRunAll">
        <source>All servers</source>
        <translation>全部服务器</translation>
    </message>
    <message id="speedTestStart">
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message id="speedTestStop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="speedTestUnit">
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message id="speedTestUpload">
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message id="myTickets">
        <source>My tickets</source>
        <translation>我的工单</translation>
    </message>
    <message id="myTicketsDesc">
        <source>View your support requests and replies</source>
        <translation>查看你的支持请求和回复</translation>
    </message>
    <message id="supportAnonymous">
        <source>Submit anonymously</source>
        <translation>匿名提交</translation>
    </message>
    <message id="supportAnonymousDesc">
        <source>Your account ID is not attached to this ticket. Note: support won't be able to reply to an anonymous ticket</source>
        <translation>此工单不会附带你的账户 ID。注意：客服无法回复匿名工单</translation>
    </message>
    <message id="supportAttachLogs">
        <source>Attach recent logs</source>
        <translation>附加最近的日志</translation>
    </message>
    <message id="supportAttachLogsDescDesktop">
        <source>Last ~500 lines from korvex.log are appended to the ticket. These are app diagnostics only — not your browsing or network traffic — and are safe to share</source>
        <translation>将把 korvex.log 中最近约 500 行附加到工单。这些只是应用诊断信息，不包含你的浏览记录或网络流量，可以放心分享</translation>
    </message>
    <message id="supportDesc">
        <source>Get help, send logs to the support team</source>
        <translation>获取帮助，向支持团队发送日志</translation>
    </message>
    <message id="supportDescriptionHint">
        <source>What were you doing? What did you expect to happen?</source>
        <translation>你当时在做什么？你期望发生什么？</translation>
    </message>
    <message id="supportDescriptionLabel">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="supportDescriptionTooShort">
        <source>Please describe the issue in at least a few words</source>
        <translation>请至少用几句话描述问题</translation>
    </message>
    <message id="supportFailure">
        <source>Couldn't submit the ticket. Please try again later.</source>
        <translation>无法提交工单，请稍后重试。</translation>
    </message>
    <message id="supportFormDesc">
        <source>Describe what went wrong. The team replies on the email tied to your account.</source>
        <translation>请描述出现的问题。团队会回复到你账户绑定的邮箱。</translation>
    </message>
    <message id="supportFormTitle">
        <source>Contact support</source>
        <translation>联系客服</translation>
    </message>
    <message id="supportSubmit">
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message id="supportSubmitting">
        <source>Submitting…</source>
        <translation>正在提交…</translation>
    </message>
    <message id="supportSuccessBody">
        <source>Your ticket has been created. Replies arrive in your account email.</source>
        <translation>工单已创建。回复将发送到你的账户邮箱。</translation>
    </message>
    <message id="supportSuccessBodyWithNumber">
        <source>Ticket #%1 created. Replies arrive in your account email.</source>
        <translation>工单 #%1 已创建。回复将发送到你的账户邮箱。</translation>
    </message>
    <message id="supportSuccessTitle">
        <source>Ticket received</source>
        <translation>工单已收到</translation>
    </message>
    <message id="supportTitle">
        <source>Support</source>
        <translation>客服支持</translation>
    </message>
    <message id="supportTypeBilling">
        <source>Billing / subscription</source>
        <translation>账单 / 订阅</translation>
    </message>
    <message id="supportTypeConnection">
        <source>Connection issue</source>
        <translation>连接问题</translation>
    </message>
    <message id="supportTypeLabel">
        <source>Problem type</source>
        <translation>问题类型</translation>
    </message>
    <message id="supportTypeOther">
        <source>Something else</source>
        <translation>其他问题</translation>
    </message>
    <message id="ticketAuthorSupport">
        <source>Support</source>
        <translation>客服支持</translation>
    </message>
    <message id="ticketAuthorSystem">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="ticketAuthorYou">
        <source>You</source>
        <translation>你</translation>
    </message>
    <message id="ticketClosedNotice">
        <source>This ticket is closed. Open a new one to continue.</source>
        <translation>此工单已关闭。如需继续，请新建工单。</translation>
    </message>
    <message id="ticketReplyHint">
        <source>Write a reply…</source>
        <translation>输入回复…</translation>
    </message>
    <message id="ticketsEmpty">
        <source>You haven't opened any tickets yet</source>
        <translation>你还没有提交过工单</translation>
    </message>
    <message id="ticketSend">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="ticketSendFailed">
        <source>Couldn't send your reply. Please try again.</source>
        <translation>无法发送回复，请重试。</translation>
    </message>
    <message id="ticketSending">
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message id="ticketsListError">
        <source>Couldn't load your tickets. Pull to retry.</source>
        <translation>无法加载工单。下拉即可重试。</translation>
    </message>
    <message id="ticketStatusClosed">
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message id="ticketStatusOpen">
        <source>Open</source>
        <translation>待处理</translation>
    </message>
    <message id="ticketStatusPending">
        <source>In progress</source>
        <translation>处理中</translation>
    </message>
    <message id="ticketStatusResolved">
        <source>Resolved</source>
        <translation>已解决</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Version %1 available</source>
        <translation>新版本 %1 可用</translation>
    </message>
    <message id="updateBannerSubtitle">
        <source>Tap to download the update</source>
        <translation>点击下载更新</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Couldn't check for updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message id="updateCheckTitle">
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="updateUpToDate">
        <source>You're on the latest version</source>
        <translation>已是最新版本</translation>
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
        <translation>返回</translation>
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
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%nh ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message id="justNow">
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%nm ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message id="tabRoutes">
        <source>Routes</source>
        <translation>路由</translation>
    </message>
    <message id="routesTitle">
        <source>Routes</source>
        <translation>路由</translation>
    </message>
    <message id="routesLocations">
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message id="routesNetwork">
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message id="routesNetworkLead">
        <source>Tunnel DNS resolver and IPv6.</source>
        <translation>隧道的 DNS 解析器和 IPv6。</translation>
    </message>
    <message id="locationAuto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="locationChoose">
        <source>Choose location</source>
        <translation>选择位置</translation>
    </message>
    <message id="locationChange">
        <source>change ›</source>
        <translation>更改 ›</translation>
    </message>
    <message id="locationsAutoRecommended">
        <source>· recommended</source>
        <translation>· 推荐</translation>
    </message>
    <message id="locationsAutoSubtitle">
        <source>We pick the fastest node</source>
        <translation>我们为您挑选最快的节点</translation>
    </message>
    <message id="locationsHint">
        <source>Tap a country — we pick a fast server. Expand to choose one manually.</source>
        <translation>点按一个国家，我们会为您挑选快速的服务器。展开即可手动选择服务器。</translation>
    </message>
    <message id="locationsHintFree">
        <source>Tap a country — we pick a fast server. Expand to choose one manually (Pro).</source>
        <translation>点按一个国家，我们会为您挑选快速的服务器。展开即可手动选择服务器（需要 Pro）。</translation>
    </message>
    <message id="locationsRefreshPings">
        <source>Refresh pings</source>
        <translation>刷新延迟</translation>
    </message>
    <message id="locationsPinging">
        <source>Pinging…</source>
        <translation>正在测量延迟…</translation>
    </message>
    <message id="locationsLoadFailed">
        <source>Couldn’t load locations</source>
        <translation>无法加载位置列表</translation>
    </message>
    <message id="locationsEmpty">
        <source>No locations yet</source>
        <translation>暂无位置</translation>
    </message>
    <message id="locationsLaw">
        <source>law %1</source>
        <translation>法律管辖 %1</translation>
    </message>
    <message id="locationsAppliesOnConnect">
        <source>%1 — applies on connect</source>
        <translation>%1 — 将在连接时生效</translation>
    </message>
    <message id="pingFailed">
        <source>n/a</source>
        <translation>不可用</translation>
    </message>
    <message id="selected">
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message id="expand">
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message id="collapse">
        <source>Collapse</source>
        <translation>收起</translation>
    </message>
    <message id="trustExit">
        <source>Exit</source>
        <translation>出口</translation>
    </message>
    <message id="trustCity">
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message id="trustProtocol">
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message id="trustAdaptive">
        <source>adaptive</source>
        <translation>自适应</translation>
    </message>
    <message id="trustPing">
        <source>Ping</source>
        <translation>延迟</translation>
    </message>
    <message id="trustPingMs">
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message id="trustServerLogs">
        <source>Server logs</source>
        <translation>服务器日志</translation>
    </message>
    <message id="trustLogsKept">
        <source>kept</source>
        <translation>保留</translation>
    </message>
    <message id="trustNoLogs">
        <source>no logs</source>
        <translation>不记录</translation>
    </message>
    <message id="powerButton">
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message id="accountIdHeader">
        <source>Account ID</source>
        <translation>账户 ID</translation>
    </message>
    <message id="accountIdSubtitle">
        <source>Quote this number when you contact support</source>
        <translation>联系客服时请提供此号码</translation>
    </message>
    <message id="accountNamed">
        <source>Account %1</source>
        <translation>账户 %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="copied">
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message id="loginEmail">
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="fieldInvalid">
        <source>invalid</source>
        <translation>无效</translation>
    </message>
    <message id="fieldRequired">
        <source>required</source>
        <translation>必填</translation>
    </message>
    <message id="locationsNodeCount" numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n 个节点</numerusform>
        </translation>
    </message>
    <message id="routesPolicies">
        <source>Policies</source>
        <translation>策略</translation>
    </message>
    <message id="policiesIntroTitle">
        <source>Traffic rules.</source>
        <translation>流量规则。</translation>
    </message>
    <message id="policiesIntroBody">
        <source>What goes via VPN, direct, or blocked. Rest is auto.</source>
        <translation>哪些走 VPN、哪些直连、哪些拦截。其余自动处理。</translation>
    </message>
    <message id="policiesRules">
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message id="policiesAddRule">
        <source>+ rule</source>
        <translation>+ 规则</translation>
    </message>
    <message id="policiesExpert">
        <source>Expert ›</source>
        <translation>专家 ›</translation>
    </message>
    <message id="policiesEmpty">
        <source>No rules yet. “+ rule” sends a domain straight past the VPN.</source>
        <translation>还没有规则。“+ 规则”可让某个域名绕过 VPN 直连。</translation>
    </message>
    <message id="policiesBypassesVpn">
        <source>bypasses VPN</source>
        <translation>绕过 VPN</translation>
    </message>
    <message id="policiesViaVpn">
        <source>via VPN</source>
        <translation>经 VPN</translation>
    </message>
    <message id="policiesDirect">
        <source>direct</source>
        <translation>直连</translation>
    </message>
    <message id="policiesBlock">
        <source>block</source>
        <translation>拦截</translation>
    </message>
    <message id="policiesChipVpn">
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message id="policiesDirectDomainTitle">
        <source>Direct domain</source>
        <translation>直连域名</translation>
    </message>
    <message id="policiesEditDomainTitle">
        <source>Edit domain</source>
        <translation>编辑域名</translation>
    </message>
    <message id="policiesDomainNote">
        <source>This domain goes straight past the VPN.</source>
        <translation>该域名将绕过 VPN 直连。</translation>
    </message>
    <message id="policiesDomainField">
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message id="policiesEditDomain">
        <source>Edit %1</source>
        <translation>编辑 %1</translation>
    </message>
    <message id="policiesRemoveDomain">
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message id="policiesReconnecting">
        <source>Reconnecting to apply…</source>
        <translation>正在重新连接以应用…</translation>
    </message>
    <message id="routingRulesTitle">
        <source>Routing Rules</source>
        <translation>路由规则</translation>
    </message>
    <message id="routingRulesDesc">
        <source>Policy categories and your own domain rules</source>
        <translation>策略类别与你自己的域名规则</translation>
    </message>
    <message id="routingRulesCategories">
        <source>Categories</source>
        <translation>类别</translation>
    </message>
    <message id="routingRulesPersonal">
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message id="routingRulesRefresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="routingRulesActive">
        <source>rules active</source>
        <translation>条规则生效</translation>
    </message>
    <message id="routingRulesNoCategories">
        <source>No categories yet. Connect to the server to load the policy bundle.</source>
        <translation>还没有类别。连接服务器以加载策略包。</translation>
    </message>
    <message id="routingRulesClearOverride">
        <source>Clear override</source>
        <translation>清除覆盖</translation>
    </message>
    <message id="routingRulesToggleFailed">
        <source>Toggle failed: %1</source>
        <translation>切换失败：%1</translation>
    </message>
    <message id="routingRulesDomainHint">
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message id="routingRulesAction">
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message id="routingRulesAdd">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="routingRulesDelete">
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message id="routingRulesNoPersonal">
        <source>No personal rules. Add a domain above to set a manual bypass / tunnel / block override.</source>
        <translation>没有个人规则。在上方添加域名，手动设置 bypass / tunnel / block。</translation>
    </message>
    <message id="routingRulesNotStarted">
        <source>Tunnel is not running — connect to load the policy bundle.</source>
        <translation>隧道未运行——请连接以加载策略包。</translation>
    </message>
    <message id="routingRulesNoUrl">
        <source>This server has no policy URL configured.</source>
        <translation>此服务器未配置策略地址。</translation>
    </message>
    <message id="routingRulesInactive">
        <source>Policy subscription is inactive.</source>
        <translation>策略订阅未生效。</translation>
    </message>
    <message id="routingRulesDuplicate">
        <source>Domain already in the list</source>
        <translation>该域名已在列表中</translation>
    </message>
    <message id="routingRulesDomainRequired">
        <source>Enter a domain</source>
        <translation>请输入域名</translation>
    </message>
    <message id="routingRulesDomainInvalid">
        <source>Enter a domain name only, like example.com: no spaces, “https://”, port or path.</source>
        <translation>请只输入域名，例如 example.com：不要包含空格、“https://”、端口或路径。</translation>
    </message>
    <message id="routingRulesAddFailed">
        <source>Add failed: %1</source>
        <translation>添加失败：%1</translation>
    </message>
    <message id="routingRulesSaveFailed">
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message id="routingRulesRuleCount" numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n 条规则</numerusform>
        </translation>
    </message>
    <message id="loginOtherWays">
        <source>Other ways</source>
        <translation>其他方式</translation>
    </message>
    <message id="loginMethodQr">
        <source>QR</source>
        <translation>二维码</translation>
    </message>
    <message id="loginMethodPassphrase">
        <source>Passphrase</source>
        <translation>密语</translation>
    </message>
    <message id="passphraseLoginTitle">
        <source>Sign in by passphrase</source>
        <translation>使用密语登录</translation>
    </message>
    <message id="passphraseLoginIntro">
        <source>Enter your account number and passphrase.</source>
        <translation>请输入账户号码和密语。</translation>
    </message>
    <message id="passphraseAccountNumber">
        <source>Account number</source>
        <translation>账户号码</translation>
    </message>
    <message id="passphrasePhrase">
        <source>Passphrase</source>
        <translation>密语</translation>
    </message>
    <message id="passphraseSignInButton">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="passphraseErrInvalidCredentials">
        <source>Wrong number or passphrase</source>
        <translation>号码或密语错误</translation>
    </message>
    <message id="passphraseErrServerMissing">
        <source>Server not configured</source>
        <translation>未配置服务器</translation>
    </message>
    <message id="passphraseErrNetwork">
        <source>No connection to the server</source>
        <translation>无法连接服务器</translation>
    </message>
    <message id="passphraseErrServer">
        <source>Server error, try again later</source>
        <translation>服务器错误，请稍后再试</translation>
    </message>
    <message id="passphraseErrLoginGeneric">
        <source>Could not sign in (%1)</source>
        <translation>无法登录（%1）</translation>
    </message>
    <message id="passphraseErrSignupGeneric">
        <source>Could not create the account (%1)</source>
        <translation>无法创建账户（%1）</translation>
    </message>
    <message id="passphraseSignupTitle">
        <source>Anonymous account</source>
        <translation>匿名账户</translation>
    </message>
    <message id="passphraseSignupHeading">
        <source>Create an anonymous account</source>
        <translation>创建匿名账户</translation>
    </message>
    <message id="passphraseSignupIntro">
        <source>We will generate your account number and a five-word passphrase. No email, no phone, nothing tied to who you are.</source>
        <translation>我们将为您生成账户号码和由 5 个单词组成的密语。无需邮箱、手机号，与您的身份毫无关联。</translation>
    </message>
    <message id="passphraseSignupWarning">
        <source>Lose the passphrase and you lose access. There is no recovery. You can attach an email later as a backup.</source>
        <translation>丢失密语即失去访问权限，且无法恢复。您可以稍后绑定邮箱作为备用方式。</translation>
    </message>
    <message id="passphraseGenerate">
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message id="passphraseSaveThese">
        <source>SAVE THESE DETAILS</source>
        <translation>请保存这些信息</translation>
    </message>
    <message id="passphraseOnlyOnce">
        <source>This is the only time you will see them.</source>
        <translation>这是您唯一一次看到它们。</translation>
    </message>
    <message id="passphraseSavedConfirm">
        <source>I have saved the number and passphrase in a safe place</source>
        <translation>我已将号码和密语保存在安全的地方</translation>
    </message>
    <message id="passphraseContinue">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="authMethodsTitle">
        <source>Sign-in methods</source>
        <translation>登录方式</translation>
    </message>
    <message id="authMethodsIntro">
        <source>An account can have several ways to sign in. At least one must always stay attached.</source>
        <translation>每个账户可以有多种登录方式，但必须始终至少保留一种。</translation>
    </message>
    <message id="authMethodsPassphrase">
        <source>Passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message id="authMethodsEmail">
        <source>Email + password</source>
        <translation>邮箱 + 密码</translation>
    </message>
    <message id="authMethodsGoogleAttached">
        <source>Attached</source>
        <translation>已关联</translation>
    </message>
    <message id="authMethodsGoogleHint">
        <source>Attach it from the Google sign-in screen</source>
        <translation>请在 Google 登录界面关联</translation>
    </message>
    <message id="authMethodsRemove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="authMethodsAttach">
        <source>Attach</source>
        <translation>关联</translation>
    </message>
    <message id="authMethodsSaveTitle">
        <source>Save your passphrase</source>
        <translation>请保存密码短语</translation>
    </message>
    <message id="authMethodsSaveBody">
        <source>This is the only time you will see it. Write it down somewhere safe.</source>
        <translation>这是您唯一一次看到它。请记在安全的地方。</translation>
    </message>
    <message id="authMethodsSaved">
        <source>I've saved it</source>
        <translation>我已保存</translation>
    </message>
    <message id="authMethodsRemovePassphraseTitle">
        <source>Remove the passphrase?</source>
        <translation>移除密码短语？</translation>
    </message>
    <message id="authMethodsRemovePassphraseBody">
        <source>Once it is removed, signing in with the passphrase stops working. Make sure at least one other way to sign in remains.</source>
        <translation>移除后将无法使用密码短语登录。请确保至少还保留一种登录方式。</translation>
    </message>
    <message id="authMethodsPassphraseRemoved">
        <source>Passphrase removed</source>
        <translation>密码短语已移除</translation>
    </message>
    <message id="authMethodsEmailAttached">
        <source>Email attached. Check your inbox to confirm it.</source>
        <translation>邮箱已关联。请查收邮件进行确认。</translation>
    </message>
    <message id="authMethodsRemoveEmailTitle">
        <source>Remove email and password?</source>
        <translation>移除邮箱和密码？</translation>
    </message>
    <message id="authMethodsRemoveEmailBody">
        <source>Recovery by email will stop working. Make sure at least one other way to sign in remains.</source>
        <translation>将无法再通过邮箱找回账户。请确保至少还保留一种登录方式。</translation>
    </message>
    <message id="authMethodsEmailRemoved">
        <source>Email removed</source>
        <translation>邮箱已移除</translation>
    </message>
    <message id="authMethodsErrLastMethod">
        <source>This is your only way to sign in — attach another one first</source>
        <translation>这是您唯一的登录方式——请先关联另一种</translation>
    </message>
    <message id="authMethodsErrEmailTaken">
        <source>This email is already attached to another account</source>
        <translation>此邮箱已关联到另一个账户</translation>
    </message>
    <message id="authMethodsErrAuth">
        <source>Authorization error: %1</source>
        <translation>授权错误：%1</translation>
    </message>
    <message id="authMethodsErrGeneric">
        <source>Could not complete (%1)</source>
        <translation>无法完成（%1）</translation>
    </message>
    <message id="authMethodsAttachEmailTitle">
        <source>Attach email</source>
        <translation>关联邮箱</translation>
    </message>
    <message id="authMethodsEmailLabel">
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message id="authMethodsPasswordLabel">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="authMethodsInvalidEmail">
        <source>invalid</source>
        <translation>无效</translation>
    </message>
    <message id="authMethodsShortPassword">
        <source>min 8 chars</source>
        <translation>至少 8 个字符</translation>
    </message>
    <message id="authMethodsManage">
        <source>Manage sign-in methods</source>
        <translation>管理登录方式</translation>
    </message>
    <message id="authMethodsSummary">
        <source>Attached: %1</source>
        <translation>已关联：%1</translation>
    </message>
    <message id="authMethodsSummaryPassphrase">
        <source>passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message id="authMethodsSummaryEmail">
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message id="authMethodsSummaryNone">
        <source>No sign-in methods attached</source>
        <translation>未关联任何登录方式</translation>
    </message>
    <message id="authMethodsSummarySeparator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="scanQrNoCamera">
        <source>No camera found on this device. Paste a code or open a screenshot of it instead.</source>
        <translation>此设备上没有摄像头。请粘贴二维码，或打开它的截图。</translation>
    </message>
    <message id="scanQrPaste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="scanQrOpenImage">
        <source>Open image</source>
        <translation>打开图片</translation>
    </message>
    <message id="scanQrImageFilter">
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message id="scanQrNothingFound">
        <source>No matching QR code found</source>
        <translation>未找到匹配的二维码</translation>
    </message>
    <message id="scanQrUnreadableImage">
        <source>Couldn't open that image</source>
        <translation>无法打开该图片</translation>
    </message>
    <message id="scanQrClipboardEmpty">
        <source>The clipboard holds no text or picture</source>
        <translation>剪贴板中没有文本或图片</translation>
    </message>
    <message id="scanQrTorchOn">
        <source>Turn torch on</source>
        <translation>打开手电筒</translation>
    </message>
    <message id="scanQrTorchOff">
        <source>Turn torch off</source>
        <translation>关闭手电筒</translation>
    </message>
    <message id="scanQrSwitchCamera">
        <source>Switch camera</source>
        <translation>切换摄像头</translation>
    </message>
    <message id="qrLoginCodeName">
        <source>QR code for signing in this device</source>
        <translation>用于登录此设备的二维码</translation>
    </message>
    <message id="linkImportTitle">
        <source>Add this server?</source>
        <translation>添加此服务器？</translation>
    </message>
    <message id="linkImportBody">
        <source>A link opened on this computer asks to add a server. Add it only if you trust where the link came from.</source>
        <translation>在此电脑上打开的链接请求添加一台服务器。仅在您信任该链接来源时添加。</translation>
    </message>
    <message id="linkImportConfirm">
        <source>Add server</source>
        <translation>添加服务器</translation>
    </message>
    <message id="linkImportSuccess">
        <source>Server added from link</source>
        <translation>已通过链接添加服务器</translation>
    </message>
    <message id="linkInvalid">
        <source>Not a valid Korvex link</source>
        <translation>不是有效的 Korvex 链接</translation>
    </message>
    <message id="trayConnect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="trayDisconnect">
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message id="trayLocation">
        <source>Location: %1</source>
        <translation>位置：%1</translation>
    </message>
    <message id="trayNoLocation">
        <source>No server selected</source>
        <translation>未选择服务器</translation>
    </message>
    <message id="trayOpen">
        <source>Open Korvex</source>
        <translation>打开 Korvex</translation>
    </message>
    <message id="trayQuit">
        <source>Quit Korvex</source>
        <translation>退出 Korvex</translation>
    </message>
    <message id="trayTooltip">
        <source>Korvex: %1</source>
        <translation>Korvex：%1</translation>
    </message>
    <message id="trayKeptTitle">
        <source>Korvex is still running</source>
        <translation>Korvex 仍在运行</translation>
    </message>
    <message id="trayKeptBody">
        <source>Closing the window keeps Korvex in the tray, and your connection stays as it is. To quit, choose Quit Korvex in the tray menu.</source>
        <translation>关闭窗口后 Korvex 仍在系统托盘中运行，连接保持不变。要退出，请在托盘菜单中选择“退出 Korvex”。</translation>
    </message>
    <message id="settingsDesktop">
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message id="startMinimised">
        <source>Start minimised</source>
        <translation>启动时最小化</translation>
    </message>
    <message id="startMinimisedDesc">
        <source>Start in the tray when signed in and unlocked</source>
        <translation>已登录且未锁定时，启动后停留在托盘中</translation>
    </message>
    <message id="startMinimisedNoTray">
        <source>This desktop shows no tray icons, so Korvex always opens its window</source>
        <translation>此桌面不显示托盘图标，因此 Korvex 总是打开窗口</translation>
    </message>
    <message id="desktopNotifications">
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message id="desktopNotificationsDesc">
        <source>When the VPN connects, drops or recovers</source>
        <translation>在 VPN 连接、断开或恢复时</translation>
    </message>
    <message id="notifyConnectedTitle">
        <source>VPN connected</source>
        <translation>VPN 已连接</translation>
    </message>
    <message id="notifyConnectedBody">
        <source>Your traffic goes through %1.</source>
        <translation>您的流量经由 %1 传输。</translation>
    </message>
    <message id="notifyLostTitle">
        <source>VPN connection lost</source>
        <translation>VPN 连接已中断</translation>
    </message>
    <message id="notifyLostBody">
        <source>Korvex is reconnecting.</source>
        <translation>Korvex 正在重新连接。</translation>
    </message>
    <message id="notifyErrorTitle">
        <source>VPN connection failed</source>
        <translation>VPN 连接失败</translation>
    </message>
    <message id="notifyRestoredTitle">
        <source>VPN connection restored</source>
        <translation>VPN 连接已恢复</translation>
    </message>
    <message id="notifyRestoredBody">
        <source>Your traffic goes through %1 again.</source>
        <translation>您的流量再次经由 %1 传输。</translation>
    </message>
</context>
</TS>
