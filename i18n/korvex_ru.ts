<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppLocalizations</name>
    <message id="about">
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message id="account">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message id="appTitle">
        <source>Korvex</source>
        <translation>Korvex</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open browser. Link copied: %1</source>
        <translation>Не удалось открыть браузер. Ссылка скопирована: %1</translation>
    </message>
    <message id="diagnostics">
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="security">
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="shareConfig">
        <source>Share config</source>
        <translation>Поделиться конфигурацией</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message id="tabAccount">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="tabServers">
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message id="tabSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="tabSignIn">
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message id="tabSignUp">
        <source>Sign up</source>
        <translation>Регистрация</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message id="themeAuto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="whatDoesItMean">
        <source>What does this mean?</source>
        <translation>Что это значит?</translation>
    </message>
    <message id="emailAlreadyRegistered">
        <source>This email is already registered</source>
        <translation>Этот адрес почты уже зарегистрирован</translation>
    </message>
    <message id="errInvalidCredentials">
        <source>Wrong email or password.</source>
        <translation>Неверный адрес почты или пароль.</translation>
    </message>
    <message id="errLoginFailedGeneric">
        <source>Login failed: %1</source>
        <translation>Не удалось войти: %1</translation>
    </message>
    <message id="errNetworkError">
        <source>Can't reach the server. Check your connection.</source>
        <translation>Не удаётся связаться с сервером. Проверьте подключение к интернету.</translation>
    </message>
    <message id="errServerError">
        <source>Server error. Please try again in a moment.</source>
        <translation>Ошибка сервера. Повторите попытку чуть позже.</translation>
    </message>
    <message id="errServerUnreachable">
        <source>Server not reachable — check your connection.</source>
        <translation>Сервер недоступен — проверьте подключение.</translation>
    </message>
    <message id="errSessionExpired">
        <source>Session expired. Sign in again.</source>
        <translation>Сеанс истёк. Войдите снова.</translation>
    </message>
    <message id="errUnexpectedError">
        <source>Something went wrong. Please try again.</source>
        <translation>Что-то пошло не так. Попробуйте ещё раз.</translation>
    </message>
    <message id="passwordTooWeak">
        <source>Password must be at least 8 characters</source>
        <translation>Пароль должен содержать не менее 8 символов</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message id="signOutConfirmBody">
        <source>You'll need to sign in again to use the tunnel.</source>
        <translation>Чтобы снова пользоваться туннелем, потребуется войти заново.</translation>
    </message>
    <message id="signOutConfirmTitle">
        <source>Sign out?</source>
        <translation>Выйти из аккаунта?</translation>
    </message>
    <message id="signUpDividerOr">
        <source>or</source>
        <translation>или</translation>
    </message>
    <message id="signUpEmailButton">
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message id="autoConnect">
        <source>Auto-connect</source>
        <translation>Автоподключение</translation>
    </message>
    <message id="autoConnectDesc">
        <source>Connect automatically when app starts</source>
        <translation>Подключаться автоматически при запуске приложения</translation>
    </message>
    <message id="autostart">
        <source>Start with system</source>
        <translation>Запуск вместе с системой</translation>
    </message>
    <message id="autostartDesc">
        <source>Launch the client on login/boot</source>
        <translation>Запускать клиент при входе в систему или загрузке компьютера</translation>
    </message>
    <message id="biometricConnectDesc">
        <source>Require fingerprint or face before starting the tunnel.</source>
        <translation>Запрашивать отпечаток пальца или лицо перед запуском туннеля.</translation>
    </message>
    <message id="biometricConnectReason">
        <source>Authenticate to connect Korvex VPN</source>
        <translation>Подтвердите личность, чтобы подключить Korvex VPN</translation>
    </message>
    <message id="biometricConnectTitle">
        <source>Biometric on connect</source>
        <translation>Биометрия при подключении</translation>
    </message>
    <message id="biometricRequiredCanceled">
        <source>Biometric authentication was cancelled. Tap Retry to try again.</source>
        <translation>Биометрическая проверка отменена. Нажмите «Повторить», чтобы попробовать снова.</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message id="connection">
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message id="disableIPv6">
        <source>Disable IPv6</source>
        <translation>Отключить IPv6</translation>
    </message>
    <message id="disableIPv6Desc">
        <source>SOCKS is IPv4-only; without this IPv6 leaks around the tunnel</source>
        <translation>SOCKS работает только с IPv4; без этой настройки трафик IPv6 пойдёт в обход туннеля</translation>
    </message>
    <message id="disableIPv6LockedHint">
        <source>Disconnect the tunnel to change this</source>
        <translation>Чтобы изменить, отключите туннель</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message id="disconnecting">
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message id="dns">
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message id="dnsAdguard">
        <source>AdGuard (94.140.14.14) — ads + trackers</source>
        <translation>AdGuard (94.140.14.14) — реклама и трекеры</translation>
    </message>
    <message id="dnsCloudflare">
        <source>Cloudflare (1.1.1.1)</source>
        <translation>Cloudflare (1.1.1.1)</translation>
    </message>
    <message id="dnsCustom">
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message id="dnsCustomHint">
        <source>IP address, e.g. 1.1.1.1</source>
        <translation>IP-адрес, например 1.1.1.1</translation>
    </message>
    <message id="dnsDesc">
        <source>DNS server for name resolution</source>
        <translation>DNS-сервер для разрешения имён</translation>
    </message>
    <message id="dnsGoogle">
        <source>Google (8.8.8.8)</source>
        <translation>Google (8.8.8.8)</translation>
    </message>
    <message id="dnsQuad9">
        <source>Quad9 (9.9.9.9) — malware filter</source>
        <translation>Quad9 (9.9.9.9) — фильтр вредоносных сайтов</translation>
    </message>
    <message id="fingerprintOverride">
        <source>TLS fingerprint</source>
        <translation>Отпечаток TLS</translation>
    </message>
    <message id="fingerprintOverrideAuto">
        <source>Auto (use server pool)</source>
        <translation>Авто (из пула сервера)</translation>
    </message>
    <message id="fingerprintOverrideTitle">
        <source>Force browser fingerprint</source>
        <translation>Принудительный отпечаток браузера</translation>
    </message>
    <message id="killSwitch">
        <source>Kill Switch</source>
        <translation>Kill Switch</translation>
    </message>
    <message id="killSwitchActiveBanner">
        <source>Traffic blocked. Tunnel is off and kill switch is active.</source>
        <translation>Трафик заблокирован: туннель выключен, а Kill Switch активен.</translation>
    </message>
    <message id="killSwitchDesc">
        <source>Block traffic if tunnel disconnects</source>
        <translation>Блокировать трафик при разрыве туннеля</translation>
    </message>
    <message id="killSwitchDisable">
        <source>Disable kill switch</source>
        <translation>Отключить Kill Switch</translation>
    </message>
    <message id="killSwitchExplainBody">
        <source>While the tunnel is disconnected, the kill switch keeps your apps from leaking traffic to the open internet. To get back online, either connect to a server or temporarily disable the kill switch.</source>
        <translation>Пока туннель отключён, Kill Switch не даёт приложениям отправлять трафик в открытый интернет. Чтобы вернуться в сеть, подключитесь к серверу или временно отключите Kill Switch.</translation>
    </message>
    <message id="killSwitchExplainTitle">
        <source>Kill switch is on</source>
        <translation>Kill Switch включён</translation>
    </message>
    <message id="killSwitchNotificationOff">
        <source>Protection: traffic blocked outside the tunnel</source>
        <translation>Защита: трафик вне туннеля заблокирован</translation>
    </message>
    <message id="killSwitchNotificationOn">
        <source>Connected · kill switch on</source>
        <translation>Подключено · Kill Switch включён</translation>
    </message>
    <message id="killSwitchTemporaryDisable">
        <source>Disable temporarily</source>
        <translation>Временно отключить</translation>
    </message>
    <message id="killSwitchTemporaryDisableConfirm">
        <source>Turning the kill switch off allows apps to send traffic outside the tunnel. You can re-enable it any time in Settings.</source>
        <translation>Без Kill Switch приложения смогут отправлять трафик в обход туннеля. Включить его снова можно в любой момент в настройках.</translation>
    </message>
    <message id="noNetworkPermission">
        <source>Network access is disabled for Korvex. Open Settings → Apps → Korvex → Permissions → Network and turn it on.</source>
        <translation>Доступ к сети для Korvex отключён. Откройте Настройки → Приложения → Korvex → Разрешения → Сеть и включите его.</translation>
    </message>
    <message id="notConnected">
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message id="scanQr">
        <source>Scan QR Code</source>
        <translation>Сканировать QR-код</translation>
    </message>
    <message id="scanQrHint">
        <source>Point the camera at a Korvex config QR code</source>
        <translation>Наведите камеру на QR-код конфигурации Korvex</translation>
    </message>
    <message id="scanQrInvalid">
        <source>Not a valid Korvex config QR code</source>
        <translation>Это не QR-код конфигурации Korvex</translation>
    </message>
    <message id="scanQrSuccess">
        <source>Server imported from QR code</source>
        <translation>Сервер импортирован из QR-кода</translation>
    </message>
    <message id="systemKillSwitch">
        <source>System Kill Switch</source>
        <translation>Системный Kill Switch</translation>
    </message>
    <message id="systemKillSwitchDesc">
        <source>pfctl firewall blocks all non-tunnel traffic (root required)</source>
        <translation>Брандмауэр pfctl блокирует весь трафик вне туннеля (нужны права root)</translation>
    </message>
    <message id="vpnMode">
        <source>VPN Mode</source>
        <translation>Режим VPN</translation>
    </message>
    <message id="vpnModeDesc">
        <source>Route all system traffic through tunnel</source>
        <translation>Направлять весь трафик системы через туннель</translation>
    </message>
    <message id="helpAppLockBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpAppLockWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpAutoConnectBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpAutoConnectWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpAutostartBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpAutostartWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpDisableIpv6Body">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpDisableIpv6When">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpDnsBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpDnsWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpKillSwitchBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpKillSwitchWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpSystemKillSwitchBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpSystemKillSwitchWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpTlsFingerprintBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpTlsFingerprintWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpVpnModeBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpVpnModeWhen">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="helpWhenToEnable">
        <source>When to enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="localAuthContinue">
        <source>Continue anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="localAuthNoLockBody">
        <source>Anyone with this device could approve sign-ins. Set up a PIN in Settings → Security to require local auth before approving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="localAuthNoLockTitle">
        <source>App lock isn't enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockAppLock">
        <source>App lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockAppLockDesc">
        <source>Require a PIN to open the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockAppLockOn">
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockBiometric">
        <source>Biometric unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockBiometricDesc">
        <source>Use Touch ID / Face ID instead of typing the PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockBiometricUnavailable">
        <source>Not available on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockChangePin">
        <source>Change PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockChangePinDesc">
        <source>Set a new 4–6 digit PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockDisableBody">
        <source>Anyone with access to your device will be able to open the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockDisableConfirm">
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockDisableTitle">
        <source>Disable app lock?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockEnterPin">
        <source>Enter PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockForgotPin">
        <source>Forgot PIN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockForgotPinBody">
        <source>This will sign you out and remove the PIN. You'll have to log back in to use the tunnel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockForgotPinConfirm">
        <source>Sign out and reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockForgotPinTitle">
        <source>Reset app lock?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockNoRecoveryWarning">
        <source>If you forget the PIN you'll need to sign out and back in — there's no remote recovery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockNowDesc">
        <source>Require PIN to reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinChanged">
        <source>PIN updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinConfirmHint">
        <source>Type your PIN again to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinConfirmMismatch">
        <source>PINs don't match. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinConfirmTitle">
        <source>Confirm PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinFormatError">
        <source>PIN must be 4–6 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinSetHint">
        <source>4 to 6 digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinSetNext">
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinSetSuccess">
        <source>App lock enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPinSetTitle">
        <source>Set a PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPolicy">
        <source>Lock when</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPolicy15m">
        <source>After 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPolicy1m">
        <source>After 1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPolicy5m">
        <source>After 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPolicyImmediate">
        <source>Immediately on background</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockPolicyStartup">
        <source>Only on app launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockUnlockReason">
        <source>Unlock Korvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="lockWrongPin">
        <source>Wrong PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="logsClearSuccess">
        <source>Logs cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="logsCopySuccess">
        <source>Logs copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="logsDesc">
        <source>View tunnel log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceCountLabel" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceNone">
        <source>No devices yet — start the tunnel to register this one here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceRevokeBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceRevokeConfirm">
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceRevokeFailed">
        <source>Couldn't remove device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceRevokeSuccess">
        <source>Device removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceRevokeTitle">
        <source>Remove this device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="deviceUnknown">
        <source>Unnamed device</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="myDevices">
        <source>My devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="myDevicesDesc">
        <source>Devices that have connected through the tunnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mySessions">
        <source>Active sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="mySessionsDesc">
        <source>See and end sign-ins to your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionAddByQr">
        <source>Add session by scanning QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionNone">
        <source>No active sessions yet — sign in on another device to see it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionRevokeBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionRevokeConfirm">
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionRevokeFailed">
        <source>Couldn't end session</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionRevokeSuccess">
        <source>Session ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionRevokeTitle">
        <source>End this session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="sessionUnknown">
        <source>Unknown session</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="manageSubscription">
        <source>Manage subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="manageSubscriptionDesc">
        <source>Renew, change plan or view billing on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoAlreadyUsed">
        <source>You've already redeemed this code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoApply">
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoCode">
        <source>Promo code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoCodeHint">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoErrorGeneric">
        <source>Couldn't apply code, try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoInvalid">
        <source>This code can't be applied directly — use it at checkout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoNotFound">
        <source>Code not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoSuccessDays" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoSuccessGeneric">
        <source>Promo applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="promoUnavailable">
        <source>This code is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionAutoRenewOff">
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionAutoRenewOn">
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionCycle">
        <source>Billing cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionExpiresAt">
        <source>Renews on</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionExpiringWarning" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionFree">
        <source>Free plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionFreeBody">
        <source>Upgrade to remove the data cap, unlock more locations and add devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionHistory">
        <source>Payment history</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionHistoryEmpty">
        <source>No payments yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionMonths">
        <source>month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionRenewal">
        <source>Auto-renew</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionStatusActive">
        <source>ACTIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionStatusCancelled">
        <source>CANCELLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionStatusExpired">
        <source>EXPIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionStatusPastDue">
        <source>PAST DUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionStatusTrial">
        <source>TRIAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="subscriptionUpgrade">
        <source>View plans on the website</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralAnon">
        <source>Anonymous user</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralCopied">
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralCopyLink">
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralEmpty">
        <source>No invitees yet. Share your link to start earning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralHowItWorks">
        <source>Friends who sign up via your link get a discount, and you earn subscription days when they stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralInvitedHeader">
        <source>Invited friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralLoadError">
        <source>Failed to load referral data</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralRetry">
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralRewardDays" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralRewardPending">
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralStatsGranted">
        <source>Granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralStatsInvited">
        <source>Invited</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralStatsPending">
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralStatsTileSubtitle">
        <source>Invited friends and rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralStatsTitle">
        <source>Invite stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralStatsTooltip">
        <source>My invite stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralTileSubtitle">
        <source>Share your link, earn subscription days</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="referralTitle">
        <source>Invite a friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsByNodeTitle">
        <source>By server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsNoData">
        <source>No data yet — connect to a server and check back later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsPeriod1d">
        <source>1d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsPeriod30d">
        <source>30d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsPeriod7d">
        <source>7d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsPeriod90d">
        <source>90d</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsRemaining">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsSparklineTitle">
        <source>Daily traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsTileDesc">
        <source>Traffic over time and per server</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsTitle">
        <source>Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsUnlimited">
        <source>UNLIMITED</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsUsageTitle">
        <source>Plan usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsUsedInPeriod">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="statsUsedOf">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="syncedJustNow">
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="syncing">
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="passphraseBothCopied">
        <source>Account number and passphrase copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="passphraseCopyBoth">
        <source>Copy both</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="passphraseDownload">
        <source>Save as file</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="passphraseFileBody">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="passphraseFileSaved">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="passphraseFileSaveFailed">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrApproveLoginBody">
        <source>A device wants to sign in to your account. Approve only if you started this — anyone else's QR could grant them access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrApproveLoginConfirm">
        <source>Approve</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrApproveLoginTitle">
        <source>Approve sign-in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrApproveNeedLogin">
        <source>Sign in on this device first to approve a QR sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrApproveNonceHint">
        <source>If you didn't ask another device to sign in just now, cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrApproveSuccess">
        <source>Sign-in approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginCountdown" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginErrorBody">
        <source>Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginErrorTitle">
        <source>Couldn't start QR sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginExpiredBody">
        <source>The code timed out. Generate a fresh one and scan it from your other device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginExpiredTitle">
        <source>QR code expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginExplain">
        <source>On a phone where you're already signed in, scan this code to sign this device in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginRefresh">
        <source>New QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginRejectedBody">
        <source>This QR code was issued to a different device. Generate a new one here and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginRejectedTitle">
        <source>Sign-in rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginTitle">
        <source>Sign in via QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginUnsupportedBack">
        <source>Back to sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginUnsupportedBody">
        <source>This server doesn't have QR sign-in enabled. Use email and password instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginUnsupportedTitle">
        <source>QR sign-in not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="qrLoginWaitingHint">
        <source>Waiting for approval…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTest">
        <source>Speed test</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestClearHistory">
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestDesc">
        <source>Measure throughput through the active tunnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestDone">
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestDownload">
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestError">
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestHistory">
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestIdle">
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestJitter">
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestLatency">
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestLeaderboard">
        <source>Leaderboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestMs">
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestNoHistory">
        <source>No tests yet — run one above to see it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestNoServer">
        <source>No server selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestNotConnected">
        <source>Connect to a server to run a speed test</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestPhaseDownload">
        <source>Measuring download…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestPhaseLatency">
        <source>Measuring latency…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestPhaseUpload">
        <source>Measuring upload…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestRun">
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestRunAll">
        <source>All servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestStart">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestStop">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestUnit">
        <source>Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="speedTestUpload">
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="myTickets">
        <source>My tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="myTicketsDesc">
        <source>View your support requests and replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportAnonymous">
        <source>Submit anonymously</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportAnonymousDesc">
        <source>Your account ID is not attached to this ticket. Note: support won't be able to reply to an anonymous ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportAttachLogs">
        <source>Attach recent logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportAttachLogsDescDesktop">
        <source>Last ~500 lines from korvex.log are appended to the ticket. These are app diagnostics only — not your browsing or network traffic — and are safe to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportDesc">
        <source>Get help, send logs to the support team</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportDescriptionHint">
        <source>What were you doing? What did you expect to happen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportDescriptionLabel">
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportDescriptionTooShort">
        <source>Please describe the issue in at least a few words</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportFailure">
        <source>Couldn't submit the ticket. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportFormDesc">
        <source>Describe what went wrong. The team replies on the email tied to your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportFormTitle">
        <source>Contact support</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportSubmit">
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportSubmitting">
        <source>Submitting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportSuccessBody">
        <source>Your ticket has been created. Replies arrive in your account email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportSuccessBodyWithNumber">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportSuccessTitle">
        <source>Ticket received</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportTitle">
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportTypeBilling">
        <source>Billing / subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportTypeConnection">
        <source>Connection issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportTypeLabel">
        <source>Problem type</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="supportTypeOther">
        <source>Something else</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketAuthorSupport">
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketAuthorSystem">
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketAuthorYou">
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketClosedNotice">
        <source>This ticket is closed. Open a new one to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketReplyHint">
        <source>Write a reply…</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketsEmpty">
        <source>You haven't opened any tickets yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketSend">
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketSendFailed">
        <source>Couldn't send your reply. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketSending">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketsListError">
        <source>Couldn't load your tickets. Pull to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketStatusClosed">
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketStatusOpen">
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketStatusPending">
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="ticketStatusResolved">
        <source>Resolved</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="updateAvailableTitle">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="updateBannerSubtitle">
        <source>Tap to download the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="updateCheckFailed">
        <source>Couldn't check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="updateCheckTitle">
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="updateUpToDate">
        <source>You're on the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="setupAssistantCardTitle">
        <source>Setup Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutoConnectBody">
        <source>If on, Korvex reconnects to your last-used server as soon as you launch the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutoConnectNo">
        <source>No — I'll click Connect myself</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutoConnectTitle">
        <source>Connect automatically when Korvex opens?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutoConnectYes">
        <source>Yes — connect on launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutostartBody">
        <source>Korvex will run in the background and reconnect to your last server without you having to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutostartNo">
        <source>No — I'll launch it manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutostartTitle">
        <source>Launch Korvex when your computer starts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardAutostartYes">
        <source>Yes — launch at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardBack">
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDnsAdguard">
        <source>AdGuard — blocks ads and trackers</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDnsBody">
        <source>DNS turns names into IP addresses. Different providers have different privacy and blocking behaviour. You can change this any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDnsCloudflare">
        <source>Cloudflare — fast, no logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDnsGoogle">
        <source>Google — maximum compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDnsQuad9">
        <source>Quad9 — blocks malware and phishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDnsTitle">
        <source>Pick a DNS provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDoneBody">
        <source>Your settings are saved. You can re-run this assistant any time from the main screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardDoneTitle">
        <source>All set</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardFinish">
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardNext">
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardRegionBody">
        <source>We'll pick the safest defaults for your environment. You can always change them later in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardRegionRestrictive">
        <source>Russia, Iran, China or another restrictive region</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardRegionRestrictiveHint">
        <source>Enables System Kill Switch and disables IPv6 for extra leak protection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardRegionStandard">
        <source>Anywhere else</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardRegionStandardHint">
        <source>Uses balanced defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardRegionTitle">
        <source>Where will you use this VPN?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardSkip">
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardStep">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardTitle">
        <source>Setup Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardWifiBody">
        <source>Public networks can intercept traffic. Kill Switch blocks app traffic the moment the tunnel drops so nothing leaks while it reconnects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardWifiNo">
        <source>No — leave it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardWifiTitle">
        <source>Do you often connect from public WiFi?</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="wizardWifiYes">
        <source>Yes — enable Kill Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="justNow">
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
</TS>
