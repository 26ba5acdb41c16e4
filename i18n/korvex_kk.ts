<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk">
<context>
    <name>AppLocalizations</name>
    <message id="about">
        <source>About</source>
        <translation>Бағдарлама туралы</translation>
    </message>
    <message id="account">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Қосымша</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <translation>Сыртқы түрі</translation>
    </message>
    <message id="appTitle">
        <source>Korvex</source>
        <translation>Korvex</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Болдырмау</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Жабу</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open browser. Link copied: %1</source>
        <translation>Браузерді ашу мүмкін болмады. Сілтеме көшірілді: %1</translation>
    </message>
    <message id="diagnostics">
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Қате</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>Құпиясөзді жасыру</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Тіл</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>Лицензиялар</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Қайталау</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сақтау</translation>
    </message>
    <message id="security">
        <source>Security</source>
        <translation>Қауіпсіздік</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Баптаулар</translation>
    </message>
    <message id="shareConfig">
        <source>Share config</source>
        <translation>Конфигурациямен бөлісу</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>Құпиясөзді көрсету</translation>
    </message>
    <message id="tabAccount">
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message id="tabServers">
        <source>Servers</source>
        <translation>Серверлер</translation>
    </message>
    <message id="tabSettings">
        <source>Settings</source>
        <translation>Баптаулар</translation>
    </message>
    <message id="tabSignIn">
        <source>Sign in</source>
        <translation>Кіру</translation>
    </message>
    <message id="tabSignUp">
        <source>Sign up</source>
        <translation>Тіркелу</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Тақырып</translation>
    </message>
    <message id="themeAuto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Қараңғы</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Ашық</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Нұсқа</translation>
    </message>
    <message id="whatDoesItMean">
        <source>What does this mean?</source>
        <translation>Бұл нені білдіреді?</translation>
    </message>
    <message id="emailAlreadyRegistered">
        <source>This email is already registered</source>
        <translation>Бұл электрондық пошта бұрын тіркелген</translation>
    </message>
    <message id="errInvalidCredentials">
        <source>Wrong email or password.</source>
        <translation>Электрондық пошта немесе құпиясөз қате.</translation>
    </message>
    <message id="errLoginFailedGeneric">
        <source>Login failed: %1</source>
        <translation>Кіру сәтсіз аяқталды: %1</translation>
    </message>
    <message id="errNetworkError">
        <source>Can't reach the server. Check your connection.</source>
        <translation>Серверге қосылу мүмкін емес. Интернет байланысын тексеріңіз.</translation>
    </message>
    <message id="errServerError">
        <source>Server error. Please try again in a moment.</source>
        <translation>Сервер қатесі. Біраздан кейін қайталап көріңіз.</translation>
    </message>
    <message id="errServerUnreachable">
        <source>Server not reachable — check your connection.</source>
        <translation>Сервер қолжетімсіз — байланысты тексеріңіз.</translation>
    </message>
    <message id="errSessionExpired">
        <source>Session expired. Sign in again.</source>
        <translation>Сеанс мерзімі аяқталды. Қайта кіріңіз.</translation>
    </message>
    <message id="errUnexpectedError">
        <source>Something went wrong. Please try again.</source>
        <translation>Бірдеңе дұрыс болмады. Қайталап көріңіз.</translation>
    </message>
    <message id="passwordTooWeak">
        <source>Password must be at least 8 characters</source>
        <translation>Құпиясөз кемінде 8 таңбадан тұруы керек</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Кіру</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Шығу</translation>
    </message>
    <message id="signOutConfirmBody">
        <source>You'll need to sign in again to use the tunnel.</source>
        <translation>Туннельді пайдалану үшін қайта кіру қажет болады.</translation>
    </message>
    <message id="signOutConfirmTitle">
        <source>Sign out?</source>
        <translation>Аккаунттан шығасыз ба?</translation>
    </message>
    <message id="signUpDividerOr">
        <source>or</source>
        <translation>немесе</translation>
    </message>
    <message id="signUpEmailButton">
        <source>Create account</source>
        <translation>Аккаунт құру</translation>
    </message>
    <message id="autoConnect">
        <source>Auto-connect</source>
        <translation>Автоқосылу</translation>
    </message>
    <message id="autoConnectDesc">
        <source>Connect automatically when app starts</source>
        <translation>Қолданба іске қосылғанда автоматты түрде қосылу</translation>
    </message>
    <message id="autostart">
        <source>Start with system</source>
        <translation>Жүйемен бірге іске қосу</translation>
    </message>
    <message id="autostartDesc">
        <source>Launch the client on login/boot</source>
        <translation>Жүйеге кіргенде немесе компьютер қосылғанда клиентті іске қосу</translation>
    </message>
    <message id="biometricConnectDesc">
        <source>Require fingerprint or face before starting the tunnel.</source>
        <translation>Туннельді іске қоспас бұрын саусақ ізін немесе бетті тексеру.</translation>
    </message>
    <message id="biometricConnectReason">
        <source>Authenticate to connect Korvex VPN</source>
        <translation>Korvex VPN-ге қосылу үшін жеке басыңызды растаңыз</translation>
    </message>
    <message id="biometricConnectTitle">
        <source>Biometric on connect</source>
        <translation>Қосылу кезінде биометрия</translation>
    </message>
    <message id="biometricRequiredCanceled">
        <source>Biometric authentication was cancelled. Tap Retry to try again.</source>
        <translation>Биометриялық тексеру тоқтатылды. Қайталау үшін «Қайталау» түймесін басыңыз.</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Қосылды</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Қосылуда...</translation>
    </message>
    <message id="connection">
        <source>Connection</source>
        <translation>Қосылым</translation>
    </message>
    <message id="disableIPv6">
        <source>Disable IPv6</source>
        <translation>IPv6 өшіру</translation>
    </message>
    <message id="disableIPv6Desc">
        <source>SOCKS is IPv4-only; without this IPv6 leaks around the tunnel</source>
        <translation>SOCKS тек IPv4-пен жұмыс істейді; мұнсыз IPv6 трафигі туннельді айналып өтеді</translation>
    </message>
    <message id="disableIPv6LockedHint">
        <source>Disconnect the tunnel to change this</source>
        <translation>Өзгерту үшін туннельді ажыратыңыз</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>Ажырату</translation>
    </message>
    <message id="disconnecting">
        <source>Disconnecting...</source>
        <translation>Ажыратылуда...</translation>
    </message>
    <message id="dns">
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message id="dnsAdguard">
        <source>AdGuard (94.140.14.14) — ads + trackers</source>
        <translation>AdGuard (94.140.14.14) — жарнама мен трекерлер</translation>
    </message>
    <message id="dnsCloudflare">
        <source>Cloudflare (1.1.1.1)</source>
        <translation>Cloudflare (1.1.1.1)</translation>
    </message>
    <message id="dnsCustom">
        <source>Custom</source>
        <translation>Өзіндік</translation>
    </message>
    <message id="dnsCustomHint">
        <source>IP address, e.g. 1.1.1.1</source>
        <translation>IP мекенжайы, мысалы 1.1.1.1</translation>
    </message>
    <message id="dnsDesc">
        <source>DNS server for name resolution</source>
        <translation>Атауларды шешуге арналған DNS сервері</translation>
    </message>
    <message id="dnsGoogle">
        <source>Google (8.8.8.8)</source>
        <translation>Google (8.8.8.8)</translation>
    </message>
    <message id="dnsQuad9">
        <source>Quad9 (9.9.9.9) — malware filter</source>
        <translation>Quad9 (9.9.9.9) — зиянды бағдарламалар сүзгісі</translation>
    </message>
    <message id="fingerprintOverride">
        <source>TLS fingerprint</source>
        <translation>TLS ізі</translation>
    </message>
    <message id="fingerprintOverrideAuto">
        <source>Auto (use server pool)</source>
        <translation>Авто (сервер пулынан)</translation>
    </message>
    <message id="fingerprintOverrideTitle">
        <source>Force browser fingerprint</source>
        <translation>Браузер ізін мәжбүрлеп қолдану</translation>
    </message>
    <message id="killSwitch">
        <source>Kill Switch</source>
        <translation>Kill Switch</translation>
    </message>
    <message id="killSwitchActiveBanner">
        <source>Traffic blocked. Tunnel is off and kill switch is active.</source>
        <translation>Трафик бұғатталды. Туннель өшірулі, ал Kill Switch белсенді.</translation>
    </message>
    <message id="killSwitchDesc">
        <source>Block traffic if tunnel disconnects</source>
        <translation>Туннель ажыраса, трафикті бұғаттау</translation>
    </message>
    <message id="killSwitchDisable">
        <source>Disable kill switch</source>
        <translation>Kill Switch-ті өшіру</translation>
    </message>
    <message id="killSwitchExplainBody">
        <source>While the tunnel is disconnected, the kill switch keeps your apps from leaking traffic to the open internet. To get back online, either connect to a server or temporarily disable the kill switch.</source>
        <translation>Туннель ажыратулы тұрғанда Kill Switch қолданбалардың трафигін ашық интернетке жібермейді. Желіге оралу үшін серверге қосылыңыз немесе Kill Switch-ті уақытша өшіріңіз.</translation>
    </message>
    <message id="killSwitchExplainTitle">
        <source>Kill switch is on</source>
        <translation>Kill Switch қосулы</translation>
    </message>
    <message id="killSwitchNotificationOff">
        <source>Protection: traffic blocked outside the tunnel</source>
        <translation>Қорғаныс: туннельден тыс трафик бұғатталған</translation>
    </message>
    <message id="killSwitchNotificationOn">
        <source>Connected · kill switch on</source>
        <translation>Қосылды · Kill Switch қосулы</translation>
    </message>
    <message id="killSwitchTemporaryDisable">
        <source>Disable temporarily</source>
        <translation>Уақытша өшіру</translation>
    </message>
    <message id="killSwitchTemporaryDisableConfirm">
        <source>Turning the kill switch off allows apps to send traffic outside the tunnel. You can re-enable it any time in Settings.</source>
        <translation>Kill Switch өшірілсе, қолданбалар трафикті туннельден тыс жібере алады. Оны кез келген уақытта баптаулардан қайта қосуға болады.</translation>
    </message>
    <message id="noNetworkPermission">
        <source>Network access is disabled for Korvex. Open Settings → Apps → Korvex → Permissions → Network and turn it on.</source>
        <translation>Korvex үшін желіге қатынау өшірілген. «Баптаулар → Қолданбалар → Korvex → Рұқсаттар → Желі» бөлімін ашып, оны қосыңыз.</translation>
    </message>
    <message id="notConnected">
        <source>Not connected</source>
        <translation>Қосылмаған</translation>
    </message>
    <message id="scanQr">
        <source>Scan QR Code</source>
        <translation>QR кодты сканерлеу</translation>
    </message>
    <message id="scanQrHint">
        <source>Point the camera at a Korvex config QR code</source>
        <translation>Камераны Korvex конфигурациясының QR кодына бағыттаңыз</translation>
    </message>
    <message id="scanQrInvalid">
        <source>Not a valid Korvex config QR code</source>
        <translation>Бұл жарамды Korvex конфигурациясының QR коды емес</translation>
    </message>
    <message id="scanQrSuccess">
        <source>Server imported from QR code</source>
        <translation>Сервер QR кодтан импортталды</translation>
    </message>
    <message id="systemKillSwitch">
        <source>System Kill Switch</source>
        <translation>Жүйелік Kill Switch</translation>
    </message>
    <message id="systemKillSwitchDesc">
        <source>pfctl firewall blocks all non-tunnel traffic (root required)</source>
        <translation>pfctl брандмауэрі туннельден тыс барлық трафикті бұғаттайды (root құқығы қажет)</translation>
    </message>
    <message id="vpnMode">
        <source>VPN Mode</source>
        <translation>VPN режимі</translation>
    </message>
    <message id="vpnModeDesc">
        <source>Route all system traffic through tunnel</source>
        <translation>Жүйенің бүкіл трафигін туннель арқылы өткізу</translation>
    </message>
    <message id="helpAppLockBody">
        <source>App lock asks for your PIN before the app opens, so someone using your computer cannot see your account or change your settings.</source>
        <translation>Қолданба құлпы қолданба ашылар алдында PIN кодты сұрайды, сондықтан компьютеріңізді пайдаланған басқа адам аккаунтыңызды көре алмайды және баптауларды өзгерте алмайды.</translation>
    </message>
    <message id="helpAppLockWhen">
        <source>If other people use this computer or your user account.</source>
        <translation>Егер бұл компьютерді немесе сіздің есептік жазбаңызды басқа адамдар да пайдаланса.</translation>
    </message>
    <message id="helpAutoConnectBody">
        <source>When the app starts, it connects to the last server you used without waiting for you to press the button.</source>
        <translation>Қолданба іске қосылғанда батырманы басуды күтпей, соңғы пайдаланылған серверге өзі қосылады.</translation>
    </message>
    <message id="helpAutoConnectWhen">
        <source>If you want to be protected every time you open the app.</source>
        <translation>Егер қолданбаны әр ашқан сайын қорғауда болғыңыз келсе.</translation>
    </message>
    <message id="helpAutostartBody">
        <source>The tunnel engine starts together with your computer and restores the connection in the background, even before you open the app.</source>
        <translation>Туннель қозғалтқышы компьютермен бірге іске қосылып, қолданбаны ашпай тұрып-ақ қосылымды фонда қалпына келтіреді.</translation>
    </message>
    <message id="helpAutostartWhen">
        <source>If you want the tunnel to be up as soon as you sign in to your computer.</source>
        <translation>Егер туннель компьютерге кірген бойда жұмыс істеп тұрғанын қаласаңыз.</translation>
    </message>
    <message id="helpDisableIpv6Body">
        <source>The tunnel carries IPv4 only. With this on, IPv6 is switched off while connected, so no traffic can bypass the tunnel over IPv6.</source>
        <translation>Туннель тек IPv4 трафигін өткізеді. Бұл қосулы болса, қосылым кезінде IPv6 өшіріледі де, ешбір трафик IPv6 арқылы туннельді айналып өте алмайды.</translation>
    </message>
    <message id="helpDisableIpv6When">
        <source>Keep it on unless a local device or service on your network only works over IPv6.</source>
        <translation>Желіңіздегі қандай да бір құрылғы немесе қызмет тек IPv6 арқылы жұмыс істемесе, қосулы қалдырыңыз.</translation>
    </message>
    <message id="helpDnsBody">
        <source>DNS turns names such as example.com into the addresses your computer connects to. While connected, these lookups go through the tunnel to the server you choose here.</source>
        <translation>DNS example.com сияқты атауларды компьютер қосылатын мекенжайларға айналдырады. Қосылым кезінде бұл сұраулар туннель арқылы осында таңдалған серверге жіберіледі.</translation>
    </message>
    <message id="helpDnsWhen">
        <source>Change it if a site does not open, or to block ads or malware with a filtering provider.</source>
        <translation>Қандай да бір сайт ашылмаса немесе сүзгілейтін провайдер арқылы жарнама мен зиянды сайттарды бұғаттағыңыз келсе, өзгертіңіз.</translation>
    </message>
    <message id="helpKillSwitchBody">
        <source>If the tunnel drops, the kill switch blocks your apps' traffic until the tunnel is back, so nothing leaks outside it.</source>
        <translation>Туннель үзілсе, Kill Switch ол қалпына келгенше қолданбалардың трафигін бұғаттайды, сондықтан туннельден тыс ештеңе шықпайды.</translation>
    </message>
    <message id="helpKillSwitchWhen">
        <source>On public Wi-Fi, or whenever your real address must never be exposed.</source>
        <translation>Қоғамдық Wi-Fi желілерінде немесе нақты мекенжайыңыз ешқашан ашылмауы керек болғанда.</translation>
    </message>
    <message id="helpSystemKillSwitchBody">
        <source>A firewall rule on your computer blocks all traffic that does not go through the tunnel, including traffic from apps that ignore the proxy settings.</source>
        <translation>Компьютердегі брандмауэр ережесі туннель арқылы өтпейтін барлық трафикті, соның ішінде прокси баптауларын елемейтін қолданбалардың трафигін бұғаттайды.</translation>
    </message>
    <message id="helpSystemKillSwitchWhen">
        <source>In restrictive networks, or when even a short leak would be a problem. It takes effect at the next connection.</source>
        <translation>Шектеулі желілерде немесе қысқа ғана ағып кетудің өзі қауіпті болғанда. Келесі қосылымда күшіне енеді.</translation>
    </message>
    <message id="helpTlsFingerprintBody">
        <source>The tunnel's encrypted connection imitates a common web browser. By default the server picks the imitation; here you can force a specific one.</source>
        <translation>Туннельдің шифрланған қосылымы кәдімгі браузерге ұқсайды. Әдетте бұл үлгіні сервер таңдайды, ал мұнда нақты біреуін мәжбүрлеп қоюға болады.</translation>
    </message>
    <message id="helpTlsFingerprintWhen">
        <source>Only if connections fail on your network and support suggests a specific fingerprint.</source>
        <translation>Тек желіңізде қосылу сәтсіз болып, қолдау қызметі нақты бір ізді ұсынса ғана.</translation>
    </message>
    <message id="helpVpnModeBody">
        <source>In VPN mode all traffic of the system is routed through the tunnel. When it is off, only apps that use the local proxy go through it.</source>
        <translation>VPN режимінде жүйенің бүкіл трафигі туннель арқылы өтеді. Режим өшірулі болса, туннель арқылы тек жергілікті проксиді пайдаланатын қолданбалар өтеді.</translation>
    </message>
    <message id="helpVpnModeWhen">
        <source>Keep it on unless you only want to route selected apps through a proxy.</source>
        <translation>Тек таңдаулы қолданбаларды прокси арқылы өткізгіңіз келмесе, қосулы қалдырыңыз.</translation>
    </message>
    <message id="helpWhenToEnable">
        <source>When to enable</source>
        <translation>Қашан қосу керек</translation>
    </message>
    <message id="localAuthContinue">
        <source>Continue anyway</source>
        <translation>Бәрібір жалғастыру</translation>
    </message>
    <message id="localAuthNoLockBody">
        <source>Anyone with this device could approve sign-ins. Set up a PIN in Settings → Security to require local auth before approving.</source>
        <translation>Бұл құрылғыға қолы жететін кез келген адам кіруді растай алады. Растау алдында тексеру талап етілуі үшін «Баптаулар → Қауіпсіздік» бөлімінде PIN код орнатыңыз.</translation>
    </message>
    <message id="localAuthNoLockTitle">
        <source>App lock isn't enabled</source>
        <translation>Қолданба құлпы қосылмаған</translation>
    </message>
    <message id="lockAppLock">
        <source>App lock</source>
        <translation>Қолданба құлпы</translation>
    </message>
    <message id="lockAppLockDesc">
        <source>Require a PIN to open the app</source>
        <translation>Қолданбаны ашқанда PIN кодты сұрау</translation>
    </message>
    <message id="lockAppLockOn">
        <source>On</source>
        <translation>Қосулы</translation>
    </message>
    <message id="lockBiometric">
        <source>Biometric unlock</source>
        <translation>Биометрия арқылы ашу</translation>
    </message>
    <message id="lockBiometricDesc">
        <source>Use Touch ID / Face ID instead of typing the PIN</source>
        <translation>PIN кодты терудің орнына Touch ID / Face ID пайдалану</translation>
    </message>
    <message id="lockBiometricUnavailable">
        <source>Not available on this device</source>
        <translation>Бұл құрылғыда қолжетімсіз</translation>
    </message>
    <message id="lockChangePin">
        <source>Change PIN</source>
        <translation>PIN кодты өзгерту</translation>
    </message>
    <message id="lockChangePinDesc">
        <source>Set a new 4–6 digit PIN</source>
        <translation>4–6 цифрдан тұратын жаңа PIN код орнату</translation>
    </message>
    <message id="lockDisableBody">
        <source>Anyone with access to your device will be able to open the app.</source>
        <translation>Құрылғыңызға қолы жететін кез келген адам қолданбаны аша алады.</translation>
    </message>
    <message id="lockDisableConfirm">
        <source>Disable</source>
        <translation>Өшіру</translation>
    </message>
    <message id="lockDisableTitle">
        <source>Disable app lock?</source>
        <translation>Қолданба құлпын өшіру керек пе?</translation>
    </message>
    <message id="lockEnterPin">
        <source>Enter PIN</source>
        <translation>PIN кодты енгізіңіз</translation>
    </message>
    <message id="lockForgotPin">
        <source>Forgot PIN?</source>
        <translation>PIN кодты ұмыттыңыз ба?</translation>
    </message>
    <message id="lockForgotPinBody">
        <source>This will sign you out and remove the PIN. You'll have to log back in to use the tunnel.</source>
        <translation>Аккаунттан шығасыз және PIN код жойылады. Туннельді пайдалану үшін қайта кіруге тура келеді.</translation>
    </message>
    <message id="lockForgotPinConfirm">
        <source>Sign out and reset</source>
        <translation>Шығу және қалпына келтіру</translation>
    </message>
    <message id="lockForgotPinTitle">
        <source>Reset app lock?</source>
        <translation>Қолданба құлпын қалпына келтіру керек пе?</translation>
    </message>
    <message id="lockNoRecoveryWarning">
        <source>If you forget the PIN you'll need to sign out and back in — there's no remote recovery.</source>
        <translation>PIN кодты ұмытсаңыз, аккаунттан шығып, қайта кіруге тура келеді — қашықтан қалпына келтіру жоқ.</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>Қазір құлыптау</translation>
    </message>
    <message id="lockNowDesc">
        <source>Require PIN to reopen</source>
        <translation>Қайта ашу үшін PIN код қажет</translation>
    </message>
    <message id="lockPinChanged">
        <source>PIN updated</source>
        <translation>PIN код жаңартылды</translation>
    </message>
    <message id="lockPinBackspace">
        <source>Delete digit</source>
        <translation>Цифрды өшіру</translation>
    </message>
    <message id="lockPinConfirmHint">
        <source>Type your PIN again to confirm.</source>
        <translation>Растау үшін PIN кодты қайта енгізіңіз.</translation>
    </message>
    <message id="lockPinConfirmMismatch">
        <source>PINs don't match. Try again.</source>
        <translation>PIN кодтар сәйкес келмейді. Қайталап көріңіз.</translation>
    </message>
    <message id="lockPinConfirmTitle">
        <source>Confirm PIN</source>
        <translation>PIN кодты растаңыз</translation>
    </message>
    <message id="lockPinFormatError">
        <source>PIN must be 4–6 digits.</source>
        <translation>PIN код 4–6 цифрдан тұруы керек.</translation>
    </message>
    <message id="lockPinSetHint">
        <source>4 to 6 digits.</source>
        <translation>4-тен 6-ға дейін цифр.</translation>
    </message>
    <message id="lockPinSetNext">
        <source>Next</source>
        <translation>Келесі</translation>
    </message>
    <message id="lockPinSetSuccess">
        <source>App lock enabled</source>
        <translation>Қолданба құлпы қосылды</translation>
    </message>
    <message id="lockPinSetTitle">
        <source>Set a PIN</source>
        <translation>PIN код орнатыңыз</translation>
    </message>
    <message id="lockPolicy">
        <source>Lock when</source>
        <translation>Қашан құлыптау</translation>
    </message>
    <message id="lockPolicy15m">
        <source>After 15 minutes</source>
        <translation>15 минуттан кейін</translation>
    </message>
    <message id="lockPolicy1m">
        <source>After 1 minute</source>
        <translation>1 минуттан кейін</translation>
    </message>
    <message id="lockPolicy5m">
        <source>After 5 minutes</source>
        <translation>5 минуттан кейін</translation>
    </message>
    <message id="lockPolicyImmediate">
        <source>Immediately on background</source>
        <translation>Фонға өткен бойда</translation>
    </message>
    <message id="lockPolicyStartup">
        <source>Only on app launch</source>
        <translation>Тек қолданба іске қосылғанда</translation>
    </message>
    <message id="lockUnlockReason">
        <source>Unlock Korvex</source>
        <translation>Korvex құлпын ашу</translation>
    </message>
    <message id="lockWrongPin">
        <source>Wrong PIN</source>
        <translation>PIN код қате</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message id="logsClearSuccess">
        <source>Logs cleared</source>
        <translation>Журнал тазартылды</translation>
    </message>
    <message id="logsCopySuccess">
        <source>Logs copied to clipboard</source>
        <translation>Журнал алмасу буферіне көшірілді</translation>
    </message>
    <message id="logsDesc">
        <source>View tunnel log file</source>
        <translation>Туннель журналын қарау</translation>
    </message>
    <message id="logsNotFound">
        <source>No log file found at:</source>
        <translation>Журнал файлы мына жолда табылмады:</translation>
    </message>
    <message id="logsReadError">
        <source>Error reading logs: %1</source>
        <translation>Журналды оқу қатесі: %1</translation>
    </message>
    <message id="logsClear">
        <source>Clear logs</source>
        <translation>Журналды тазалау</translation>
    </message>
    <message id="logsRefresh">
        <source>Refresh</source>
        <translation>Жаңарту</translation>
    </message>
    <message id="ticketsRefresh">
        <source>Refresh</source>
        <translation>Жаңарту</translation>
    </message>
    <message id="deviceCountLabel" numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n құрылғы</numerusform>
            <numerusform>%n құрылғы</numerusform>
        </translation>
    </message>
    <message id="deviceNone">
        <source>No devices yet — start the tunnel to register this one here.</source>
        <translation>Әзірге құрылғы жоқ — осы құрылғы мұнда тіркелуі үшін туннельді іске қосыңыз.</translation>
    </message>
    <message id="deviceRevokeBody">
        <source>The record for %1 will be removed; the next connection will re-register it.</source>
        <translation>%1 құрылғысының жазбасы жойылады; келесі қосылғанда ол қайта тіркеледі.</translation>
    </message>
    <message id="deviceRevokeConfirm">
        <source>Remove</source>
        <translation>Жою</translation>
    </message>
    <message id="deviceRevokeFailed">
        <source>Couldn't remove device</source>
        <translation>Құрылғыны жою мүмкін болмады</translation>
    </message>
    <message id="deviceRevokeSuccess">
        <source>Device removed</source>
        <translation>Құрылғы жойылды</translation>
    </message>
    <message id="deviceRevokeTitle">
        <source>Remove this device?</source>
        <translation>Бұл құрылғыны жою керек пе?</translation>
    </message>
    <message id="deviceUnknown">
        <source>Unnamed device</source>
        <translation>Атаусыз құрылғы</translation>
    </message>
    <message id="myDevices">
        <source>My devices</source>
        <translation>Менің құрылғыларым</translation>
    </message>
    <message id="myDevicesDesc">
        <source>Devices that have connected through the tunnel</source>
        <translation>Туннель арқылы қосылған құрылғылар</translation>
    </message>
    <message id="mySessions">
        <source>Active sessions</source>
        <translation>Белсенді сеанстар</translation>
    </message>
    <message id="mySessionsDesc">
        <source>See and end sign-ins to your account</source>
        <translation>Аккаунтқа кірулерді қарау және аяқтау</translation>
    </message>
    <message id="sessionAddByQr">
        <source>Add session by scanning QR</source>
        <translation>QR кодты сканерлеп сеанс қосу</translation>
    </message>
    <message id="sessionNone">
        <source>No active sessions yet — sign in on another device to see it here.</source>
        <translation>Әзірге белсенді сеанс жоқ — басқа құрылғыда кірсеңіз, ол осында көрінеді.</translation>
    </message>
    <message id="sessionRevokeBody">
        <source>%1 will be ended the next time it tries to refresh.</source>
        <translation>%1 келесі жаңартуға әрекет еткенде аяқталады.</translation>
    </message>
    <message id="sessionRevokeConfirm">
        <source>End</source>
        <translation>Аяқтау</translation>
    </message>
    <message id="sessionRevokeFailed">
        <source>Couldn't end session</source>
        <translation>Сеансты аяқтау мүмкін болмады</translation>
    </message>
    <message id="sessionRevokeSuccess">
        <source>Session ended</source>
        <translation>Сеанс аяқталды</translation>
    </message>
    <message id="sessionRevokeTitle">
        <source>End this session?</source>
        <translation>Бұл сеансты аяқтау керек пе?</translation>
    </message>
    <message id="sessionUnknown">
        <source>Unknown session</source>
        <translation>Белгісіз сеанс</translation>
    </message>
    <message id="manageSubscription">
        <source>Manage subscription</source>
        <translation>Жазылымды басқару</translation>
    </message>
    <message id="manageSubscriptionDesc">
        <source>Renew, change plan or view billing on the web</source>
        <translation>Ұзарту, тарифті ауыстыру не төлемдерді қарау — сайтта</translation>
    </message>
    <message id="promoAlreadyUsed">
        <source>You've already redeemed this code.</source>
        <translation>Сіз бұл кодты бұрын қолданғансыз.</translation>
    </message>
    <message id="promoApply">
        <source>Apply</source>
        <translation>Қолдану</translation>
    </message>
    <message id="promoCode">
        <source>Promo code</source>
        <translation>Промокод</translation>
    </message>
    <message id="promoCodeHint">
        <source>Enter your code</source>
        <translation>Кодты енгізіңіз</translation>
    </message>
    <message id="promoErrorGeneric">
        <source>Couldn't apply code, try again.</source>
        <translation>Кодты қолдану мүмкін болмады, қайталап көріңіз.</translation>
    </message>
    <message id="promoInvalid">
        <source>This code can't be applied directly — use it at checkout.</source>
        <translation>Бұл кодты тікелей қолдану мүмкін емес — оны төлем жасағанда пайдаланыңыз.</translation>
    </message>
    <message id="promoNotFound">
        <source>Code not found.</source>
        <translation>Код табылмады.</translation>
    </message>
    <message id="promoSuccessDays" numerus="yes">
        <source>Promo applied — %n day(s) added.</source>
        <translation>
            <numerusform>Промокод қолданылды — %n күн қосылды.</numerusform>
            <numerusform>Промокод қолданылды — %n күн қосылды.</numerusform>
        </translation>
    </message>
    <message id="promoSuccessGeneric">
        <source>Promo applied.</source>
        <translation>Промокод қолданылды.</translation>
    </message>
    <message id="promoUnavailable">
        <source>This code is no longer available.</source>
        <translation>Бұл код енді жарамсыз.</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Жазылым</translation>
    </message>
    <message id="subscriptionAutoRenewOff">
        <source>Off</source>
        <translation>Өшірулі</translation>
    </message>
    <message id="subscriptionAutoRenewOn">
        <source>On</source>
        <translation>Қосулы</translation>
    </message>
    <message id="subscriptionCycle">
        <source>Billing cycle</source>
        <translation>Төлем кезеңі</translation>
    </message>
    <message id="subscriptionExpiresAt">
        <source>Renews on</source>
        <translation>Ұзарту күні</translation>
    </message>
    <message id="subscriptionExpiringWarning" numerus="yes">
        <source>Your subscription ends in %n day(s). Renew on the website to avoid downtime.</source>
        <translation>
            <numerusform>Жазылымыңыз %n күннен кейін аяқталады. Қызмет үзілмеуі үшін оны сайтта ұзартыңыз.</numerusform>
            <numerusform>Жазылымыңыз %n күннен кейін аяқталады. Қызмет үзілмеуі үшін оны сайтта ұзартыңыз.</numerusform>
        </translation>
    </message>
    <message id="subscriptionFree">
        <source>Free plan</source>
        <translation>Тегін тариф</translation>
    </message>
    <message id="subscriptionFreeBody">
        <source>Upgrade to remove the data cap, unlock more locations and add devices.</source>
        <translation>Трафик шегін алып тастау, көбірек локацияны ашу және құрылғы қосу үшін тарифті жаңартыңыз.</translation>
    </message>
    <message id="subscriptionHistory">
        <source>Payment history</source>
        <translation>Төлемдер тарихы</translation>
    </message>
    <message id="subscriptionHistoryEmpty">
        <source>No payments yet.</source>
        <translation>Әзірге төлем жоқ.</translation>
    </message>
    <message id="subscriptionMonths">
        <source>month(s)</source>
        <translation>ай</translation>
    </message>
    <message id="subscriptionRenewal">
        <source>Auto-renew</source>
        <translation>Автоұзарту</translation>
    </message>
    <message id="subscriptionStatusActive">
        <source>ACTIVE</source>
        <translation>БЕЛСЕНДІ</translation>
    </message>
    <message id="subscriptionStatusCancelled">
        <source>CANCELLED</source>
        <translation>БАС ТАРТЫЛДЫ</translation>
    </message>
    <message id="subscriptionStatusExpired">
        <source>EXPIRED</source>
        <translation>МЕРЗІМІ ӨТТІ</translation>
    </message>
    <message id="subscriptionStatusPastDue">
        <source>PAST DUE</source>
        <translation>ТӨЛЕМ МЕРЗІМІ ӨТТІ</translation>
    </message>
    <message id="subscriptionStatusTrial">
        <source>TRIAL</source>
        <translation>СЫНАҚ МЕРЗІМІ</translation>
    </message>
    <message id="subscriptionUpgrade">
        <source>View plans on the website</source>
        <translation>Тарифтерді сайттан қарау</translation>
    </message>
    <message id="referralAnon">
        <source>Anonymous user</source>
        <translation>Анонимді пайдаланушы</translation>
    </message>
    <message id="referralCopied">
        <source>Copied</source>
        <translation>Көшірілді</translation>
    </message>
    <message id="referralCopyLink">
        <source>Copy link</source>
        <translation>Сілтемені көшіру</translation>
    </message>
    <message id="referralEmpty">
        <source>No invitees yet. Share your link to start earning.</source>
        <translation>Әзірге шақырылғандар жоқ. Бонус ала бастау үшін сілтемеңізбен бөлісіңіз.</translation>
    </message>
    <message id="referralHowItWorks">
        <source>Friends who sign up via your link get a discount, and you earn subscription days when they stay.</source>
        <translation>Сілтемеңіз арқылы тіркелген достарыңыз жеңілдік алады, ал олар қалса, сіз жазылым күндерін аласыз.</translation>
    </message>
    <message id="referralInvitedHeader">
        <source>Invited friends</source>
        <translation>Шақырылған достар</translation>
    </message>
    <message id="referralLoadError">
        <source>Failed to load referral data</source>
        <translation>Шақыру деректерін жүктеу мүмкін болмады</translation>
    </message>
    <message id="referralRetry">
        <source>Retry</source>
        <translation>Қайталау</translation>
    </message>
    <message id="referralRewardDays" numerus="yes">
        <source>+%n days</source>
        <translation>
            <numerusform>+%n күн</numerusform>
            <numerusform>+%n күн</numerusform>
        </translation>
    </message>
    <message id="referralRewardPending">
        <source>Pending</source>
        <translation>Күтуде</translation>
    </message>
    <message id="referralStatsGranted">
        <source>Granted</source>
        <translation>Берілді</translation>
    </message>
    <message id="referralStatsInvited">
        <source>Invited</source>
        <translation>Шақырылды</translation>
    </message>
    <message id="referralStatsPending">
        <source>Pending</source>
        <translation>Күтуде</translation>
    </message>
    <message id="referralStatsTileSubtitle">
        <source>Invited friends and rewards</source>
        <translation>Шақырылған достар мен бонустар</translation>
    </message>
    <message id="referralStatsTitle">
        <source>Invite stats</source>
        <translation>Шақыру статистикасы</translation>
    </message>
    <message id="referralStatsTooltip">
        <source>My invite stats</source>
        <translation>Менің шақыру статистикам</translation>
    </message>
    <message id="referralTileSubtitle">
        <source>Share your link, earn subscription days</source>
        <translation>Сілтемемен бөлісіп, жазылым күндерін алыңыз</translation>
    </message>
    <message id="referralTitle">
        <source>Invite a friend</source>
        <translation>Досыңызды шақырыңыз</translation>
    </message>
    <message id="statsByNodeTitle">
        <source>By server</source>
        <translation>Серверлер бойынша</translation>
    </message>
    <message id="statsNoData">
        <source>No data yet — connect to a server and check back later.</source>
        <translation>Әзірге дерек жоқ — серверге қосылып, кейінірек қайта қараңыз.</translation>
    </message>
    <message id="statsPeriod1d">
        <source>1d</source>
        <translation>1 күн</translation>
    </message>
    <message id="statsPeriod30d">
        <source>30d</source>
        <translation>30 күн</translation>
    </message>
    <message id="statsPeriod7d">
        <source>7d</source>
        <translation>7 күн</translation>
    </message>
    <message id="statsPeriod90d">
        <source>90d</source>
        <translation>90 күн</translation>
    </message>
    <message id="statsRemaining">
        <source>%1 remaining</source>
        <translation>%1 қалды</translation>
    </message>
    <message id="statsSparklineTitle">
        <source>Daily traffic</source>
        <translation>Күндік трафик</translation>
    </message>
    <message id="statsTileDesc">
        <source>Traffic over time and per server</source>
        <translation>Уақыт және серверлер бойынша трафик</translation>
    </message>
    <message id="statsTitle">
        <source>Usage</source>
        <translation>Пайдалану</translation>
    </message>
    <message id="statsUnlimited">
        <source>UNLIMITED</source>
        <translation>ШЕКСІЗ</translation>
    </message>
    <message id="statsUsageTitle">
        <source>Plan usage</source>
        <translation>Тарифті пайдалану</translation>
    </message>
    <message id="statsUsedInPeriod">
        <source>in the last %1</source>
        <translation>соңғы %1 ішінде</translation>
    </message>
    <message id="statsUsedOf">
        <source>of %1</source>
        <translation>%1 ішінен</translation>
    </message>
    <message id="syncedJustNow">
        <source>Synced just now</source>
        <translation>Жаңа ғана үндестірілді</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Үндестіру сәтсіз аяқталды</translation>
    </message>
    <message id="syncing">
        <source>Syncing…</source>
        <translation>Үндестірілуде…</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>Қазір үндестіру</translation>
    </message>
    <message id="passphraseBothCopied">
        <source>Account number and passphrase copied</source>
        <translation>Аккаунт нөмірі мен құпия фраза көшірілді</translation>
    </message>
    <message id="passphraseCopyBoth">
        <source>Copy both</source>
        <translation>Екеуін де көшіру</translation>
    </message>
    <message id="passphraseDownload">
        <source>Save as file</source>
        <translation>Файл ретінде сақтау</translation>
    </message>
    <message id="passphraseFileBody">
        <source>Korvex — anonymous account

Account number: %1
Passphrase: %2

Keep this file safe. There is no recovery if you lose either value. Sign in via 'Sign in by passphrase' on the login screen.</source>
        <translation>Korvex — анонимді аккаунт

Аккаунт нөмірі: %1
Құпия фраза: %2

Бұл файлды қауіпсіз жерде сақтаңыз. Екеуінің бірін жоғалтсаңыз, қалпына келтіру мүмкін емес. Кіру экранындағы «Құпия фраза арқылы кіру» арқылы кіріңіз.</translation>
    </message>
    <message id="passphraseFileSaved">
        <source>Saved to %1</source>
        <translation>%1 ішіне сақталды</translation>
    </message>
    <message id="passphraseFileSaveFailed">
        <source>Could not save file: %1</source>
        <translation>Файлды сақтау мүмкін болмады: %1</translation>
    </message>
    <message id="qrApproveLoginBody">
        <source>A device wants to sign in to your account. Approve only if you started this — anyone else's QR could grant them access.</source>
        <translation>Бір құрылғы аккаунтыңызға кіргісі келеді. Мұны өзіңіз бастаған болсаңыз ғана растаңыз — басқа біреудің QR коды оған қол жеткізу мүмкіндігін беруі мүмкін.</translation>
    </message>
    <message id="qrApproveLoginConfirm">
        <source>Approve</source>
        <translation>Растау</translation>
    </message>
    <message id="qrApproveLoginTitle">
        <source>Approve sign-in?</source>
        <translation>Кіруді растау керек пе?</translation>
    </message>
    <message id="qrApproveNeedLogin">
        <source>Sign in on this device first to approve a QR sign-in</source>
        <translation>QR арқылы кіруді растау үшін алдымен осы құрылғыда кіріңіз</translation>
    </message>
    <message id="qrApproveNonceHint">
        <source>If you didn't ask another device to sign in just now, cancel.</source>
        <translation>Егер жаңа ғана басқа құрылғыда кіруді сұрамаған болсаңыз, бас тартыңыз.</translation>
    </message>
    <message id="qrApproveSuccess">
        <source>Sign-in approved</source>
        <translation>Кіру расталды</translation>
    </message>
    <message id="qrLoginCountdown" numerus="yes">
        <source>Expires in %ns</source>
        <translation>
            <numerusform>%n секундтан кейін жарамсыз болады</numerusform>
            <numerusform>%n секундтан кейін жарамсыз болады</numerusform>
        </translation>
    </message>
    <message id="qrLoginErrorBody">
        <source>Check your internet connection and try again.</source>
        <translation>Интернет байланысын тексеріп, қайталап көріңіз.</translation>
    </message>
    <message id="qrLoginErrorTitle">
        <source>Couldn't start QR sign-in</source>
        <translation>QR арқылы кіруді бастау мүмкін болмады</translation>
    </message>
    <message id="qrLoginExpiredBody">
        <source>The code timed out. Generate a fresh one and scan it from your other device.</source>
        <translation>Кодтың уақыты бітті. Жаңасын жасап, оны басқа құрылғыңызбен сканерлеңіз.</translation>
    </message>
    <message id="qrLoginExpiredTitle">
        <source>QR code expired</source>
        <translation>QR кодтың мерзімі бітті</translation>
    </message>
    <message id="qrLoginExplain">
        <source>On a phone where you're already signed in, scan this code to sign this device in.</source>
        <translation>Осы құрылғыда кіру үшін аккаунтқа кірген телефоныңызбен бұл кодты сканерлеңіз.</translation>
    </message>
    <message id="qrLoginRefresh">
        <source>New QR code</source>
        <translation>Жаңа QR код</translation>
    </message>
    <message id="qrLoginRejectedBody">
        <source>This QR code was issued to a different device. Generate a new one here and try again.</source>
        <translation>Бұл QR код басқа құрылғыға берілген. Мұнда жаңасын жасап, қайталап көріңіз.</translation>
    </message>
    <message id="qrLoginRejectedTitle">
        <source>Sign-in rejected</source>
        <translation>Кіру қабылданбады</translation>
    </message>
    <message id="qrLoginTitle">
        <source>Sign in via QR</source>
        <translation>QR код арқылы кіру</translation>
    </message>
    <message id="qrLoginUnsupportedBack">
        <source>Back to sign-in</source>
        <translation>Кіруге оралу</translation>
    </message>
    <message id="qrLoginUnsupportedBody">
        <source>This server doesn't have QR sign-in enabled. Use email and password instead.</source>
        <translation>Бұл серверде QR арқылы кіру қосылмаған. Электрондық пошта мен құпиясөз арқылы кіріңіз.</translation>
    </message>
    <message id="qrLoginUnsupportedTitle">
        <source>QR sign-in not available</source>
        <translation>QR арқылы кіру қолжетімсіз</translation>
    </message>
    <message id="qrLoginWaitingHint">
        <source>Waiting for approval…</source>
        <translation>Растауды күтуде…</translation>
    </message>
    <message id="speedTest">
        <source>Speed test</source>
        <translation>Жылдамдықты тексеру</translation>
    </message>
    <message id="speedTestClearHistory">
        <source>Clear history</source>
        <translation>Тарихты тазарту</translation>
    </message>
    <message id="speedTestDesc">
        <source>Measure throughput through the active tunnel</source>
        <translation>Белсенді туннель арқылы жылдамдықты өлшеу</translation>
    </message>
    <message id="speedTestDone">
        <source>Done</source>
        <translation>Аяқталды</translation>
    </message>
    <message id="speedTestDownload">
        <source>Download</source>
        <translation>Жүктеп алу</translation>
    </message>
    <message id="speedTestError">
        <source>Error</source>
        <translation>Қате</translation>
    </message>
    <message id="speedTestHistory">
        <source>History</source>
        <translation>Тарих</translation>
    </message>
    <message id="speedTestIdle">
        <source>Ready</source>
        <translation>Дайын</translation>
    </message>
    <message id="speedTestJitter">
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message id="speedTestLatency">
        <source>Latency</source>
        <translation>Кідіріс</translation>
    </message>
    <message id="speedTestLeaderboard">
        <source>Leaderboard</source>
        <translation>Көшбасшылар тізімі</translation>
    </message>
    <message id="speedTestMs">
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message id="speedTestNoHistory">
        <source>No tests yet — run one above to see it here.</source>
        <translation>Әзірге тест жоқ — жоғарыда біреуін іске қоссаңыз, ол осында көрінеді.</translation>
    </message>
    <message id="speedTestNoServer">
        <source>No server selected</source>
        <translation>Сервер таңдалмаған</translation>
    </message>
    <message id="speedTestNotConnected">
        <source>Connect to a server to run a speed test</source>
        <translation>Жылдамдықты тексеру үшін серверге қосылыңыз</translation>
    </message>
    <message id="speedTestPhaseDownload">
        <source>Measuring download…</source>
        <translation>Жүктеп алу жылдамдығы өлшенуде…</translation>
    </message>
    <message id="speedTestPhaseLatency">
        <source>Measuring latency…</source>
        <translation>Кідіріс өлшенуде…</translation>
    </message>
    <message id="speedTestPhaseUpload">
        <source>Measuring upload…</source>
        <translation>Жүктеп салу жылдамдығы өлшенуде…</translation>
    </message>
    <message id="speedTestRun">
        <source>Run</source>
        <translation>Тексеру</translation>
    </message>
    <message id="speedTestRunAll">
        <source>All servers</source>
        <translation>Барлық серверлер</translation>
    </message>
    <message id="speedTestStart">
        <source>Start</source>
        <translation>Бастау</translation>
    </message>
    <message id="speedTestStop">
        <source>Stop</source>
        <translation>Тоқтату</translation>
    </message>
    <message id="speedTestUnit">
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message id="speedTestUpload">
        <source>Upload</source>
        <translation>Жүктеп салу</translation>
    </message>
    <message id="myTickets">
        <source>My tickets</source>
        <translation>Менің өтініштерім</translation>
    </message>
    <message id="myTicketsDesc">
        <source>View your support requests and replies</source>
        <translation>Қолдау қызметіне өтініштеріңіз бен жауаптар</translation>
    </message>
    <message id="supportAnonymous">
        <source>Submit anonymously</source>
        <translation>Анонимді жіберу</translation>
    </message>
    <message id="supportAnonymousDesc">
        <source>Your account ID is not attached to this ticket. Note: support won't be able to reply to an anonymous ticket</source>
        <translation>Өтінішке аккаунт ID-іңіз тіркелмейді. Ескертпе: қолдау қызметі анонимді өтінішке жауап бере алмайды</translation>
    </message>
    <message id="supportAttachLogs">
        <source>Attach recent logs</source>
        <translation>Соңғы журналды тіркеу</translation>
    </message>
    <message id="supportAttachLogsDescDesktop">
        <source>Last ~500 lines from korvex.log are appended to the ticket. These are app diagnostics only — not your browsing or network traffic — and are safe to share</source>
        <translation>korvex.log файлының соңғы ~500 жолы өтінішке қосылады. Бұл тек қолданба диагностикасы — шолу тарихыңыз да, желілік трафигіңіз де емес, — сондықтан бөлісу қауіпсіз</translation>
    </message>
    <message id="supportDesc">
        <source>Get help, send logs to the support team</source>
        <translation>Көмек алу, журналды қолдау қызметіне жіберу</translation>
    </message>
    <message id="supportDescriptionHint">
        <source>What were you doing? What did you expect to happen?</source>
        <translation>Не істеп жатқан едіңіз? Не болады деп күттіңіз?</translation>
    </message>
    <message id="supportDescriptionLabel">
        <source>Description</source>
        <translation>Сипаттама</translation>
    </message>
    <message id="supportDescriptionTooShort">
        <source>Please describe the issue in at least a few words</source>
        <translation>Мәселені кемінде бірнеше сөзбен сипаттаңыз</translation>
    </message>
    <message id="supportFailure">
        <source>Couldn't submit the ticket. Please try again later.</source>
        <translation>Өтінішті жіберу мүмкін болмады. Кейінірек қайталап көріңіз.</translation>
    </message>
    <message id="supportFormDesc">
        <source>Describe what went wrong. The team replies on the email tied to your account.</source>
        <translation>Не дұрыс болмағанын сипаттаңыз. Команда аккаунтқа байланған электрондық поштаға жауап береді.</translation>
    </message>
    <message id="supportFormTitle">
        <source>Contact support</source>
        <translation>Қолдау қызметіне жазу</translation>
    </message>
    <message id="supportSubmit">
        <source>Submit</source>
        <translation>Жіберу</translation>
    </message>
    <message id="supportSubmitting">
        <source>Submitting…</source>
        <translation>Жіберілуде…</translation>
    </message>
    <message id="supportSuccessBody">
        <source>Your ticket has been created. Replies arrive in your account email.</source>
        <translation>Өтініш жасалды. Жауаптар аккаунтыңыздың поштасына келеді.</translation>
    </message>
    <message id="supportSuccessBodyWithNumber">
        <source>Ticket #%1 created. Replies arrive in your account email.</source>
        <translation>№%1 өтініш жасалды. Жауаптар аккаунтыңыздың поштасына келеді.</translation>
    </message>
    <message id="supportSuccessTitle">
        <source>Ticket received</source>
        <translation>Өтініш қабылданды</translation>
    </message>
    <message id="supportTitle">
        <source>Support</source>
        <translation>Қолдау қызметі</translation>
    </message>
    <message id="supportTypeBilling">
        <source>Billing / subscription</source>
        <translation>Төлем / жазылым</translation>
    </message>
    <message id="supportTypeConnection">
        <source>Connection issue</source>
        <translation>Қосылу мәселесі</translation>
    </message>
    <message id="supportTypeLabel">
        <source>Problem type</source>
        <translation>Мәселе түрі</translation>
    </message>
    <message id="supportTypeOther">
        <source>Something else</source>
        <translation>Басқа</translation>
    </message>
    <message id="ticketAuthorSupport">
        <source>Support</source>
        <translation>Қолдау қызметі</translation>
    </message>
    <message id="ticketAuthorSystem">
        <source>System</source>
        <translation>Жүйе</translation>
    </message>
    <message id="ticketAuthorYou">
        <source>You</source>
        <translation>Сіз</translation>
    </message>
    <message id="ticketClosedNotice">
        <source>This ticket is closed. Open a new one to continue.</source>
        <translation>Бұл өтініш жабылған. Жалғастыру үшін жаңасын ашыңыз.</translation>
    </message>
    <message id="ticketReplyHint">
        <source>Write a reply…</source>
        <translation>Жауап жазыңыз…</translation>
    </message>
    <message id="ticketsEmpty">
        <source>You haven't opened any tickets yet</source>
        <translation>Сізде әлі өтініш жоқ</translation>
    </message>
    <message id="ticketSend">
        <source>Send</source>
        <translation>Жіберу</translation>
    </message>
    <message id="ticketSendFailed">
        <source>Couldn't send your reply. Please try again.</source>
        <translation>Жауапты жіберу мүмкін болмады. Қайталап көріңіз.</translation>
    </message>
    <message id="ticketSending">
        <source>Sending…</source>
        <translation>Жіберілуде…</translation>
    </message>
    <message id="ticketsListError">
        <source>Couldn't load your tickets. Pull to retry.</source>
        <translation>Өтініштерді жүктеу мүмкін болмады. Қайталау үшін төмен тартыңыз.</translation>
    </message>
    <message id="ticketStatusClosed">
        <source>Closed</source>
        <translation>Жабық</translation>
    </message>
    <message id="ticketStatusOpen">
        <source>Open</source>
        <translation>Ашық</translation>
    </message>
    <message id="ticketStatusPending">
        <source>In progress</source>
        <translation>Қаралуда</translation>
    </message>
    <message id="ticketStatusResolved">
        <source>Resolved</source>
        <translation>Шешілді</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Version %1 available</source>
        <translation>%1 нұсқасы қолжетімді</translation>
    </message>
    <message id="updateBannerSubtitle">
        <source>Tap to download the update</source>
        <translation>Жаңартуды жүктеп алу үшін басыңыз</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Couldn't check for updates</source>
        <translation>Жаңартуларды тексеру мүмкін болмады</translation>
    </message>
    <message id="updateCheckTitle">
        <source>Check for updates</source>
        <translation>Жаңартуларды тексеру</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>Кейінірек</translation>
    </message>
    <message id="updateUpToDate">
        <source>You're on the latest version</source>
        <translation>Сізде соңғы нұсқа орнатылған</translation>
    </message>
    <message id="setupAssistantCardTitle">
        <source>Setup Assistant</source>
        <translation>Баптау көмекшісі</translation>
    </message>
    <message id="wizardAutoConnectBody">
        <source>If on, Korvex reconnects to your last-used server as soon as you launch the app.</source>
        <translation>Қосулы болса, Korvex қолданба іске қосылған бойда соңғы пайдаланылған серверге қосылады.</translation>
    </message>
    <message id="wizardAutoConnectNo">
        <source>No — I'll click Connect myself</source>
        <translation>Жоқ — қосылуды өзім басамын</translation>
    </message>
    <message id="wizardAutoConnectTitle">
        <source>Connect automatically when Korvex opens?</source>
        <translation>Korvex ашылғанда автоматты түрде қосылсын ба?</translation>
    </message>
    <message id="wizardAutoConnectYes">
        <source>Yes — connect on launch</source>
        <translation>Иә — іске қосылғанда қосылу</translation>
    </message>
    <message id="wizardAutostartBody">
        <source>Korvex will run in the background and reconnect to your last server without you having to open it.</source>
        <translation>Korvex фонда жұмыс істеп, қолданбаны ашпасаңыз да соңғы серверге қайта қосылады.</translation>
    </message>
    <message id="wizardAutostartNo">
        <source>No — I'll launch it manually</source>
        <translation>Жоқ — өзім іске қосамын</translation>
    </message>
    <message id="wizardAutostartTitle">
        <source>Launch Korvex when your computer starts?</source>
        <translation>Компьютер қосылғанда Korvex іске қосылсын ба?</translation>
    </message>
    <message id="wizardAutostartYes">
        <source>Yes — launch at startup</source>
        <translation>Иә — жүйе іске қосылғанда</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Артқа</translation>
    </message>
    <message id="wizardBack">
        <source>Back</source>
        <translation>Артқа</translation>
    </message>
    <message id="wizardDnsAdguard">
        <source>AdGuard — blocks ads and trackers</source>
        <translation>AdGuard — жарнама мен трекерлерді бұғаттайды</translation>
    </message>
    <message id="wizardDnsBody">
        <source>DNS turns names into IP addresses. Different providers have different privacy and blocking behaviour. You can change this any time.</source>
        <translation>DNS атауларды IP мекенжайларына айналдырады. Провайдерлердің құпиялылығы мен бұғаттау тәсілі әртүрлі. Мұны кез келген уақытта өзгертуге болады.</translation>
    </message>
    <message id="wizardDnsCloudflare">
        <source>Cloudflare — fast, no logs</source>
        <translation>Cloudflare — жылдам, журнал жүргізбейді</translation>
    </message>
    <message id="wizardDnsGoogle">
        <source>Google — maximum compatibility</source>
        <translation>Google — барынша үйлесімділік</translation>
    </message>
    <message id="wizardDnsQuad9">
        <source>Quad9 — blocks malware and phishing</source>
        <translation>Quad9 — зиянды және фишингтік сайттарды бұғаттайды</translation>
    </message>
    <message id="wizardDnsTitle">
        <source>Pick a DNS provider</source>
        <translation>DNS провайдерін таңдаңыз</translation>
    </message>
    <message id="wizardDoneBody">
        <source>Your settings are saved. You can re-run this assistant any time from the main screen.</source>
        <translation>Баптаулар сақталды. Бұл көмекшіні басты экраннан кез келген уақытта қайта іске қосуға болады.</translation>
    </message>
    <message id="wizardDoneTitle">
        <source>All set</source>
        <translation>Бәрі дайын</translation>
    </message>
    <message id="wizardFinish">
        <source>Done</source>
        <translation>Дайын</translation>
    </message>
    <message id="wizardNext">
        <source>Next</source>
        <translation>Келесі</translation>
    </message>
    <message id="wizardRegionBody">
        <source>We'll pick the safest defaults for your environment. You can always change them later in Settings.</source>
        <translation>Жағдайыңызға ең қауіпсіз әдепкі баптауларды таңдаймыз. Оларды кейін баптаулардан әрқашан өзгертуге болады.</translation>
    </message>
    <message id="wizardRegionRestrictive">
        <source>Russia, Iran, China or another restrictive region</source>
        <translation>Ресей, Иран, Қытай немесе шектеулері бар басқа өңір</translation>
    </message>
    <message id="wizardRegionRestrictiveHint">
        <source>Enables System Kill Switch and disables IPv6 for extra leak protection.</source>
        <translation>Ағып кетуден қосымша қорғау үшін жүйелік Kill Switch-ті қосып, IPv6-ны өшіреді.</translation>
    </message>
    <message id="wizardRegionStandard">
        <source>Anywhere else</source>
        <translation>Басқа жерде</translation>
    </message>
    <message id="wizardRegionStandardHint">
        <source>Uses balanced defaults.</source>
        <translation>Теңгерімді әдепкі баптаулар қолданылады.</translation>
    </message>
    <message id="wizardRegionTitle">
        <source>Where will you use this VPN?</source>
        <translation>VPN-ді қай жерде пайдаланасыз?</translation>
    </message>
    <message id="wizardSkip">
        <source>Skip</source>
        <translation>Өткізіп жіберу</translation>
    </message>
    <message id="wizardStep">
        <source>Step %1 of 5</source>
        <translation>%1 / 5 қадам</translation>
    </message>
    <message id="wizardTitle">
        <source>Setup Assistant</source>
        <translation>Баптау көмекшісі</translation>
    </message>
    <message id="wizardWifiBody">
        <source>Public networks can intercept traffic. Kill Switch blocks app traffic the moment the tunnel drops so nothing leaks while it reconnects.</source>
        <translation>Қоғамдық желілерде трафикті ұстап алуы мүмкін. Kill Switch туннель үзілген сәтте қолданбалар трафигін бұғаттайды, сондықтан қайта қосылу кезінде ештеңе ағып кетпейді.</translation>
    </message>
    <message id="wizardWifiNo">
        <source>No — leave it off</source>
        <translation>Жоқ — өшірулі қалсын</translation>
    </message>
    <message id="wizardWifiTitle">
        <source>Do you often connect from public WiFi?</source>
        <translation>Қоғамдық Wi-Fi желілеріне жиі қосыласыз ба?</translation>
    </message>
    <message id="wizardWifiYes">
        <source>Yes — enable Kill Switch</source>
        <translation>Иә — Kill Switch қосылсын</translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n күн бұрын</numerusform>
            <numerusform>%n күн бұрын</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%nh ago</source>
        <translation>
            <numerusform>%n сағат бұрын</numerusform>
            <numerusform>%n сағат бұрын</numerusform>
        </translation>
    </message>
    <message id="justNow">
        <source>just now</source>
        <translation>жаңа ғана</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%nm ago</source>
        <translation>
            <numerusform>%n минут бұрын</numerusform>
            <numerusform>%n минут бұрын</numerusform>
        </translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>Жүктелуде</translation>
    </message>
    <message id="tabRoutes">
        <source>Routes</source>
        <translation>Бағыттар</translation>
    </message>
    <message id="routesTitle">
        <source>Routes</source>
        <translation>Бағыттар</translation>
    </message>
    <message id="routesLocations">
        <source>Locations</source>
        <translation>Локациялар</translation>
    </message>
    <message id="routesNetwork">
        <source>Network</source>
        <translation>Желі</translation>
    </message>
    <message id="routesNetworkLead">
        <source>Tunnel DNS resolver and IPv6.</source>
        <translation>Туннельге арналған DNS-резолвер және IPv6.</translation>
    </message>
    <message id="locationAuto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="locationChoose">
        <source>Choose location</source>
        <translation>Локацияны таңдау</translation>
    </message>
    <message id="locationChange">
        <source>change ›</source>
        <translation>өзгерту ›</translation>
    </message>
    <message id="locationsAutoRecommended">
        <source>· recommended</source>
        <translation>· ұсынылады</translation>
    </message>
    <message id="locationsAutoSubtitle">
        <source>We pick the fastest node</source>
        <translation>Ең жылдам түйінді өзіміз таңдаймыз</translation>
    </message>
    <message id="locationsHint">
        <source>Tap a country — we pick a fast server. Expand to choose one manually.</source>
        <translation>Елді түртіңіз — жылдам серверді өзіміз таңдаймыз. Серверді қолмен таңдау үшін елді ашыңыз.</translation>
    </message>
    <message id="locationsHintFree">
        <source>Tap a country — we pick a fast server. Expand to choose one manually (Pro).</source>
        <translation>Елді түртіңіз — жылдам серверді өзіміз таңдаймыз. Серверді қолмен таңдау үшін елді ашыңыз (Pro қажет).</translation>
    </message>
    <message id="locationsRefreshPings">
        <source>Refresh pings</source>
        <translation>Пингтерді жаңарту</translation>
    </message>
    <message id="locationsPinging">
        <source>Pinging…</source>
        <translation>Пинг өлшенуде…</translation>
    </message>
    <message id="locationsLoadFailed">
        <source>Couldn’t load locations</source>
        <translation>Локацияларды жүктеу мүмкін болмады</translation>
    </message>
    <message id="locationsEmpty">
        <source>No locations yet</source>
        <translation>Локациялар тізімі бос</translation>
    </message>
    <message id="locationsLaw">
        <source>law %1</source>
        <translation>юрисдикция %1</translation>
    </message>
    <message id="locationsAppliesOnConnect">
        <source>%1 — applies on connect</source>
        <translation>%1 — қосылғанда қолданылады</translation>
    </message>
    <message id="pingFailed">
        <source>n/a</source>
        <translation>жоқ</translation>
    </message>
    <message id="selected">
        <source>Selected</source>
        <translation>Таңдалған</translation>
    </message>
    <message id="expand">
        <source>Expand</source>
        <translation>Ашу</translation>
    </message>
    <message id="collapse">
        <source>Collapse</source>
        <translation>Жабу</translation>
    </message>
    <message id="trustExit">
        <source>Exit</source>
        <translation>Шығу нүктесі</translation>
    </message>
    <message id="trustCity">
        <source>City</source>
        <translation>Қала</translation>
    </message>
    <message id="trustProtocol">
        <source>Protocol</source>
        <translation>Хаттама</translation>
    </message>
    <message id="trustAdaptive">
        <source>adaptive</source>
        <translation>бейімделгіш</translation>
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
        <translation>Сервер логтары</translation>
    </message>
    <message id="trustLogsKept">
        <source>kept</source>
        <translation>жүргізіледі</translation>
    </message>
    <message id="trustNoLogs">
        <source>no logs</source>
        <translation>жүргізілмейді</translation>
    </message>
    <message id="powerButton">
        <source>Power</source>
        <translation>Қосу/өшіру</translation>
    </message>
    <message id="accountIdHeader">
        <source>Account ID</source>
        <translation>Аккаунт ID</translation>
    </message>
    <message id="accountIdSubtitle">
        <source>Quote this number when you contact support</source>
        <translation>Қолдау қызметіне жазғанда осы нөмірді айтыңыз</translation>
    </message>
    <message id="accountNamed">
        <source>Account %1</source>
        <translation>Аккаунт %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Көшіру</translation>
    </message>
    <message id="copied">
        <source>Copied</source>
        <translation>Көшірілді</translation>
    </message>
    <message id="loginEmail">
        <source>Email</source>
        <translation>Электрондық пошта</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>Құпиясөз</translation>
    </message>
    <message id="fieldInvalid">
        <source>invalid</source>
        <translation>жарамсыз</translation>
    </message>
    <message id="fieldRequired">
        <source>required</source>
        <translation>міндетті</translation>
    </message>
    <message id="locationsNodeCount" numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n түйін</numerusform>
            <numerusform>%n түйін</numerusform>
        </translation>
    </message>
    <message id="routesPolicies">
        <source>Policies</source>
        <translation>Саясаттар</translation>
    </message>
    <message id="policiesIntroTitle">
        <source>Traffic rules.</source>
        <translation>Трафик ережелері.</translation>
    </message>
    <message id="policiesIntroBody">
        <source>What goes via VPN, direct, or blocked. Rest is auto.</source>
        <translation>Не VPN арқылы, не тікелей, не бұғатталады. Қалғаны — автоматты.</translation>
    </message>
    <message id="policiesRules">
        <source>Rules</source>
        <translation>Ережелер</translation>
    </message>
    <message id="policiesAddRule">
        <source>+ rule</source>
        <translation>+ ереже</translation>
    </message>
    <message id="policiesExpert">
        <source>Expert ›</source>
        <translation>Сарапшы ›</translation>
    </message>
    <message id="policiesEmpty">
        <source>No rules yet. “+ rule” sends a domain straight past the VPN.</source>
        <translation>Әзірге ереже жоқ. «+ ереже» доменді VPN-ді айналып, тікелей жібереді.</translation>
    </message>
    <message id="policiesBypassesVpn">
        <source>bypasses VPN</source>
        <translation>VPN-сіз</translation>
    </message>
    <message id="policiesViaVpn">
        <source>via VPN</source>
        <translation>VPN арқылы</translation>
    </message>
    <message id="policiesDirect">
        <source>direct</source>
        <translation>тікелей</translation>
    </message>
    <message id="policiesBlock">
        <source>block</source>
        <translation>бұғат</translation>
    </message>
    <message id="policiesChipVpn">
        <source>VPN</source>
        <translation>VPN арқылы</translation>
    </message>
    <message id="policiesDirectDomainTitle">
        <source>Direct domain</source>
        <translation>Тікелей домен</translation>
    </message>
    <message id="policiesEditDomainTitle">
        <source>Edit domain</source>
        <translation>Доменді өзгерту</translation>
    </message>
    <message id="policiesDomainNote">
        <source>This domain goes straight past the VPN.</source>
        <translation>Бұл домен VPN-ді айналып, тікелей өтеді.</translation>
    </message>
    <message id="policiesDomainField">
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message id="policiesEditDomain">
        <source>Edit %1</source>
        <translation>%1 өзгерту</translation>
    </message>
    <message id="policiesRemoveDomain">
        <source>Remove %1</source>
        <translation>%1 жою</translation>
    </message>
    <message id="policiesReconnecting">
        <source>Reconnecting to apply…</source>
        <translation>Қолдану үшін қайта қосылудамыз…</translation>
    </message>
    <message id="routingRulesTitle">
        <source>Routing Rules</source>
        <translation>Маршруттау ережелері</translation>
    </message>
    <message id="routingRulesDesc">
        <source>Policy categories and your own domain rules</source>
        <translation>Саясат санаттары және өз домен ережелеріңіз</translation>
    </message>
    <message id="routingRulesCategories">
        <source>Categories</source>
        <translation>Санаттар</translation>
    </message>
    <message id="routingRulesPersonal">
        <source>Personal</source>
        <translation>Жеке</translation>
    </message>
    <message id="routingRulesRefresh">
        <source>Refresh</source>
        <translation>Жаңарту</translation>
    </message>
    <message id="routingRulesActive">
        <source>rules active</source>
        <translation>ереже белсенді</translation>
    </message>
    <message id="routingRulesNoCategories">
        <source>No categories yet. Connect to the server to load the policy bundle.</source>
        <translation>Әзірге санат жоқ. Саясат топтамасын жүктеу үшін серверге қосылыңыз.</translation>
    </message>
    <message id="routingRulesClearOverride">
        <source>Clear override</source>
        <translation>Қайта анықтауды өшіру</translation>
    </message>
    <message id="routingRulesToggleFailed">
        <source>Toggle failed: %1</source>
        <translation>Ауыстыру сәтсіз: %1</translation>
    </message>
    <message id="routingRulesDomainHint">
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message id="routingRulesAction">
        <source>Action</source>
        <translation>Әрекет</translation>
    </message>
    <message id="routingRulesAdd">
        <source>Add</source>
        <translation>Қосу</translation>
    </message>
    <message id="routingRulesDelete">
        <source>Delete %1</source>
        <translation>%1 жою</translation>
    </message>
    <message id="routingRulesNoPersonal">
        <source>No personal rules. Add a domain above to set a manual bypass / tunnel / block override.</source>
        <translation>Жеке ереже жоқ. bypass / tunnel / block қолмен орнату үшін жоғарыда домен қосыңыз.</translation>
    </message>
    <message id="routingRulesNotStarted">
        <source>Tunnel is not running — connect to load the policy bundle.</source>
        <translation>Туннель іске қосылмаған — саясат топтамасын жүктеу үшін қосылыңыз.</translation>
    </message>
    <message id="routingRulesNoUrl">
        <source>This server has no policy URL configured.</source>
        <translation>Бұл серверде саясат мекенжайы бапталмаған.</translation>
    </message>
    <message id="routingRulesInactive">
        <source>Policy subscription is inactive.</source>
        <translation>Саясатқа жазылым белсенді емес.</translation>
    </message>
    <message id="routingRulesDuplicate">
        <source>Domain already in the list</source>
        <translation>Бұл домен тізімде бар</translation>
    </message>
    <message id="routingRulesDomainRequired">
        <source>Enter a domain</source>
        <translation>Доменді енгізіңіз</translation>
    </message>
    <message id="routingRulesDomainInvalid">
        <source>Enter a domain name only, like example.com: no spaces, “https://”, port or path.</source>
        <translation>Тек домен атауын енгізіңіз, мысалы example.com: бос орынсыз, «https://», порт пен жолсыз.</translation>
    </message>
    <message id="routingRulesAddFailed">
        <source>Add failed: %1</source>
        <translation>Қосу сәтсіз: %1</translation>
    </message>
    <message id="routingRulesSaveFailed">
        <source>Not saved: %1</source>
        <translation>Сақталмады: %1</translation>
    </message>
    <message id="routingRulesRuleCount" numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n ереже</numerusform>
            <numerusform>%n ереже</numerusform>
        </translation>
    </message>
    <message id="loginOtherWays">
        <source>Other ways</source>
        <translation>Басқа тәсілдер</translation>
    </message>
    <message id="loginMethodQr">
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message id="loginMethodPassphrase">
        <source>Passphrase</source>
        <translation>Құпия фраза</translation>
    </message>
    <message id="passphraseLoginTitle">
        <source>Sign in by passphrase</source>
        <translation>Фраза арқылы кіру</translation>
    </message>
    <message id="passphraseLoginIntro">
        <source>Enter your account number and passphrase.</source>
        <translation>Аккаунт нөмірі мен құпия фразаны енгізіңіз.</translation>
    </message>
    <message id="passphraseAccountNumber">
        <source>Account number</source>
        <translation>Аккаунт нөмірі</translation>
    </message>
    <message id="passphrasePhrase">
        <source>Passphrase</source>
        <translation>Құпия фраза</translation>
    </message>
    <message id="passphraseSignInButton">
        <source>Sign in</source>
        <translation>Кіру</translation>
    </message>
    <message id="passphraseErrInvalidCredentials">
        <source>Wrong number or passphrase</source>
        <translation>Нөмір немесе фраза қате</translation>
    </message>
    <message id="passphraseErrServerMissing">
        <source>Server not configured</source>
        <translation>Сервер бапталмаған</translation>
    </message>
    <message id="passphraseErrNetwork">
        <source>No connection to the server</source>
        <translation>Сервермен байланыс жоқ</translation>
    </message>
    <message id="passphraseErrServer">
        <source>Server error, try again later</source>
        <translation>Сервер қатесі, кейінірек қайталаңыз</translation>
    </message>
    <message id="passphraseErrLoginGeneric">
        <source>Could not sign in (%1)</source>
        <translation>Кіру мүмкін болмады (%1)</translation>
    </message>
    <message id="passphraseErrSignupGeneric">
        <source>Could not create the account (%1)</source>
        <translation>Аккаунт жасау мүмкін болмады (%1)</translation>
    </message>
    <message id="passphraseSignupTitle">
        <source>Anonymous account</source>
        <translation>Анонимді аккаунт</translation>
    </message>
    <message id="passphraseSignupHeading">
        <source>Create an anonymous account</source>
        <translation>Анонимді аккаунт жасау</translation>
    </message>
    <message id="passphraseSignupIntro">
        <source>We will generate your account number and a five-word passphrase. No email, no phone, nothing tied to who you are.</source>
        <translation>Аккаунт нөміріңізді және 5 сөзден тұратын құпия фразаны жасаймыз. Email, телефон немесе жеке басыңызбен ешқандай байланыс жоқ.</translation>
    </message>
    <message id="passphraseSignupWarning">
        <source>Lose the passphrase and you lose access. There is no recovery. You can attach an email later as a backup.</source>
        <translation>Фразаны жоғалтсаңыз, қолжетімділіктен айырыласыз. Қалпына келтіру жоқ. Кейін қосалқы арна ретінде email тіркеуге болады.</translation>
    </message>
    <message id="passphraseGenerate">
        <source>Generate</source>
        <translation>Жасау</translation>
    </message>
    <message id="passphraseSaveThese">
        <source>SAVE THESE DETAILS</source>
        <translation>ОСЫ ДЕРЕКТЕРДІ САҚТАҢЫЗ</translation>
    </message>
    <message id="passphraseOnlyOnce">
        <source>This is the only time you will see them.</source>
        <translation>Оларды тек осы жолы ғана көресіз.</translation>
    </message>
    <message id="passphraseSavedConfirm">
        <source>I have saved the number and passphrase in a safe place</source>
        <translation>Нөмір мен фразаны сенімді жерге сақтадым</translation>
    </message>
    <message id="passphraseContinue">
        <source>Continue</source>
        <translation>Жалғастыру</translation>
    </message>
    <message id="authMethodsTitle">
        <source>Sign-in methods</source>
        <translation>Кіру тәсілдері</translation>
    </message>
    <message id="authMethodsIntro">
        <source>An account can have several ways to sign in. At least one must always stay attached.</source>
        <translation>Әр аккаунттың бірнеше кіру тәсілі болуы мүмкін. Кемінде біреуі әрқашан байланыстырулы болуы керек.</translation>
    </message>
    <message id="authMethodsPassphrase">
        <source>Passphrase</source>
        <translation>Құпия фраза</translation>
    </message>
    <message id="authMethodsEmail">
        <source>Email + password</source>
        <translation>Email + құпиясөз</translation>
    </message>
    <message id="authMethodsGoogleAttached">
        <source>Attached</source>
        <translation>Байланыстырылған</translation>
    </message>
    <message id="authMethodsGoogleHint">
        <source>Attach it from the Google sign-in screen</source>
        <translation>Google арқылы кіру экранынан байланыстырыңыз</translation>
    </message>
    <message id="authMethodsRemove">
        <source>Remove</source>
        <translation>Жою</translation>
    </message>
    <message id="authMethodsAttach">
        <source>Attach</source>
        <translation>Байланыстыру</translation>
    </message>
    <message id="authMethodsSaveTitle">
        <source>Save your passphrase</source>
        <translation>Фразаны сақтаңыз</translation>
    </message>
    <message id="authMethodsSaveBody">
        <source>This is the only time you will see it. Write it down somewhere safe.</source>
        <translation>Оны тек осы жолы ғана көресіз. Сенімді жерге жазып қойыңыз.</translation>
    </message>
    <message id="authMethodsSaved">
        <source>I've saved it</source>
        <translation>Сақтадым</translation>
    </message>
    <message id="authMethodsRemovePassphraseTitle">
        <source>Remove the passphrase?</source>
        <translation>Құпия фразаны жою керек пе?</translation>
    </message>
    <message id="authMethodsRemovePassphraseBody">
        <source>Once it is removed, signing in with the passphrase stops working. Make sure at least one other way to sign in remains.</source>
        <translation>Жойылғаннан кейін фраза арқылы кіру жұмыс істемейді. Кемінде бір кіру тәсілі қалғанына көз жеткізіңіз.</translation>
    </message>
    <message id="authMethodsPassphraseRemoved">
        <source>Passphrase removed</source>
        <translation>Құпия фраза жойылды</translation>
    </message>
    <message id="authMethodsEmailAttached">
        <source>Email attached. Check your inbox to confirm it.</source>
        <translation>Email байланыстырылды. Растау үшін поштаңызды тексеріңіз.</translation>
    </message>
    <message id="authMethodsRemoveEmailTitle">
        <source>Remove email and password?</source>
        <translation>Email мен құпиясөзді жою керек пе?</translation>
    </message>
    <message id="authMethodsRemoveEmailBody">
        <source>Recovery by email will stop working. Make sure at least one other way to sign in remains.</source>
        <translation>Email арқылы қалпына келтіру жұмыс істемейді. Кемінде бір кіру тәсілі қалғанына көз жеткізіңіз.</translation>
    </message>
    <message id="authMethodsEmailRemoved">
        <source>Email removed</source>
        <translation>Email жойылды</translation>
    </message>
    <message id="authMethodsErrLastMethod">
        <source>This is your only way to sign in — attach another one first</source>
        <translation>Бұл жалғыз кіру тәсілі — алдымен басқасын байланыстырыңыз</translation>
    </message>
    <message id="authMethodsErrEmailTaken">
        <source>This email is already attached to another account</source>
        <translation>Бұл email басқа аккаунтқа байланыстырылған</translation>
    </message>
    <message id="authMethodsErrAuth">
        <source>Authorization error: %1</source>
        <translation>Авторизация қатесі: %1</translation>
    </message>
    <message id="authMethodsErrGeneric">
        <source>Could not complete (%1)</source>
        <translation>Орындау мүмкін болмады (%1)</translation>
    </message>
    <message id="authMethodsAttachEmailTitle">
        <source>Attach email</source>
        <translation>Email байланыстыру</translation>
    </message>
    <message id="authMethodsEmailLabel">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="authMethodsPasswordLabel">
        <source>Password</source>
        <translation>Құпиясөз</translation>
    </message>
    <message id="authMethodsInvalidEmail">
        <source>invalid</source>
        <translation>жарамсыз</translation>
    </message>
    <message id="authMethodsShortPassword">
        <source>min 8 chars</source>
        <translation>кемінде 8 таңба</translation>
    </message>
    <message id="authMethodsManage">
        <source>Manage sign-in methods</source>
        <translation>Кіру тәсілдерін басқару</translation>
    </message>
    <message id="authMethodsSummary">
        <source>Attached: %1</source>
        <translation>Байланыстырылған: %1</translation>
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
        <translation>Байланыстырылған кіру тәсілі жоқ</translation>
    </message>
    <message id="authMethodsSummarySeparator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="scanQrNoCamera">
        <source>No camera found on this device. Paste a code or open a screenshot of it instead.</source>
        <translation>Бұл құрылғыда камера жоқ. Кодты буферден қойыңыз немесе оның скриншотын ашыңыз.</translation>
    </message>
    <message id="scanQrPaste">
        <source>Paste</source>
        <translation>Қою</translation>
    </message>
    <message id="scanQrOpenImage">
        <source>Open image</source>
        <translation>Суретті ашу</translation>
    </message>
    <message id="scanQrImageFilter">
        <source>Images</source>
        <translation>Суреттер</translation>
    </message>
    <message id="scanQrNothingFound">
        <source>No matching QR code found</source>
        <translation>Сәйкес QR-код табылмады</translation>
    </message>
    <message id="scanQrUnreadableImage">
        <source>Couldn't open that image</source>
        <translation>Бұл суретті ашу мүмкін болмады</translation>
    </message>
    <message id="scanQrClipboardEmpty">
        <source>The clipboard holds no text or picture</source>
        <translation>Буферде мәтін де, сурет те жоқ</translation>
    </message>
    <message id="scanQrTorchOn">
        <source>Turn torch on</source>
        <translation>Шамды қосу</translation>
    </message>
    <message id="scanQrTorchOff">
        <source>Turn torch off</source>
        <translation>Шамды өшіру</translation>
    </message>
    <message id="scanQrSwitchCamera">
        <source>Switch camera</source>
        <translation>Камераны ауыстыру</translation>
    </message>
    <message id="qrLoginCodeName">
        <source>QR code for signing in this device</source>
        <translation>Осы құрылғыға кіруге арналған QR-код</translation>
    </message>
    <message id="linkImportTitle">
        <source>Add this server?</source>
        <translation>Бұл серверді қосу керек пе?</translation>
    </message>
    <message id="linkImportBody">
        <source>A link opened on this computer asks to add a server. Add it only if you trust where the link came from.</source>
        <translation>Осы компьютерде ашылған сілтеме серверді қосуды ұсынады. Сілтеменің көзіне сенсеңіз ғана қосыңыз.</translation>
    </message>
    <message id="linkImportConfirm">
        <source>Add server</source>
        <translation>Серверді қосу</translation>
    </message>
    <message id="linkImportSuccess">
        <source>Server added from link</source>
        <translation>Сервер сілтеме арқылы қосылды</translation>
    </message>
    <message id="linkInvalid">
        <source>Not a valid Korvex link</source>
        <translation>Жарамды Korvex сілтемесі емес</translation>
    </message>
    <message id="trayConnect">
        <source>Connect</source>
        <translation>Қосылу</translation>
    </message>
    <message id="trayDisconnect">
        <source>Disconnect</source>
        <translation>Ажырату</translation>
    </message>
    <message id="trayLocation">
        <source>Location: %1</source>
        <translation>Орналасуы: %1</translation>
    </message>
    <message id="trayNoLocation">
        <source>No server selected</source>
        <translation>Сервер таңдалмаған</translation>
    </message>
    <message id="trayOpen">
        <source>Open Korvex</source>
        <translation>Korvex-ті ашу</translation>
    </message>
    <message id="trayQuit">
        <source>Quit Korvex</source>
        <translation>Korvex-тен шығу</translation>
    </message>
    <message id="trayTooltip">
        <source>Korvex: %1</source>
        <translation>Korvex: %1</translation>
    </message>
    <message id="trayKeptTitle">
        <source>Korvex is still running</source>
        <translation>Korvex жұмысын жалғастыруда</translation>
    </message>
    <message id="trayKeptBody">
        <source>Closing the window keeps Korvex in the tray, and your connection stays as it is. To quit, choose Quit Korvex in the tray menu.</source>
        <translation>Терезені жапқанда Korvex жүйелік науада қалады, ал қосылым өзгермейді. Шығу үшін науа мәзірінен «Korvex-тен шығу» тармағын таңдаңыз.</translation>
    </message>
    <message id="settingsDesktop">
        <source>Desktop</source>
        <translation>Жұмыс үстелі</translation>
    </message>
    <message id="startMinimised">
        <source>Start minimised</source>
        <translation>Кішірейтілген күйде іске қосу</translation>
    </message>
    <message id="startMinimisedDesc">
        <source>Start in the tray when signed in and unlocked</source>
        <translation>Жүйеге кірген және құлыпталмаған кезде науада іске қосылу</translation>
    </message>
    <message id="startMinimisedNoTray">
        <source>This desktop shows no tray icons, so Korvex always opens its window</source>
        <translation>Бұл жұмыс үстелі науа белгішелерін көрсетпейді, сондықтан Korvex әрдайым терезесін ашады</translation>
    </message>
    <message id="desktopNotifications">
        <source>Notifications</source>
        <translation>Хабарландырулар</translation>
    </message>
    <message id="desktopNotificationsDesc">
        <source>When the VPN connects, drops or recovers</source>
        <translation>VPN қосылғанда, үзілгенде немесе қалпына келгенде</translation>
    </message>
    <message id="notifyConnectedTitle">
        <source>VPN connected</source>
        <translation>VPN қосылды</translation>
    </message>
    <message id="notifyConnectedBody">
        <source>Your traffic goes through %1.</source>
        <translation>Трафигіңіз %1 арқылы өтеді.</translation>
    </message>
    <message id="notifyLostTitle">
        <source>VPN connection lost</source>
        <translation>VPN қосылымы үзілді</translation>
    </message>
    <message id="notifyLostBody">
        <source>Korvex is reconnecting.</source>
        <translation>Korvex қайта қосылуда.</translation>
    </message>
    <message id="notifyErrorTitle">
        <source>VPN connection failed</source>
        <translation>VPN қосылмады</translation>
    </message>
    <message id="notifyRestoredTitle">
        <source>VPN connection restored</source>
        <translation>VPN қосылымы қалпына келді</translation>
    </message>
    <message id="notifyRestoredBody">
        <source>Your traffic goes through %1 again.</source>
        <translation>Трафигіңіз қайтадан %1 арқылы өтеді.</translation>
    </message>
</context>
</TS>
