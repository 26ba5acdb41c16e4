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
        <source>App lock asks for your PIN before the app opens, so someone using your computer cannot see your account or change your settings.</source>
        <translation>Блокировка запрашивает PIN-код при открытии приложения, чтобы никто другой за вашим компьютером не увидел аккаунт и не изменил настройки.</translation>
    </message>
    <message id="helpAppLockWhen">
        <source>If other people use this computer or your user account.</source>
        <translation>Если этим компьютером или вашей учётной записью пользуются другие люди.</translation>
    </message>
    <message id="helpAutoConnectBody">
        <source>When the app starts, it connects to the last server you used without waiting for you to press the button.</source>
        <translation>При запуске приложение само подключается к последнему использованному серверу, не дожидаясь нажатия кнопки.</translation>
    </message>
    <message id="helpAutoConnectWhen">
        <source>If you want to be protected every time you open the app.</source>
        <translation>Если вы хотите быть под защитой каждый раз, когда открываете приложение.</translation>
    </message>
    <message id="helpAutostartBody">
        <source>The tunnel engine starts together with your computer and restores the connection in the background, even before you open the app.</source>
        <translation>Движок туннеля запускается вместе с компьютером и восстанавливает подключение в фоне, ещё до того как вы откроете приложение.</translation>
    </message>
    <message id="helpAutostartWhen">
        <source>If you want the tunnel to be up as soon as you sign in to your computer.</source>
        <translation>Если туннель должен работать сразу после входа в систему.</translation>
    </message>
    <message id="helpDisableIpv6Body">
        <source>The tunnel carries IPv4 only. With this on, IPv6 is switched off while connected, so no traffic can bypass the tunnel over IPv6.</source>
        <translation>Туннель передаёт только IPv4. Если настройка включена, на время подключения IPv6 отключается, и трафик не сможет уйти в обход туннеля по IPv6.</translation>
    </message>
    <message id="helpDisableIpv6When">
        <source>Keep it on unless a local device or service on your network only works over IPv6.</source>
        <translation>Держите включённым, если только какое-то устройство или сервис в вашей сети не работает исключительно по IPv6.</translation>
    </message>
    <message id="helpDnsBody">
        <source>DNS turns names such as example.com into the addresses your computer connects to. While connected, these lookups go through the tunnel to the server you choose here.</source>
        <translation>DNS превращает имена вроде example.com в адреса, к которым подключается компьютер. При подключении эти запросы идут через туннель к выбранному здесь серверу.</translation>
    </message>
    <message id="helpDnsWhen">
        <source>Change it if a site does not open, or to block ads or malware with a filtering provider.</source>
        <translation>Смените, если какой-то сайт не открывается или если хотите блокировать рекламу и вредоносные сайты с помощью фильтрующего DNS.</translation>
    </message>
    <message id="helpKillSwitchBody">
        <source>If the tunnel drops, the kill switch blocks your apps' traffic until the tunnel is back, so nothing leaks outside it.</source>
        <translation>Если туннель обрывается, Kill Switch блокирует трафик приложений до его восстановления, чтобы ничего не утекло мимо туннеля.</translation>
    </message>
    <message id="helpKillSwitchWhen">
        <source>On public Wi-Fi, or whenever your real address must never be exposed.</source>
        <translation>В общественных сетях Wi-Fi или когда ваш настоящий адрес ни в коем случае не должен раскрыться.</translation>
    </message>
    <message id="helpSystemKillSwitchBody">
        <source>A firewall rule on your computer blocks all traffic that does not go through the tunnel, including traffic from apps that ignore the proxy settings.</source>
        <translation>Правило брандмауэра на компьютере блокирует весь трафик, идущий не через туннель, в том числе от приложений, которые игнорируют настройки прокси.</translation>
    </message>
    <message id="helpSystemKillSwitchWhen">
        <source>In restrictive networks, or when even a short leak would be a problem. It takes effect at the next connection.</source>
        <translation>В сетях с ограничениями или когда даже короткая утечка недопустима. Применяется при следующем подключении.</translation>
    </message>
    <message id="helpTlsFingerprintBody">
        <source>The tunnel's encrypted connection imitates a common web browser. By default the server picks the imitation; here you can force a specific one.</source>
        <translation>Зашифрованное соединение туннеля маскируется под обычный браузер. По умолчанию вариант выбирает сервер, здесь можно задать конкретный.</translation>
    </message>
    <message id="helpTlsFingerprintWhen">
        <source>Only if connections fail on your network and support suggests a specific fingerprint.</source>
        <translation>Только если в вашей сети не удаётся подключиться и поддержка советует конкретный отпечаток.</translation>
    </message>
    <message id="helpVpnModeBody">
        <source>In VPN mode all traffic of the system is routed through the tunnel. When it is off, only apps that use the local proxy go through it.</source>
        <translation>В режиме VPN весь трафик системы идёт через туннель. Если режим выключен, через туннель идут только приложения, использующие локальный прокси.</translation>
    </message>
    <message id="helpVpnModeWhen">
        <source>Keep it on unless you only want to route selected apps through a proxy.</source>
        <translation>Держите включённым, если только вы не хотите пускать через прокси лишь отдельные приложения.</translation>
    </message>
    <message id="helpWhenToEnable">
        <source>When to enable</source>
        <translation>Когда включать</translation>
    </message>
    <message id="localAuthContinue">
        <source>Continue anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message id="localAuthNoLockBody">
        <source>Anyone with this device could approve sign-ins. Set up a PIN in Settings → Security to require local auth before approving.</source>
        <translation>Любой, у кого есть доступ к этому устройству, сможет подтверждать входы. Задайте PIN-код в разделе «Настройки → Безопасность», чтобы перед подтверждением требовалась проверка.</translation>
    </message>
    <message id="localAuthNoLockTitle">
        <source>App lock isn't enabled</source>
        <translation>Блокировка приложения не включена</translation>
    </message>
    <message id="lockAppLock">
        <source>App lock</source>
        <translation>Блокировка приложения</translation>
    </message>
    <message id="lockAppLockDesc">
        <source>Require a PIN to open the app</source>
        <translation>Запрашивать PIN-код при открытии приложения</translation>
    </message>
    <message id="lockAppLockOn">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="lockBiometric">
        <source>Biometric unlock</source>
        <translation>Разблокировка по биометрии</translation>
    </message>
    <message id="lockBiometricDesc">
        <source>Use Touch ID / Face ID instead of typing the PIN</source>
        <translation>Использовать Touch ID / Face ID вместо ввода PIN-кода</translation>
    </message>
    <message id="lockBiometricUnavailable">
        <source>Not available on this device</source>
        <translation>Недоступно на этом устройстве</translation>
    </message>
    <message id="lockChangePin">
        <source>Change PIN</source>
        <translation>Сменить PIN-код</translation>
    </message>
    <message id="lockChangePinDesc">
        <source>Set a new 4–6 digit PIN</source>
        <translation>Задать новый PIN-код из 4–6 цифр</translation>
    </message>
    <message id="lockDisableBody">
        <source>Anyone with access to your device will be able to open the app.</source>
        <translation>Любой, у кого есть доступ к вашему устройству, сможет открыть приложение.</translation>
    </message>
    <message id="lockDisableConfirm">
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message id="lockDisableTitle">
        <source>Disable app lock?</source>
        <translation>Отключить блокировку приложения?</translation>
    </message>
    <message id="lockEnterPin">
        <source>Enter PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message id="lockForgotPin">
        <source>Forgot PIN?</source>
        <translation>Забыли PIN-код?</translation>
    </message>
    <message id="lockForgotPinBody">
        <source>This will sign you out and remove the PIN. You'll have to log back in to use the tunnel.</source>
        <translation>Вы выйдете из аккаунта, а PIN-код будет удалён. Чтобы снова пользоваться туннелем, придётся войти заново.</translation>
    </message>
    <message id="lockForgotPinConfirm">
        <source>Sign out and reset</source>
        <translation>Выйти и сбросить</translation>
    </message>
    <message id="lockForgotPinTitle">
        <source>Reset app lock?</source>
        <translation>Сбросить блокировку приложения?</translation>
    </message>
    <message id="lockNoRecoveryWarning">
        <source>If you forget the PIN you'll need to sign out and back in — there's no remote recovery.</source>
        <translation>Если вы забудете PIN-код, придётся выйти из аккаунта и войти снова — удалённого восстановления нет.</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Заблокировать сейчас</translation>
    </message>
    <message id="lockNowDesc">
        <source>Require PIN to reopen</source>
        <translation>Для повторного открытия потребуется PIN-код</translation>
    </message>
    <message id="lockPinChanged">
        <source>PIN updated</source>
        <translation>PIN-код изменён</translation>
    </message>
    <message id="lockPinBackspace">
        <source>Delete digit</source>
        <translation>Удалить цифру</translation>
    </message>
    <message id="lockPinConfirmHint">
        <source>Type your PIN again to confirm.</source>
        <translation>Введите PIN-код ещё раз для подтверждения.</translation>
    </message>
    <message id="lockPinConfirmMismatch">
        <source>PINs don't match. Try again.</source>
        <translation>PIN-коды не совпадают. Попробуйте ещё раз.</translation>
    </message>
    <message id="lockPinConfirmTitle">
        <source>Confirm PIN</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message id="lockPinFormatError">
        <source>PIN must be 4–6 digits.</source>
        <translation>PIN-код должен состоять из 4–6 цифр.</translation>
    </message>
    <message id="lockPinSetHint">
        <source>4 to 6 digits.</source>
        <translation>От 4 до 6 цифр.</translation>
    </message>
    <message id="lockPinSetNext">
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message id="lockPinSetSuccess">
        <source>App lock enabled</source>
        <translation>Блокировка приложения включена</translation>
    </message>
    <message id="lockPinSetTitle">
        <source>Set a PIN</source>
        <translation>Задайте PIN-код</translation>
    </message>
    <message id="lockPolicy">
        <source>Lock when</source>
        <translation>Когда блокировать</translation>
    </message>
    <message id="lockPolicy15m">
        <source>After 15 minutes</source>
        <translation>Через 15 минут</translation>
    </message>
    <message id="lockPolicy1m">
        <source>After 1 minute</source>
        <translation>Через 1 минуту</translation>
    </message>
    <message id="lockPolicy5m">
        <source>After 5 minutes</source>
        <translation>Через 5 минут</translation>
    </message>
    <message id="lockPolicyImmediate">
        <source>Immediately on background</source>
        <translation>Сразу при сворачивании</translation>
    </message>
    <message id="lockPolicyStartup">
        <source>Only on app launch</source>
        <translation>Только при запуске приложения</translation>
    </message>
    <message id="lockUnlockReason">
        <source>Unlock Korvex</source>
        <translation>Разблокировать Korvex</translation>
    </message>
    <message id="lockWrongPin">
        <source>Wrong PIN</source>
        <translation>Неверный PIN-код</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message id="logsClearSuccess">
        <source>Logs cleared</source>
        <translation>Журнал очищен</translation>
    </message>
    <message id="logsCopySuccess">
        <source>Logs copied to clipboard</source>
        <translation>Журнал скопирован в буфер обмена</translation>
    </message>
    <message id="logsDesc">
        <source>View tunnel log file</source>
        <translation>Просмотр журнала туннеля</translation>
    </message>
    <message id="logsNotFound">
        <source>No log file found at:</source>
        <translation>Файл журнала не найден по пути:</translation>
    </message>
    <message id="logsReadError">
        <source>Error reading logs: %1</source>
        <translation>Ошибка чтения журнала: %1</translation>
    </message>
    <message id="logsClear">
        <source>Clear logs</source>
        <translation>Очистить журнал</translation>
    </message>
    <message id="logsRefresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="ticketsRefresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="deviceCountLabel" numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n устройство</numerusform>
            <numerusform>%n устройства</numerusform>
            <numerusform>%n устройств</numerusform>
        </translation>
    </message>
    <message id="deviceNone">
        <source>No devices yet — start the tunnel to register this one here.</source>
        <translation>Устройств пока нет — запустите туннель, чтобы это устройство появилось здесь.</translation>
    </message>
    <message id="deviceRevokeBody">
        <source>The record for %1 will be removed; the next connection will re-register it.</source>
        <translation>Запись об устройстве «%1» будет удалена; при следующем подключении оно зарегистрируется снова.</translation>
    </message>
    <message id="deviceRevokeConfirm">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="deviceRevokeFailed">
        <source>Couldn't remove device</source>
        <translation>Не удалось удалить устройство</translation>
    </message>
    <message id="deviceRevokeSuccess">
        <source>Device removed</source>
        <translation>Устройство удалено</translation>
    </message>
    <message id="deviceRevokeTitle">
        <source>Remove this device?</source>
        <translation>Удалить это устройство?</translation>
    </message>
    <message id="deviceUnknown">
        <source>Unnamed device</source>
        <translation>Устройство без имени</translation>
    </message>
    <message id="myDevices">
        <source>My devices</source>
        <translation>Мои устройства</translation>
    </message>
    <message id="myDevicesDesc">
        <source>Devices that have connected through the tunnel</source>
        <translation>Устройства, которые подключались через туннель</translation>
    </message>
    <message id="mySessions">
        <source>Active sessions</source>
        <translation>Активные сеансы</translation>
    </message>
    <message id="mySessionsDesc">
        <source>See and end sign-ins to your account</source>
        <translation>Просмотр и завершение входов в аккаунт</translation>
    </message>
    <message id="sessionAddByQr">
        <source>Add session by scanning QR</source>
        <translation>Добавить сеанс по QR-коду</translation>
    </message>
    <message id="sessionNone">
        <source>No active sessions yet — sign in on another device to see it here.</source>
        <translation>Активных сеансов пока нет — войдите на другом устройстве, и он появится здесь.</translation>
    </message>
    <message id="sessionRevokeBody">
        <source>%1 will be ended the next time it tries to refresh.</source>
        <translation>Сеанс «%1» будет завершён при следующей попытке обновления.</translation>
    </message>
    <message id="sessionRevokeConfirm">
        <source>End</source>
        <translation>Завершить</translation>
    </message>
    <message id="sessionRevokeFailed">
        <source>Couldn't end session</source>
        <translation>Не удалось завершить сеанс</translation>
    </message>
    <message id="sessionRevokeSuccess">
        <source>Session ended</source>
        <translation>Сеанс завершён</translation>
    </message>
    <message id="sessionRevokeTitle">
        <source>End this session?</source>
        <translation>Завершить этот сеанс?</translation>
    </message>
    <message id="sessionUnknown">
        <source>Unknown session</source>
        <translation>Неизвестный сеанс</translation>
    </message>
    <message id="manageSubscription">
        <source>Manage subscription</source>
        <translation>Управление подпиской</translation>
    </message>
    <message id="manageSubscriptionDesc">
        <source>Renew, change plan or view billing on the web</source>
        <translation>Продление, смена тарифа и платежи — на сайте</translation>
    </message>
    <message id="promoAlreadyUsed">
        <source>You've already redeemed this code.</source>
        <translation>Вы уже активировали этот код.</translation>
    </message>
    <message id="promoApply">
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message id="promoCode">
        <source>Promo code</source>
        <translation>Промокод</translation>
    </message>
    <message id="promoCodeHint">
        <source>Enter your code</source>
        <translation>Введите код</translation>
    </message>
    <message id="promoErrorGeneric">
        <source>Couldn't apply code, try again.</source>
        <translation>Не удалось применить код, попробуйте ещё раз.</translation>
    </message>
    <message id="promoInvalid">
        <source>This code can't be applied directly — use it at checkout.</source>
        <translation>Этот код нельзя применить здесь — используйте его при оформлении оплаты.</translation>
    </message>
    <message id="promoNotFound">
        <source>Code not found.</source>
        <translation>Код не найден.</translation>
    </message>
    <message id="promoSuccessDays" numerus="yes">
        <source>Promo applied — %n day(s) added.</source>
        <translation>
            <numerusform>Промокод применён — добавлен %n день.</numerusform>
            <numerusform>Промокод применён — добавлено %n дня.</numerusform>
            <numerusform>Промокод применён — добавлено %n дней.</numerusform>
        </translation>
    </message>
    <message id="promoSuccessGeneric">
        <source>Promo applied.</source>
        <translation>Промокод применён.</translation>
    </message>
    <message id="promoUnavailable">
        <source>This code is no longer available.</source>
        <translation>Этот код больше не действует.</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Подписка</translation>
    </message>
    <message id="subscriptionAutoRenewOff">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="subscriptionAutoRenewOn">
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message id="subscriptionCycle">
        <source>Billing cycle</source>
        <translation>Период оплаты</translation>
    </message>
    <message id="subscriptionExpiresAt">
        <source>Renews on</source>
        <translation>Продление</translation>
    </message>
    <message id="subscriptionExpiringWarning" numerus="yes">
        <source>Your subscription ends in %n day(s). Renew on the website to avoid downtime.</source>
        <translation>
            <numerusform>Подписка закончится через %n день. Продлите её на сайте, чтобы не остаться без защиты.</numerusform>
            <numerusform>Подписка закончится через %n дня. Продлите её на сайте, чтобы не остаться без защиты.</numerusform>
            <numerusform>Подписка закончится через %n дней. Продлите её на сайте, чтобы не остаться без защиты.</numerusform>
        </translation>
    </message>
    <message id="subscriptionFree">
        <source>Free plan</source>
        <translation>Бесплатный тариф</translation>
    </message>
    <message id="subscriptionFreeBody">
        <source>Upgrade to remove the data cap, unlock more locations and add devices.</source>
        <translation>Перейдите на платный тариф, чтобы снять ограничение трафика, открыть больше локаций и добавить устройства.</translation>
    </message>
    <message id="subscriptionHistory">
        <source>Payment history</source>
        <translation>История платежей</translation>
    </message>
    <message id="subscriptionHistoryEmpty">
        <source>No payments yet.</source>
        <translation>Платежей пока нет.</translation>
    </message>
    <message id="subscriptionMonths">
        <source>month(s)</source>
        <translation>мес.</translation>
    </message>
    <message id="subscriptionRenewal">
        <source>Auto-renew</source>
        <translation>Автопродление</translation>
    </message>
    <message id="subscriptionStatusActive">
        <source>ACTIVE</source>
        <translation>АКТИВНА</translation>
    </message>
    <message id="subscriptionStatusCancelled">
        <source>CANCELLED</source>
        <translation>ОТМЕНЕНА</translation>
    </message>
    <message id="subscriptionStatusExpired">
        <source>EXPIRED</source>
        <translation>ИСТЕКЛА</translation>
    </message>
    <message id="subscriptionStatusPastDue">
        <source>PAST DUE</source>
        <translation>ПРОСРОЧЕНА</translation>
    </message>
    <message id="subscriptionStatusTrial">
        <source>TRIAL</source>
        <translation>ПРОБНЫЙ ПЕРИОД</translation>
    </message>
    <message id="subscriptionUpgrade">
        <source>View plans on the website</source>
        <translation>Посмотреть тарифы на сайте</translation>
    </message>
    <message id="referralAnon">
        <source>Anonymous user</source>
        <translation>Анонимный пользователь</translation>
    </message>
    <message id="referralCopied">
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="referralCopyLink">
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message id="referralEmpty">
        <source>No invitees yet. Share your link to start earning.</source>
        <translation>Приглашённых пока нет. Поделитесь ссылкой, чтобы начать получать бонусы.</translation>
    </message>
    <message id="referralHowItWorks">
        <source>Friends who sign up via your link get a discount, and you earn subscription days when they stay.</source>
        <translation>Друзья, зарегистрировавшиеся по вашей ссылке, получают скидку, а вы — дни подписки, если они останутся с нами.</translation>
    </message>
    <message id="referralInvitedHeader">
        <source>Invited friends</source>
        <translation>Приглашённые друзья</translation>
    </message>
    <message id="referralLoadError">
        <source>Failed to load referral data</source>
        <translation>Не удалось загрузить данные о приглашениях</translation>
    </message>
    <message id="referralRetry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="referralRewardDays" numerus="yes">
        <source>+%n days</source>
        <translation>
            <numerusform>+%n день</numerusform>
            <numerusform>+%n дня</numerusform>
            <numerusform>+%n дней</numerusform>
        </translation>
    </message>
    <message id="referralRewardPending">
        <source>Pending</source>
        <translation>Ожидает</translation>
    </message>
    <message id="referralStatsGranted">
        <source>Granted</source>
        <translation>Начислено</translation>
    </message>
    <message id="referralStatsInvited">
        <source>Invited</source>
        <translation>Приглашено</translation>
    </message>
    <message id="referralStatsPending">
        <source>Pending</source>
        <translation>Ожидает</translation>
    </message>
    <message id="referralStatsTileSubtitle">
        <source>Invited friends and rewards</source>
        <translation>Приглашённые друзья и бонусы</translation>
    </message>
    <message id="referralStatsTitle">
        <source>Invite stats</source>
        <translation>Статистика приглашений</translation>
    </message>
    <message id="referralStatsTooltip">
        <source>My invite stats</source>
        <translation>Моя статистика приглашений</translation>
    </message>
    <message id="referralTileSubtitle">
        <source>Share your link, earn subscription days</source>
        <translation>Делитесь ссылкой и получайте дни подписки</translation>
    </message>
    <message id="referralTitle">
        <source>Invite a friend</source>
        <translation>Пригласить друга</translation>
    </message>
    <message id="statsByNodeTitle">
        <source>By server</source>
        <translation>По серверам</translation>
    </message>
    <message id="statsNoData">
        <source>No data yet — connect to a server and check back later.</source>
        <translation>Данных пока нет — подключитесь к серверу и загляните сюда позже.</translation>
    </message>
    <message id="statsPeriod1d">
        <source>1d</source>
        <translation>1 день</translation>
    </message>
    <message id="statsPeriod30d">
        <source>30d</source>
        <translation>30 дней</translation>
    </message>
    <message id="statsPeriod7d">
        <source>7d</source>
        <translation>7 дней</translation>
    </message>
    <message id="statsPeriod90d">
        <source>90d</source>
        <translation>90 дней</translation>
    </message>
    <message id="statsRemaining">
        <source>%1 remaining</source>
        <translation>осталось %1</translation>
    </message>
    <message id="statsSparklineTitle">
        <source>Daily traffic</source>
        <translation>Трафик по дням</translation>
    </message>
    <message id="statsTileDesc">
        <source>Traffic over time and per server</source>
        <translation>Трафик по времени и по серверам</translation>
    </message>
    <message id="statsTitle">
        <source>Usage</source>
        <translation>Статистика</translation>
    </message>
    <message id="statsUnlimited">
        <source>UNLIMITED</source>
        <translation>БЕЗЛИМИТ</translation>
    </message>
    <message id="statsUsageTitle">
        <source>Plan usage</source>
        <translation>Использование тарифа</translation>
    </message>
    <message id="statsUsedInPeriod">
        <source>in the last %1</source>
        <translation>за %1</translation>
    </message>
    <message id="statsUsedOf">
        <source>of %1</source>
        <translation>из %1</translation>
    </message>
    <message id="syncedJustNow">
        <source>Synced just now</source>
        <translation>Синхронизировано только что</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ошибка синхронизации</translation>
    </message>
    <message id="syncing">
        <source>Syncing…</source>
        <translation>Синхронизация…</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Синхронизировать</translation>
    </message>
    <message id="passphraseBothCopied">
        <source>Account number and passphrase copied</source>
        <translation>Номер аккаунта и парольная фраза скопированы</translation>
    </message>
    <message id="passphraseCopyBoth">
        <source>Copy both</source>
        <translation>Копировать оба</translation>
    </message>
    <message id="passphraseDownload">
        <source>Save as file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message id="passphraseFileBody">
        <source>Korvex — anonymous account

Account number: %1
Passphrase: %2

Keep this file safe. There is no recovery if you lose either value. Sign in via 'Sign in by passphrase' on the login screen.</source>
        <translation>Korvex — анонимный аккаунт

Номер аккаунта: %1
Парольная фраза: %2

Храните этот файл в надёжном месте. Если вы потеряете номер или фразу, восстановить доступ будет невозможно. Войти можно через «Вход по парольной фразе» на экране входа.</translation>
    </message>
    <message id="passphraseFileSaved">
        <source>Saved to %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message id="passphraseFileSaveFailed">
        <source>Could not save file: %1</source>
        <translation>Не удалось сохранить файл: %1</translation>
    </message>
    <message id="qrApproveLoginBody">
        <source>A device wants to sign in to your account. Approve only if you started this — anyone else's QR could grant them access.</source>
        <translation>Какое-то устройство хочет войти в ваш аккаунт. Подтверждайте, только если вход начали вы: чужой QR-код может дать постороннему доступ.</translation>
    </message>
    <message id="qrApproveLoginConfirm">
        <source>Approve</source>
        <translation>Подтвердить</translation>
    </message>
    <message id="qrApproveLoginTitle">
        <source>Approve sign-in?</source>
        <translation>Подтвердить вход?</translation>
    </message>
    <message id="qrApproveNeedLogin">
        <source>Sign in on this device first to approve a QR sign-in</source>
        <translation>Чтобы подтвердить вход по QR-коду, сначала войдите на этом устройстве</translation>
    </message>
    <message id="qrApproveNonceHint">
        <source>If you didn't ask another device to sign in just now, cancel.</source>
        <translation>Если вы только что не пытались войти на другом устройстве, нажмите «Отмена».</translation>
    </message>
    <message id="qrApproveSuccess">
        <source>Sign-in approved</source>
        <translation>Вход подтверждён</translation>
    </message>
    <message id="qrLoginCountdown" numerus="yes">
        <source>Expires in %ns</source>
        <translation>
            <numerusform>Истекает через %n с</numerusform>
            <numerusform>Истекает через %n с</numerusform>
            <numerusform>Истекает через %n с</numerusform>
        </translation>
    </message>
    <message id="qrLoginErrorBody">
        <source>Check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и попробуйте ещё раз.</translation>
    </message>
    <message id="qrLoginErrorTitle">
        <source>Couldn't start QR sign-in</source>
        <translation>Не удалось начать вход по QR-коду</translation>
    </message>
    <message id="qrLoginExpiredBody">
        <source>The code timed out. Generate a fresh one and scan it from your other device.</source>
        <translation>Срок действия кода истёк. Создайте новый и отсканируйте его на другом устройстве.</translation>
    </message>
    <message id="qrLoginExpiredTitle">
        <source>QR code expired</source>
        <translation>Срок действия QR-кода истёк</translation>
    </message>
    <message id="qrLoginExplain">
        <source>On a phone where you're already signed in, scan this code to sign this device in.</source>
        <translation>Отсканируйте этот код на телефоне, где вы уже вошли в аккаунт, чтобы войти на этом устройстве.</translation>
    </message>
    <message id="qrLoginRefresh">
        <source>New QR code</source>
        <translation>Новый QR-код</translation>
    </message>
    <message id="qrLoginRejectedBody">
        <source>This QR code was issued to a different device. Generate a new one here and try again.</source>
        <translation>Этот QR-код выдан другому устройству. Создайте здесь новый и попробуйте снова.</translation>
    </message>
    <message id="qrLoginRejectedTitle">
        <source>Sign-in rejected</source>
        <translation>Вход отклонён</translation>
    </message>
    <message id="qrLoginTitle">
        <source>Sign in via QR</source>
        <translation>Вход по QR-коду</translation>
    </message>
    <message id="qrLoginUnsupportedBack">
        <source>Back to sign-in</source>
        <translation>Вернуться ко входу</translation>
    </message>
    <message id="qrLoginUnsupportedBody">
        <source>This server doesn't have QR sign-in enabled. Use email and password instead.</source>
        <translation>На этом сервере вход по QR-коду не включён. Войдите по почте и паролю.</translation>
    </message>
    <message id="qrLoginUnsupportedTitle">
        <source>QR sign-in not available</source>
        <translation>Вход по QR-коду недоступен</translation>
    </message>
    <message id="qrLoginWaitingHint">
        <source>Waiting for approval…</source>
        <translation>Ожидание подтверждения…</translation>
    </message>
    <message id="speedTest">
        <source>Speed test</source>
        <translation>Тест скорости</translation>
    </message>
    <message id="speedTestClearHistory">
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message id="speedTestDesc">
        <source>Measure throughput through the active tunnel</source>
        <translation>Измерить скорость через активный туннель</translation>
    </message>
    <message id="speedTestDone">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="speedTestDownload">
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message id="speedTestError">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="speedTestHistory">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="speedTestIdle">
        <source>Ready</source>
        <translation>Готов к тесту</translation>
    </message>
    <message id="speedTestJitter">
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message id="speedTestLatency">
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message id="speedTestLeaderboard">
        <source>Leaderboard</source>
        <translation>Рейтинг серверов</translation>
    </message>
    <message id="speedTestMs">
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message id="speedTestNoHistory">
        <source>No tests yet — run one above to see it here.</source>
        <translation>Тестов пока нет — запустите тест выше, и он появится здесь.</translation>
    </message>
    <message id="speedTestNoServer">
        <source>No server selected</source>
        <translation>Сервер не выбран</translation>
    </message>
    <message id="speedTestNotConnected">
        <source>Connect to a server to run a speed test</source>
        <translation>Подключитесь к серверу, чтобы запустить тест скорости</translation>
    </message>
    <message id="speedTestPhaseDownload">
        <source>Measuring download…</source>
        <translation>Измеряем скорость загрузки…</translation>
    </message>
    <message id="speedTestPhaseLatency">
        <source>Measuring latency…</source>
        <translation>Измеряем задержку…</translation>
    </message>
    <message id="speedTestPhaseUpload">
        <source>Measuring upload…</source>
        <translation>Измеряем скорость отдачи…</translation>
    </message>
    <message id="speedTestRun">
        <source>Run</source>
        <translation>Тест</translation>
    </message>
    <message id="speedTestRunAll">
        <source>All servers</source>
        <translation>Все серверы</translation>
    </message>
    <message id="speedTestStart">
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message id="speedTestStop">
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message id="speedTestUnit">
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message id="speedTestUpload">
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message id="myTickets">
        <source>My tickets</source>
        <translation>Мои обращения</translation>
    </message>
    <message id="myTicketsDesc">
        <source>View your support requests and replies</source>
        <translation>Ваши обращения в поддержку и ответы на них</translation>
    </message>
    <message id="supportAnonymous">
        <source>Submit anonymously</source>
        <translation>Отправить анонимно</translation>
    </message>
    <message id="supportAnonymousDesc">
        <source>Your account ID is not attached to this ticket. Note: support won't be able to reply to an anonymous ticket</source>
        <translation>К обращению не будет привязан ID вашего аккаунта. Учтите: поддержка не сможет ответить на анонимное обращение</translation>
    </message>
    <message id="supportAttachLogs">
        <source>Attach recent logs</source>
        <translation>Приложить недавний журнал</translation>
    </message>
    <message id="supportAttachLogsDescDesktop">
        <source>Last ~500 lines from korvex.log are appended to the ticket. These are app diagnostics only — not your browsing or network traffic — and are safe to share</source>
        <translation>К обращению будут добавлены последние ~500 строк из korvex.log. Это только диагностика приложения — не история браузера и не ваш сетевой трафик, — делиться ею безопасно</translation>
    </message>
    <message id="supportDesc">
        <source>Get help, send logs to the support team</source>
        <translation>Помощь и отправка журнала в службу поддержки</translation>
    </message>
    <message id="supportDescriptionHint">
        <source>What were you doing? What did you expect to happen?</source>
        <translation>Что вы делали? Что должно было произойти?</translation>
    </message>
    <message id="supportDescriptionLabel">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="supportDescriptionTooShort">
        <source>Please describe the issue in at least a few words</source>
        <translation>Опишите проблему хотя бы в нескольких словах</translation>
    </message>
    <message id="supportFailure">
        <source>Couldn't submit the ticket. Please try again later.</source>
        <translation>Не удалось отправить обращение. Попробуйте позже.</translation>
    </message>
    <message id="supportFormDesc">
        <source>Describe what went wrong. The team replies on the email tied to your account.</source>
        <translation>Опишите, что пошло не так. Команда ответит на почту, привязанную к аккаунту.</translation>
    </message>
    <message id="supportFormTitle">
        <source>Contact support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message id="supportSubmit">
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message id="supportSubmitting">
        <source>Submitting…</source>
        <translation>Отправка…</translation>
    </message>
    <message id="supportSuccessBody">
        <source>Your ticket has been created. Replies arrive in your account email.</source>
        <translation>Обращение создано. Ответы придут на почту вашего аккаунта.</translation>
    </message>
    <message id="supportSuccessBodyWithNumber">
        <source>Ticket #%1 created. Replies arrive in your account email.</source>
        <translation>Обращение №%1 создано. Ответы придут на почту вашего аккаунта.</translation>
    </message>
    <message id="supportSuccessTitle">
        <source>Ticket received</source>
        <translation>Обращение принято</translation>
    </message>
    <message id="supportTitle">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="supportTypeBilling">
        <source>Billing / subscription</source>
        <translation>Оплата и подписка</translation>
    </message>
    <message id="supportTypeConnection">
        <source>Connection issue</source>
        <translation>Проблема с подключением</translation>
    </message>
    <message id="supportTypeLabel">
        <source>Problem type</source>
        <translation>Тип проблемы</translation>
    </message>
    <message id="supportTypeOther">
        <source>Something else</source>
        <translation>Другое</translation>
    </message>
    <message id="ticketAuthorSupport">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="ticketAuthorSystem">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="ticketAuthorYou">
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message id="ticketClosedNotice">
        <source>This ticket is closed. Open a new one to continue.</source>
        <translation>Это обращение закрыто. Чтобы продолжить, создайте новое.</translation>
    </message>
    <message id="ticketReplyHint">
        <source>Write a reply…</source>
        <translation>Напишите ответ…</translation>
    </message>
    <message id="ticketsEmpty">
        <source>You haven't opened any tickets yet</source>
        <translation>У вас пока нет обращений</translation>
    </message>
    <message id="ticketSend">
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message id="ticketSendFailed">
        <source>Couldn't send your reply. Please try again.</source>
        <translation>Не удалось отправить ответ. Попробуйте ещё раз.</translation>
    </message>
    <message id="ticketSending">
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message id="ticketsListError">
        <source>Couldn't load your tickets. Pull to retry.</source>
        <translation>Не удалось загрузить обращения. Потяните вниз, чтобы повторить.</translation>
    </message>
    <message id="ticketStatusClosed">
        <source>Closed</source>
        <translation>Закрыто</translation>
    </message>
    <message id="ticketStatusOpen">
        <source>Open</source>
        <translation>Открыто</translation>
    </message>
    <message id="ticketStatusPending">
        <source>In progress</source>
        <translation>В работе</translation>
    </message>
    <message id="ticketStatusResolved">
        <source>Resolved</source>
        <translation>Решено</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Version %1 available</source>
        <translation>Доступна версия %1</translation>
    </message>
    <message id="updateBannerSubtitle">
        <source>Tap to download the update</source>
        <translation>Нажмите, чтобы скачать обновление</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Couldn't check for updates</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message id="updateCheckTitle">
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message id="updateUpToDate">
        <source>You're on the latest version</source>
        <translation>У вас последняя версия</translation>
    </message>
    <message id="setupAssistantCardTitle">
        <source>Setup Assistant</source>
        <translation>Мастер настройки</translation>
    </message>
    <message id="wizardAutoConnectBody">
        <source>If on, Korvex reconnects to your last-used server as soon as you launch the app.</source>
        <translation>Если включено, Korvex подключается к последнему использованному серверу сразу после запуска приложения.</translation>
    </message>
    <message id="wizardAutoConnectNo">
        <source>No — I'll click Connect myself</source>
        <translation>Нет — я сам нажму «Подключить»</translation>
    </message>
    <message id="wizardAutoConnectTitle">
        <source>Connect automatically when Korvex opens?</source>
        <translation>Подключаться автоматически при открытии Korvex?</translation>
    </message>
    <message id="wizardAutoConnectYes">
        <source>Yes — connect on launch</source>
        <translation>Да — подключаться при запуске</translation>
    </message>
    <message id="wizardAutostartBody">
        <source>Korvex will run in the background and reconnect to your last server without you having to open it.</source>
        <translation>Korvex будет работать в фоне и восстанавливать подключение к последнему серверу, даже если вы не открываете приложение.</translation>
    </message>
    <message id="wizardAutostartNo">
        <source>No — I'll launch it manually</source>
        <translation>Нет — буду запускать вручную</translation>
    </message>
    <message id="wizardAutostartTitle">
        <source>Launch Korvex when your computer starts?</source>
        <translation>Запускать Korvex при включении компьютера?</translation>
    </message>
    <message id="wizardAutostartYes">
        <source>Yes — launch at startup</source>
        <translation>Да — запускать при старте системы</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="wizardBack">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="wizardDnsAdguard">
        <source>AdGuard — blocks ads and trackers</source>
        <translation>AdGuard — блокирует рекламу и трекеры</translation>
    </message>
    <message id="wizardDnsBody">
        <source>DNS turns names into IP addresses. Different providers have different privacy and blocking behaviour. You can change this any time.</source>
        <translation>DNS превращает имена сайтов в IP-адреса. У разных провайдеров разная приватность и фильтрация. Выбор можно изменить в любой момент.</translation>
    </message>
    <message id="wizardDnsCloudflare">
        <source>Cloudflare — fast, no logs</source>
        <translation>Cloudflare — быстро и без логов</translation>
    </message>
    <message id="wizardDnsGoogle">
        <source>Google — maximum compatibility</source>
        <translation>Google — максимальная совместимость</translation>
    </message>
    <message id="wizardDnsQuad9">
        <source>Quad9 — blocks malware and phishing</source>
        <translation>Quad9 — блокирует вредоносные и фишинговые сайты</translation>
    </message>
    <message id="wizardDnsTitle">
        <source>Pick a DNS provider</source>
        <translation>Выберите DNS-провайдера</translation>
    </message>
    <message id="wizardDoneBody">
        <source>Your settings are saved. You can re-run this assistant any time from the main screen.</source>
        <translation>Настройки сохранены. Мастер можно запустить снова в любой момент с главного экрана.</translation>
    </message>
    <message id="wizardDoneTitle">
        <source>All set</source>
        <translation>Всё готово</translation>
    </message>
    <message id="wizardFinish">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="wizardNext">
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message id="wizardRegionBody">
        <source>We'll pick the safest defaults for your environment. You can always change them later in Settings.</source>
        <translation>Мы подберём самые безопасные настройки для ваших условий. Их всегда можно изменить в настройках.</translation>
    </message>
    <message id="wizardRegionRestrictive">
        <source>Russia, Iran, China or another restrictive region</source>
        <translation>Россия, Иран, Китай или другой регион с ограничениями</translation>
    </message>
    <message id="wizardRegionRestrictiveHint">
        <source>Enables System Kill Switch and disables IPv6 for extra leak protection.</source>
        <translation>Включает системный Kill Switch и отключает IPv6 для дополнительной защиты от утечек.</translation>
    </message>
    <message id="wizardRegionStandard">
        <source>Anywhere else</source>
        <translation>Где-то ещё</translation>
    </message>
    <message id="wizardRegionStandardHint">
        <source>Uses balanced defaults.</source>
        <translation>Сбалансированные настройки по умолчанию.</translation>
    </message>
    <message id="wizardRegionTitle">
        <source>Where will you use this VPN?</source>
        <translation>Где вы будете пользоваться VPN?</translation>
    </message>
    <message id="wizardSkip">
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message id="wizardStep">
        <source>Step %1 of 5</source>
        <translation>Шаг %1 из 5</translation>
    </message>
    <message id="wizardTitle">
        <source>Setup Assistant</source>
        <translation>Мастер настройки</translation>
    </message>
    <message id="wizardWifiBody">
        <source>Public networks can intercept traffic. Kill Switch blocks app traffic the moment the tunnel drops so nothing leaks while it reconnects.</source>
        <translation>В общественных сетях трафик могут перехватить. Kill Switch блокирует трафик приложений в тот же миг, когда туннель обрывается, и пока он переподключается, ничего не утекает.</translation>
    </message>
    <message id="wizardWifiNo">
        <source>No — leave it off</source>
        <translation>Нет — оставить выключенным</translation>
    </message>
    <message id="wizardWifiTitle">
        <source>Do you often connect from public WiFi?</source>
        <translation>Вы часто подключаетесь к общественным Wi-Fi?</translation>
    </message>
    <message id="wizardWifiYes">
        <source>Yes — enable Kill Switch</source>
        <translation>Да — включить Kill Switch</translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n дн. назад</numerusform>
            <numerusform>%n дн. назад</numerusform>
            <numerusform>%n дн. назад</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%nh ago</source>
        <translation>
            <numerusform>%n ч назад</numerusform>
            <numerusform>%n ч назад</numerusform>
            <numerusform>%n ч назад</numerusform>
        </translation>
    </message>
    <message id="justNow">
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%nm ago</source>
        <translation>
            <numerusform>%n мин назад</numerusform>
            <numerusform>%n мин назад</numerusform>
            <numerusform>%n мин назад</numerusform>
        </translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message id="tabRoutes">
        <source>Routes</source>
        <translation>Маршруты</translation>
    </message>
    <message id="routesTitle">
        <source>Routes</source>
        <translation>Маршруты</translation>
    </message>
    <message id="routesLocations">
        <source>Locations</source>
        <translation>Локации</translation>
    </message>
    <message id="routesNetwork">
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message id="routesNetworkLead">
        <source>Tunnel DNS resolver and IPv6.</source>
        <translation>DNS-резолвер и IPv6 для туннеля.</translation>
    </message>
    <message id="locationAuto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="locationChoose">
        <source>Choose location</source>
        <translation>Выбрать локацию</translation>
    </message>
    <message id="locationChange">
        <source>change ›</source>
        <translation>сменить ›</translation>
    </message>
    <message id="locationsAutoRecommended">
        <source>· recommended</source>
        <translation>· рекомендуется</translation>
    </message>
    <message id="locationsAutoSubtitle">
        <source>We pick the fastest node</source>
        <translation>Сами подберём быструю ноду</translation>
    </message>
    <message id="locationsHint">
        <source>Tap a country — we pick a fast server. Expand to choose one manually.</source>
        <translation>Тап по стране — подберём быстрый сервер сами. Разверни страну, чтобы выбрать сервер вручную.</translation>
    </message>
    <message id="locationsHintFree">
        <source>Tap a country — we pick a fast server. Expand to choose one manually (Pro).</source>
        <translation>Тап по стране — подберём быстрый сервер сами. Разверни страну, чтобы выбрать сервер вручную (нужен Pro).</translation>
    </message>
    <message id="locationsRefreshPings">
        <source>Refresh pings</source>
        <translation>Обновить пинги</translation>
    </message>
    <message id="locationsPinging">
        <source>Pinging…</source>
        <translation>Пингуем…</translation>
    </message>
    <message id="locationsLoadFailed">
        <source>Couldn’t load locations</source>
        <translation>Не удалось загрузить локации</translation>
    </message>
    <message id="locationsEmpty">
        <source>No locations yet</source>
        <translation>Список локаций пуст</translation>
    </message>
    <message id="locationsLaw">
        <source>law %1</source>
        <translation>юрисдикция %1</translation>
    </message>
    <message id="locationsAppliesOnConnect">
        <source>%1 — applies on connect</source>
        <translation>%1 — применится при подключении</translation>
    </message>
    <message id="pingFailed">
        <source>n/a</source>
        <translation>нет</translation>
    </message>
    <message id="selected">
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message id="expand">
        <source>Expand</source>
        <translation>Развернуть</translation>
    </message>
    <message id="collapse">
        <source>Collapse</source>
        <translation>Свернуть</translation>
    </message>
    <message id="trustExit">
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message id="trustCity">
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message id="trustProtocol">
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message id="trustAdaptive">
        <source>adaptive</source>
        <translation>адаптивный</translation>
    </message>
    <message id="trustPing">
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message id="trustPingMs">
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message id="trustServerLogs">
        <source>Server logs</source>
        <translation>Логи сервера</translation>
    </message>
    <message id="trustLogsKept">
        <source>kept</source>
        <translation>ведутся</translation>
    </message>
    <message id="trustNoLogs">
        <source>no logs</source>
        <translation>не ведём</translation>
    </message>
    <message id="powerButton">
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message id="accountIdHeader">
        <source>Account ID</source>
        <translation>ID аккаунта</translation>
    </message>
    <message id="accountIdSubtitle">
        <source>Quote this number when you contact support</source>
        <translation>Назовите этот номер при обращении в поддержку</translation>
    </message>
    <message id="accountNamed">
        <source>Account %1</source>
        <translation>Аккаунт %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Скопировать</translation>
    </message>
    <message id="copied">
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="loginEmail">
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="fieldInvalid">
        <source>invalid</source>
        <translation>неверно</translation>
    </message>
    <message id="fieldRequired">
        <source>required</source>
        <translation>обязательно</translation>
    </message>
    <message id="locationsNodeCount" numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n узел</numerusform>
            <numerusform>%n узла</numerusform>
            <numerusform>%n узлов</numerusform>
        </translation>
    </message>
    <message id="routesPolicies">
        <source>Policies</source>
        <translation>Политики</translation>
    </message>
    <message id="policiesIntroTitle">
        <source>Traffic rules.</source>
        <translation>Правила трафика.</translation>
    </message>
    <message id="policiesIntroBody">
        <source>What goes via VPN, direct, or blocked. Rest is auto.</source>
        <translation>Что через VPN, что напрямую, что блокируем. Остальное — авто.</translation>
    </message>
    <message id="policiesRules">
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message id="policiesAddRule">
        <source>+ rule</source>
        <translation>+ правило</translation>
    </message>
    <message id="policiesExpert">
        <source>Expert ›</source>
        <translation>Эксперт ›</translation>
    </message>
    <message id="policiesEmpty">
        <source>No rules yet. “+ rule” sends a domain straight past the VPN.</source>
        <translation>Правил нет. «+ правило» — отправить домен напрямую, мимо VPN.</translation>
    </message>
    <message id="policiesBypassesVpn">
        <source>bypasses VPN</source>
        <translation>мимо VPN</translation>
    </message>
    <message id="policiesViaVpn">
        <source>via VPN</source>
        <translation>через VPN</translation>
    </message>
    <message id="policiesDirect">
        <source>direct</source>
        <translation>напрямую</translation>
    </message>
    <message id="policiesBlock">
        <source>block</source>
        <translation>блок</translation>
    </message>
    <message id="policiesChipVpn">
        <source>VPN</source>
        <translation>через VPN</translation>
    </message>
    <message id="policiesDirectDomainTitle">
        <source>Direct domain</source>
        <translation>Домен напрямую</translation>
    </message>
    <message id="policiesEditDomainTitle">
        <source>Edit domain</source>
        <translation>Изменить домен</translation>
    </message>
    <message id="policiesDomainNote">
        <source>This domain goes straight past the VPN.</source>
        <translation>Этот домен пойдёт мимо VPN (напрямую).</translation>
    </message>
    <message id="policiesDomainField">
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message id="policiesEditDomain">
        <source>Edit %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message id="policiesRemoveDomain">
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message id="policiesReconnecting">
        <source>Reconnecting to apply…</source>
        <translation>Переподключаемся, чтобы применить…</translation>
    </message>
    <message id="routingRulesTitle">
        <source>Routing Rules</source>
        <translation>Правила маршрутизации</translation>
    </message>
    <message id="routingRulesDesc">
        <source>Policy categories and your own domain rules</source>
        <translation>Категории политики и ваши правила для доменов</translation>
    </message>
    <message id="routingRulesCategories">
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message id="routingRulesPersonal">
        <source>Personal</source>
        <translation>Персональные</translation>
    </message>
    <message id="routingRulesRefresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="routingRulesActive">
        <source>rules active</source>
        <translation>правил активно</translation>
    </message>
    <message id="routingRulesNoCategories">
        <source>No categories yet. Connect to the server to load the policy bundle.</source>
        <translation>Пока нет категорий. Подключитесь к серверу, чтобы загрузить политику.</translation>
    </message>
    <message id="routingRulesClearOverride">
        <source>Clear override</source>
        <translation>Сбросить переопределение</translation>
    </message>
    <message id="routingRulesToggleFailed">
        <source>Toggle failed: %1</source>
        <translation>Не удалось переключить: %1</translation>
    </message>
    <message id="routingRulesDomainHint">
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message id="routingRulesAction">
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message id="routingRulesAdd">
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message id="routingRulesDelete">
        <source>Delete %1</source>
        <translation>Удалить %1</translation>
    </message>
    <message id="routingRulesNoPersonal">
        <source>No personal rules. Add a domain above to set a manual bypass / tunnel / block override.</source>
        <translation>Нет персональных правил. Добавьте домен выше, чтобы задать bypass / tunnel / block вручную.</translation>
    </message>
    <message id="routingRulesNotStarted">
        <source>Tunnel is not running — connect to load the policy bundle.</source>
        <translation>Туннель не запущен — подключитесь, чтобы подгрузить политику.</translation>
    </message>
    <message id="routingRulesNoUrl">
        <source>This server has no policy URL configured.</source>
        <translation>Адрес политики не настроен для этого сервера.</translation>
    </message>
    <message id="routingRulesInactive">
        <source>Policy subscription is inactive.</source>
        <translation>Подписка на политику неактивна.</translation>
    </message>
    <message id="routingRulesDuplicate">
        <source>Domain already in the list</source>
        <translation>Этот домен уже в списке</translation>
    </message>
    <message id="routingRulesDomainRequired">
        <source>Enter a domain</source>
        <translation>Введите домен</translation>
    </message>
    <message id="routingRulesDomainInvalid">
        <source>Enter a domain name only, like example.com: no spaces, “https://”, port or path.</source>
        <translation>Введите только имя домена, например example.com: без пробелов, «https://», порта и пути.</translation>
    </message>
    <message id="routingRulesAddFailed">
        <source>Add failed: %1</source>
        <translation>Не удалось добавить: %1</translation>
    </message>
    <message id="routingRulesSaveFailed">
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message id="routingRulesRuleCount" numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n правило</numerusform>
            <numerusform>%n правила</numerusform>
            <numerusform>%n правил</numerusform>
        </translation>
    </message>
    <message id="loginOtherWays">
        <source>Other ways</source>
        <translation>Другие способы</translation>
    </message>
    <message id="loginMethodQr">
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message id="loginMethodPassphrase">
        <source>Passphrase</source>
        <translation>Фраза</translation>
    </message>
    <message id="passphraseLoginTitle">
        <source>Sign in by passphrase</source>
        <translation>Вход по фразе</translation>
    </message>
    <message id="passphraseLoginIntro">
        <source>Enter your account number and passphrase.</source>
        <translation>Введите номер аккаунта и парольную фразу.</translation>
    </message>
    <message id="passphraseAccountNumber">
        <source>Account number</source>
        <translation>Номер аккаунта</translation>
    </message>
    <message id="passphrasePhrase">
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message id="passphraseSignInButton">
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message id="passphraseErrInvalidCredentials">
        <source>Wrong number or passphrase</source>
        <translation>Неверный номер или фраза</translation>
    </message>
    <message id="passphraseErrServerMissing">
        <source>Server not configured</source>
        <translation>Сервер не настроен</translation>
    </message>
    <message id="passphraseErrNetwork">
        <source>No connection to the server</source>
        <translation>Нет связи с сервером</translation>
    </message>
    <message id="passphraseErrServer">
        <source>Server error, try again later</source>
        <translation>Ошибка сервера, попробуйте позже</translation>
    </message>
    <message id="passphraseErrLoginGeneric">
        <source>Could not sign in (%1)</source>
        <translation>Не удалось войти (%1)</translation>
    </message>
    <message id="passphraseErrSignupGeneric">
        <source>Could not create the account (%1)</source>
        <translation>Не удалось создать аккаунт (%1)</translation>
    </message>
    <message id="passphraseSignupTitle">
        <source>Anonymous account</source>
        <translation>Анонимный аккаунт</translation>
    </message>
    <message id="passphraseSignupHeading">
        <source>Create an anonymous account</source>
        <translation>Создать анонимный аккаунт</translation>
    </message>
    <message id="passphraseSignupIntro">
        <source>We will generate your account number and a five-word passphrase. No email, no phone, nothing tied to who you are.</source>
        <translation>Сгенерируем ваш номер аккаунта и парольную фразу из 5 слов. Никаких email, телефонов или связи с вашей личностью.</translation>
    </message>
    <message id="passphraseSignupWarning">
        <source>Lose the passphrase and you lose access. There is no recovery. You can attach an email later as a backup.</source>
        <translation>Если потеряете фразу — потеряете доступ. Восстановления нет. Email можно прикрепить позже как резервный канал.</translation>
    </message>
    <message id="passphraseGenerate">
        <source>Generate</source>
        <translation>Сгенерировать</translation>
    </message>
    <message id="passphraseSaveThese">
        <source>SAVE THESE DETAILS</source>
        <translation>СОХРАНИТЕ ЭТИ ДАННЫЕ</translation>
    </message>
    <message id="passphraseOnlyOnce">
        <source>This is the only time you will see them.</source>
        <translation>Это единственный раз, когда вы их видите.</translation>
    </message>
    <message id="passphraseSavedConfirm">
        <source>I have saved the number and passphrase in a safe place</source>
        <translation>Я сохранил номер и фразу в надёжном месте</translation>
    </message>
    <message id="passphraseContinue">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="authMethodsTitle">
        <source>Sign-in methods</source>
        <translation>Способы входа</translation>
    </message>
    <message id="authMethodsIntro">
        <source>An account can have several ways to sign in. At least one must always stay attached.</source>
        <translation>У каждого аккаунта может быть несколько способов входа. Хотя бы один должен быть привязан всегда.</translation>
    </message>
    <message id="authMethodsPassphrase">
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message id="authMethodsEmail">
        <source>Email + password</source>
        <translation>Email + пароль</translation>
    </message>
    <message id="authMethodsGoogleAttached">
        <source>Attached</source>
        <translation>Привязан</translation>
    </message>
    <message id="authMethodsGoogleHint">
        <source>Attach it from the Google sign-in screen</source>
        <translation>Привяжите через экран входа Google</translation>
    </message>
    <message id="authMethodsRemove">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="authMethodsAttach">
        <source>Attach</source>
        <translation>Привязать</translation>
    </message>
    <message id="authMethodsSaveTitle">
        <source>Save your passphrase</source>
        <translation>Сохраните фразу</translation>
    </message>
    <message id="authMethodsSaveBody">
        <source>This is the only time you will see it. Write it down somewhere safe.</source>
        <translation>Это единственный раз, когда вы её видите. Запишите в надёжное место.</translation>
    </message>
    <message id="authMethodsSaved">
        <source>I've saved it</source>
        <translation>Я сохранил</translation>
    </message>
    <message id="authMethodsRemovePassphraseTitle">
        <source>Remove the passphrase?</source>
        <translation>Удалить парольную фразу?</translation>
    </message>
    <message id="authMethodsRemovePassphraseBody">
        <source>Once it is removed, signing in with the passphrase stops working. Make sure at least one other way to sign in remains.</source>
        <translation>После удаления вход по фразе работать не будет. Убедитесь, что у вас остался хотя бы один способ входа.</translation>
    </message>
    <message id="authMethodsPassphraseRemoved">
        <source>Passphrase removed</source>
        <translation>Парольная фраза удалена</translation>
    </message>
    <message id="authMethodsEmailAttached">
        <source>Email attached. Check your inbox to confirm it.</source>
        <translation>Email привязан. Проверьте почту для подтверждения.</translation>
    </message>
    <message id="authMethodsRemoveEmailTitle">
        <source>Remove email and password?</source>
        <translation>Удалить email и пароль?</translation>
    </message>
    <message id="authMethodsRemoveEmailBody">
        <source>Recovery by email will stop working. Make sure at least one other way to sign in remains.</source>
        <translation>Восстановление по email перестанет работать. Убедитесь, что у вас остался хотя бы один способ входа.</translation>
    </message>
    <message id="authMethodsEmailRemoved">
        <source>Email removed</source>
        <translation>Email удалён</translation>
    </message>
    <message id="authMethodsErrLastMethod">
        <source>This is your only way to sign in — attach another one first</source>
        <translation>Это единственный способ входа — сначала привяжите другой</translation>
    </message>
    <message id="authMethodsErrEmailTaken">
        <source>This email is already attached to another account</source>
        <translation>Этот email уже привязан к другому аккаунту</translation>
    </message>
    <message id="authMethodsErrAuth">
        <source>Authorization error: %1</source>
        <translation>Ошибка авторизации: %1</translation>
    </message>
    <message id="authMethodsErrGeneric">
        <source>Could not complete (%1)</source>
        <translation>Не удалось выполнить (%1)</translation>
    </message>
    <message id="authMethodsAttachEmailTitle">
        <source>Attach email</source>
        <translation>Привязать email</translation>
    </message>
    <message id="authMethodsEmailLabel">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="authMethodsPasswordLabel">
        <source>Password</source>
        <translation>Пароль</translation>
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
        <translation>Управление способами входа</translation>
    </message>
    <message id="authMethodsSummary">
        <source>Attached: %1</source>
        <translation>Привязано: %1</translation>
    </message>
    <message id="authMethodsSummaryPassphrase">
        <source>passphrase</source>
        <translation>фраза</translation>
    </message>
    <message id="authMethodsSummaryEmail">
        <source>email</source>
        <translation>email</translation>
    </message>
    <message id="authMethodsSummaryNone">
        <source>No sign-in methods attached</source>
        <translation>Нет привязанных способов входа</translation>
    </message>
    <message id="authMethodsSummarySeparator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="scanQrNoCamera">
        <source>No camera found on this device. Paste a code or open a screenshot of it instead.</source>
        <translation>На этом устройстве нет камеры. Вставьте код из буфера обмена или откройте его снимок экрана.</translation>
    </message>
    <message id="scanQrPaste">
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message id="scanQrOpenImage">
        <source>Open image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message id="scanQrImageFilter">
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message id="scanQrNothingFound">
        <source>No matching QR code found</source>
        <translation>Подходящий QR-код не найден</translation>
    </message>
    <message id="scanQrUnreadableImage">
        <source>Couldn't open that image</source>
        <translation>Не удалось открыть это изображение</translation>
    </message>
    <message id="scanQrClipboardEmpty">
        <source>The clipboard holds no text or picture</source>
        <translation>В буфере обмена нет ни текста, ни изображения</translation>
    </message>
    <message id="scanQrTorchOn">
        <source>Turn torch on</source>
        <translation>Включить фонарик</translation>
    </message>
    <message id="scanQrTorchOff">
        <source>Turn torch off</source>
        <translation>Выключить фонарик</translation>
    </message>
    <message id="scanQrSwitchCamera">
        <source>Switch camera</source>
        <translation>Сменить камеру</translation>
    </message>
    <message id="qrLoginCodeName">
        <source>QR code for signing in this device</source>
        <translation>QR-код для входа на этом устройстве</translation>
    </message>
    <message id="linkImportTitle">
        <source>Add this server?</source>
        <translation>Добавить этот сервер?</translation>
    </message>
    <message id="linkImportBody">
        <source>A link opened on this computer asks to add a server. Add it only if you trust where the link came from.</source>
        <translation>Ссылка, открытая на этом компьютере, предлагает добавить сервер. Добавляйте его, только если доверяете источнику ссылки.</translation>
    </message>
    <message id="linkImportConfirm">
        <source>Add server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message id="linkImportSuccess">
        <source>Server added from link</source>
        <translation>Сервер добавлен по ссылке</translation>
    </message>
    <message id="linkInvalid">
        <source>Not a valid Korvex link</source>
        <translation>Недействительная ссылка Korvex</translation>
    </message>
    <message id="trayConnect">
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message id="trayDisconnect">
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message id="trayLocation">
        <source>Location: %1</source>
        <translation>Локация: %1</translation>
    </message>
    <message id="trayNoLocation">
        <source>No server selected</source>
        <translation>Сервер не выбран</translation>
    </message>
    <message id="trayOpen">
        <source>Open Korvex</source>
        <translation>Открыть Korvex</translation>
    </message>
    <message id="trayQuit">
        <source>Quit Korvex</source>
        <translation>Выйти из Korvex</translation>
    </message>
    <message id="trayTooltip">
        <source>Korvex: %1</source>
        <translation>Korvex: %1</translation>
    </message>
    <message id="trayKeptTitle">
        <source>Korvex is still running</source>
        <translation>Korvex продолжает работать</translation>
    </message>
    <message id="trayKeptBody">
        <source>Closing the window keeps Korvex in the tray, and your connection stays as it is. To quit, choose Quit Korvex in the tray menu.</source>
        <translation>Закрытие окна оставляет Korvex в трее, а подключение — как есть. Чтобы выйти, выберите «Выйти из Korvex» в меню значка в трее.</translation>
    </message>
    <message id="settingsDesktop">
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message id="startMinimised">
        <source>Start minimised</source>
        <translation>Запускать свёрнутым</translation>
    </message>
    <message id="startMinimisedDesc">
        <source>Start in the tray when signed in and unlocked</source>
        <translation>Запускаться в трее, если вход выполнен и приложение не заблокировано</translation>
    </message>
    <message id="startMinimisedNoTray">
        <source>This desktop shows no tray icons, so Korvex always opens its window</source>
        <translation>Этот рабочий стол не показывает значки в трее, поэтому Korvex всегда открывает окно</translation>
    </message>
    <message id="desktopNotifications">
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message id="desktopNotificationsDesc">
        <source>When the VPN connects, drops or recovers</source>
        <translation>Когда VPN подключается, обрывается или восстанавливается</translation>
    </message>
    <message id="notifyConnectedTitle">
        <source>VPN connected</source>
        <translation>VPN подключён</translation>
    </message>
    <message id="notifyConnectedBody">
        <source>Your traffic goes through %1.</source>
        <translation>Ваш трафик идёт через %1.</translation>
    </message>
    <message id="notifyLostTitle">
        <source>VPN connection lost</source>
        <translation>VPN-соединение потеряно</translation>
    </message>
    <message id="notifyLostBody">
        <source>Korvex is reconnecting.</source>
        <translation>Korvex переподключается.</translation>
    </message>
    <message id="notifyErrorTitle">
        <source>VPN connection failed</source>
        <translation>Не удалось подключить VPN</translation>
    </message>
    <message id="notifyRestoredTitle">
        <source>VPN connection restored</source>
        <translation>VPN-соединение восстановлено</translation>
    </message>
    <message id="notifyRestoredBody">
        <source>Your traffic goes through %1 again.</source>
        <translation>Ваш трафик снова идёт через %1.</translation>
    </message>
</context>
</TS>
