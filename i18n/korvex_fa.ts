<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AppLocalizations</name>
    <message id="about">
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message id="account">
        <source>Account</source>
        <translation>حساب کاربری</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>پیشرفته</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <translation>ظاهر</translation>
    </message>
    <message id="appTitle">
        <source>Korvex</source>
        <translation>Korvex</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message id="couldNotOpenBrowser">
        <source>Could not open browser. Link copied: %1</source>
        <translation>مرورگر باز نشد. پیوند کپی شد: %1</translation>
    </message>
    <message id="diagnostics">
        <source>Diagnostics</source>
        <translation>عیب‌یابی</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <translation>پنهان کردن رمز عبور</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="licenses">
        <source>Licenses</source>
        <translation>مجوزها</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="security">
        <source>Security</source>
        <translation>امنیت</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="shareConfig">
        <source>Share config</source>
        <translation>اشتراک‌گذاری پیکربندی</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <translation>نمایش رمز عبور</translation>
    </message>
    <message id="tabAccount">
        <source>Account</source>
        <translation>حساب کاربری</translation>
    </message>
    <message id="tabServers">
        <source>Servers</source>
        <translation>سرورها</translation>
    </message>
    <message id="tabSettings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="tabSignIn">
        <source>Sign in</source>
        <translation>ورود</translation>
    </message>
    <message id="tabSignUp">
        <source>Sign up</source>
        <translation>ثبت‌نام</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>پوسته</translation>
    </message>
    <message id="themeAuto">
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>تیره</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>نسخه</translation>
    </message>
    <message id="whatDoesItMean">
        <source>What does this mean?</source>
        <translation>این یعنی چه؟</translation>
    </message>
    <message id="emailAlreadyRegistered">
        <source>This email is already registered</source>
        <translation>این ایمیل قبلاً ثبت شده است</translation>
    </message>
    <message id="errInvalidCredentials">
        <source>Wrong email or password.</source>
        <translation>ایمیل یا رمز عبور اشتباه است.</translation>
    </message>
    <message id="errLoginFailedGeneric">
        <source>Login failed: %1</source>
        <translation>ورود ناموفق بود: %1</translation>
    </message>
    <message id="errNetworkError">
        <source>Can't reach the server. Check your connection.</source>
        <translation>دسترسی به سرور ممکن نیست. اتصال اینترنت خود را بررسی کنید.</translation>
    </message>
    <message id="errServerError">
        <source>Server error. Please try again in a moment.</source>
        <translation>خطای سرور. لطفاً چند لحظهٔ دیگر دوباره تلاش کنید.</translation>
    </message>
    <message id="errServerUnreachable">
        <source>Server not reachable — check your connection.</source>
        <translation>سرور در دسترس نیست — اتصال خود را بررسی کنید.</translation>
    </message>
    <message id="errSessionExpired">
        <source>Session expired. Sign in again.</source>
        <translation>نشست شما منقضی شده است. دوباره وارد شوید.</translation>
    </message>
    <message id="errUnexpectedError">
        <source>Something went wrong. Please try again.</source>
        <translation>مشکلی پیش آمد. لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message id="passwordTooWeak">
        <source>Password must be at least 8 characters</source>
        <translation>رمز عبور باید دست‌کم ۸ نویسه باشد</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>ورود</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>خروج از حساب</translation>
    </message>
    <message id="signOutConfirmBody">
        <source>You'll need to sign in again to use the tunnel.</source>
        <translation>برای استفاده دوباره از تونل باید دوباره وارد شوید.</translation>
    </message>
    <message id="signOutConfirmTitle">
        <source>Sign out?</source>
        <translation>از حساب خارج می‌شوید؟</translation>
    </message>
    <message id="signUpDividerOr">
        <source>or</source>
        <translation>یا</translation>
    </message>
    <message id="signUpEmailButton">
        <source>Create account</source>
        <translation>ساخت حساب کاربری</translation>
    </message>
    <message id="autoConnect">
        <source>Auto-connect</source>
        <translation>اتصال خودکار</translation>
    </message>
    <message id="autoConnectDesc">
        <source>Connect automatically when app starts</source>
        <translation>هنگام اجرای برنامه به‌طور خودکار وصل شو</translation>
    </message>
    <message id="autostart">
        <source>Start with system</source>
        <translation>اجرا همراه با سیستم</translation>
    </message>
    <message id="autostartDesc">
        <source>Launch the client on login/boot</source>
        <translation>اجرای برنامه هنگام ورود به سیستم یا روشن شدن رایانه</translation>
    </message>
    <message id="biometricConnectDesc">
        <source>Require fingerprint or face before starting the tunnel.</source>
        <translation>پیش از راه‌اندازی تونل، اثر انگشت یا تشخیص چهره لازم باشد.</translation>
    </message>
    <message id="biometricConnectReason">
        <source>Authenticate to connect Korvex VPN</source>
        <translation>برای اتصال Korvex VPN هویت خود را تأیید کنید</translation>
    </message>
    <message id="biometricConnectTitle">
        <source>Biometric on connect</source>
        <translation>تأیید بیومتریک هنگام اتصال</translation>
    </message>
    <message id="biometricRequiredCanceled">
        <source>Biometric authentication was cancelled. Tap Retry to try again.</source>
        <translation>احراز هویت بیومتریک لغو شد. برای تلاش دوباره روی «تلاش دوباره» بزنید.</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>در حال اتصال...</translation>
    </message>
    <message id="connection">
        <source>Connection</source>
        <translation>اتصال</translation>
    </message>
    <message id="disableIPv6">
        <source>Disable IPv6</source>
        <translation>غیرفعال‌سازی IPv6</translation>
    </message>
    <message id="disableIPv6Desc">
        <source>SOCKS is IPv4-only; without this IPv6 leaks around the tunnel</source>
        <translation>&#x200f;SOCKS فقط از IPv4 پشتیبانی می‌کند؛ بدون این گزینه، ترافیک IPv6 از کنار تونل نشت می‌کند</translation>
    </message>
    <message id="disableIPv6LockedHint">
        <source>Disconnect the tunnel to change this</source>
        <translation>برای تغییر این گزینه، تونل را قطع کنید</translation>
    </message>
    <message id="disconnect">
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message id="disconnecting">
        <source>Disconnecting...</source>
        <translation>در حال قطع اتصال...</translation>
    </message>
    <message id="dns">
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message id="dnsAdguard">
        <source>AdGuard (94.140.14.14) — ads + trackers</source>
        <translation>&#x200f;AdGuard (94.140.14.14) — تبلیغات و ردیاب‌ها</translation>
    </message>
    <message id="dnsCloudflare">
        <source>Cloudflare (1.1.1.1)</source>
        <translation>Cloudflare (1.1.1.1)</translation>
    </message>
    <message id="dnsCustom">
        <source>Custom</source>
        <translation>سفارشی</translation>
    </message>
    <message id="dnsCustomHint">
        <source>IP address, e.g. 1.1.1.1</source>
        <translation>نشانی IP، مثلاً 1.1.1.1</translation>
    </message>
    <message id="dnsDesc">
        <source>DNS server for name resolution</source>
        <translation>سرور DNS برای تبدیل نام دامنه به نشانی</translation>
    </message>
    <message id="dnsGoogle">
        <source>Google (8.8.8.8)</source>
        <translation>Google (8.8.8.8)</translation>
    </message>
    <message id="dnsQuad9">
        <source>Quad9 (9.9.9.9) — malware filter</source>
        <translation>&#x200f;Quad9 (9.9.9.9) — فیلتر بدافزار</translation>
    </message>
    <message id="fingerprintOverride">
        <source>TLS fingerprint</source>
        <translation>اثر انگشت TLS</translation>
    </message>
    <message id="fingerprintOverrideAuto">
        <source>Auto (use server pool)</source>
        <translation>خودکار (از مجموعهٔ سرور)</translation>
    </message>
    <message id="fingerprintOverrideTitle">
        <source>Force browser fingerprint</source>
        <translation>اجبار اثر انگشت مرورگر</translation>
    </message>
    <message id="killSwitch">
        <source>Kill Switch</source>
        <translation>Kill Switch</translation>
    </message>
    <message id="killSwitchActiveBanner">
        <source>Traffic blocked. Tunnel is off and kill switch is active.</source>
        <translation>ترافیک مسدود است. تونل خاموش است و Kill Switch فعال است.</translation>
    </message>
    <message id="killSwitchDesc">
        <source>Block traffic if tunnel disconnects</source>
        <translation>مسدود کردن ترافیک هنگام قطع شدن تونل</translation>
    </message>
    <message id="killSwitchDisable">
        <source>Disable kill switch</source>
        <translation>غیرفعال کردن Kill Switch</translation>
    </message>
    <message id="killSwitchExplainBody">
        <source>While the tunnel is disconnected, the kill switch keeps your apps from leaking traffic to the open internet. To get back online, either connect to a server or temporarily disable the kill switch.</source>
        <translation>تا وقتی تونل قطع است، Kill Switch نمی‌گذارد ترافیک برنامه‌ها به اینترنت آزاد نشت کند. برای برگشتن به اینترنت، یا به یک سرور وصل شوید یا Kill Switch را موقتاً غیرفعال کنید.</translation>
    </message>
    <message id="killSwitchExplainTitle">
        <source>Kill switch is on</source>
        <translation>&#x200f;Kill Switch روشن است</translation>
    </message>
    <message id="killSwitchNotificationOff">
        <source>Protection: traffic blocked outside the tunnel</source>
        <translation>محافظت: ترافیک خارج از تونل مسدود است</translation>
    </message>
    <message id="killSwitchNotificationOn">
        <source>Connected · kill switch on</source>
        <translation>متصل · Kill Switch روشن</translation>
    </message>
    <message id="killSwitchTemporaryDisable">
        <source>Disable temporarily</source>
        <translation>غیرفعال‌سازی موقت</translation>
    </message>
    <message id="killSwitchTemporaryDisableConfirm">
        <source>Turning the kill switch off allows apps to send traffic outside the tunnel. You can re-enable it any time in Settings.</source>
        <translation>با خاموش کردن Kill Switch، برنامه‌ها می‌توانند ترافیک را خارج از تونل بفرستند. هر زمان بخواهید می‌توانید آن را از تنظیمات دوباره روشن کنید.</translation>
    </message>
    <message id="noNetworkPermission">
        <source>Network access is disabled for Korvex. Open Settings → Apps → Korvex → Permissions → Network and turn it on.</source>
        <translation>دسترسی Korvex به شبکه غیرفعال است. «تنظیمات ← برنامه‌ها ← Korvex ← مجوزها ← شبکه» را باز کنید و آن را روشن کنید.</translation>
    </message>
    <message id="notConnected">
        <source>Not connected</source>
        <translation>متصل نیست</translation>
    </message>
    <message id="scanQr">
        <source>Scan QR Code</source>
        <translation>اسکن کد QR</translation>
    </message>
    <message id="scanQrHint">
        <source>Point the camera at a Korvex config QR code</source>
        <translation>دوربین را به سمت کد QR پیکربندی Korvex بگیرید</translation>
    </message>
    <message id="scanQrInvalid">
        <source>Not a valid Korvex config QR code</source>
        <translation>این کد QR پیکربندی معتبر Korvex نیست</translation>
    </message>
    <message id="scanQrSuccess">
        <source>Server imported from QR code</source>
        <translation>سرور از کد QR وارد شد</translation>
    </message>
    <message id="systemKillSwitch">
        <source>System Kill Switch</source>
        <translation>&#x200f;Kill Switch سیستمی</translation>
    </message>
    <message id="systemKillSwitchDesc">
        <source>pfctl firewall blocks all non-tunnel traffic (root required)</source>
        <translation>دیوار آتش pfctl همهٔ ترافیک خارج از تونل را مسدود می‌کند (نیاز به دسترسی root)</translation>
    </message>
    <message id="vpnMode">
        <source>VPN Mode</source>
        <translation>حالت VPN</translation>
    </message>
    <message id="vpnModeDesc">
        <source>Route all system traffic through tunnel</source>
        <translation>عبور همهٔ ترافیک سیستم از تونل</translation>
    </message>
    <message id="helpAppLockBody">
        <source>App lock asks for your PIN before the app opens, so someone using your computer cannot see your account or change your settings.</source>
        <translation>قفل برنامه پیش از باز شدن برنامه PIN شما را می‌خواهد تا کسی که از رایانهٔ شما استفاده می‌کند نتواند حساب شما را ببیند یا تنظیمات را تغییر دهد.</translation>
    </message>
    <message id="helpAppLockWhen">
        <source>If other people use this computer or your user account.</source>
        <translation>اگر افراد دیگری از این رایانه یا حساب کاربری شما استفاده می‌کنند.</translation>
    </message>
    <message id="helpAutoConnectBody">
        <source>When the app starts, it connects to the last server you used without waiting for you to press the button.</source>
        <translation>هنگام اجرای برنامه، بدون اینکه منتظر زدن دکمه بماند، به آخرین سروری که استفاده کرده‌اید وصل می‌شود.</translation>
    </message>
    <message id="helpAutoConnectWhen">
        <source>If you want to be protected every time you open the app.</source>
        <translation>اگر می‌خواهید هر بار که برنامه را باز می‌کنید محافظت شوید.</translation>
    </message>
    <message id="helpAutostartBody">
        <source>The tunnel engine starts together with your computer and restores the connection in the background, even before you open the app.</source>
        <translation>موتور تونل همراه با روشن شدن رایانه اجرا می‌شود و اتصال را در پس‌زمینه برقرار می‌کند، حتی پیش از آنکه برنامه را باز کنید.</translation>
    </message>
    <message id="helpAutostartWhen">
        <source>If you want the tunnel to be up as soon as you sign in to your computer.</source>
        <translation>اگر می‌خواهید تونل بلافاصله پس از ورود به رایانه برقرار باشد.</translation>
    </message>
    <message id="helpDisableIpv6Body">
        <source>The tunnel carries IPv4 only. With this on, IPv6 is switched off while connected, so no traffic can bypass the tunnel over IPv6.</source>
        <translation>تونل فقط IPv4 را منتقل می‌کند. با روشن بودن این گزینه، IPv6 در مدت اتصال خاموش می‌شود تا هیچ ترافیکی از طریق IPv6 از کنار تونل عبور نکند.</translation>
    </message>
    <message id="helpDisableIpv6When">
        <source>Keep it on unless a local device or service on your network only works over IPv6.</source>
        <translation>روشن نگه دارید، مگر اینکه دستگاه یا سرویسی در شبکهٔ شما فقط با IPv6 کار کند.</translation>
    </message>
    <message id="helpDnsBody">
        <source>DNS turns names such as example.com into the addresses your computer connects to. While connected, these lookups go through the tunnel to the server you choose here.</source>
        <translation>&#x200f;DNS نام‌هایی مانند example.com را به نشانی‌هایی تبدیل می‌کند که رایانهٔ شما به آن‌ها وصل می‌شود. در زمان اتصال، این درخواست‌ها از طریق تونل به سروری که اینجا انتخاب می‌کنید فرستاده می‌شوند.</translation>
    </message>
    <message id="helpDnsWhen">
        <source>Change it if a site does not open, or to block ads or malware with a filtering provider.</source>
        <translation>اگر سایتی باز نمی‌شود یا می‌خواهید با یک سرویس فیلترکننده تبلیغات و بدافزار را مسدود کنید، آن را تغییر دهید.</translation>
    </message>
    <message id="helpKillSwitchBody">
        <source>If the tunnel drops, the kill switch blocks your apps' traffic until the tunnel is back, so nothing leaks outside it.</source>
        <translation>اگر تونل قطع شود، Kill Switch ترافیک برنامه‌ها را تا برقراری دوبارهٔ تونل مسدود می‌کند تا چیزی بیرون از آن نشت نکند.</translation>
    </message>
    <message id="helpKillSwitchWhen">
        <source>On public Wi-Fi, or whenever your real address must never be exposed.</source>
        <translation>در وای‌فای عمومی، یا هر زمان که نشانی واقعی شما هرگز نباید فاش شود.</translation>
    </message>
    <message id="helpSystemKillSwitchBody">
        <source>A firewall rule on your computer blocks all traffic that does not go through the tunnel, including traffic from apps that ignore the proxy settings.</source>
        <translation>یک قانون دیوار آتش روی رایانهٔ شما همهٔ ترافیکی را که از تونل عبور نمی‌کند مسدود می‌کند، از جمله ترافیک برنامه‌هایی که تنظیمات پراکسی را نادیده می‌گیرند.</translation>
    </message>
    <message id="helpSystemKillSwitchWhen">
        <source>In restrictive networks, or when even a short leak would be a problem. It takes effect at the next connection.</source>
        <translation>در شبکه‌های محدود، یا وقتی حتی نشتی کوتاه هم مشکل‌ساز است. از اتصال بعدی اعمال می‌شود.</translation>
    </message>
    <message id="helpTlsFingerprintBody">
        <source>The tunnel's encrypted connection imitates a common web browser. By default the server picks the imitation; here you can force a specific one.</source>
        <translation>اتصال رمزگذاری‌شدهٔ تونل خود را شبیه یک مرورگر رایج نشان می‌دهد. به‌طور پیش‌فرض سرور این الگو را انتخاب می‌کند؛ اینجا می‌توانید الگوی مشخصی را اجبار کنید.</translation>
    </message>
    <message id="helpTlsFingerprintWhen">
        <source>Only if connections fail on your network and support suggests a specific fingerprint.</source>
        <translation>فقط وقتی اتصال در شبکهٔ شما برقرار نمی‌شود و پشتیبانی اثر انگشت مشخصی را پیشنهاد می‌کند.</translation>
    </message>
    <message id="helpVpnModeBody">
        <source>In VPN mode all traffic of the system is routed through the tunnel. When it is off, only apps that use the local proxy go through it.</source>
        <translation>در حالت VPN همهٔ ترافیک سیستم از تونل عبور می‌کند. وقتی خاموش باشد، فقط برنامه‌هایی که از پراکسی محلی استفاده می‌کنند از تونل می‌گذرند.</translation>
    </message>
    <message id="helpVpnModeWhen">
        <source>Keep it on unless you only want to route selected apps through a proxy.</source>
        <translation>روشن نگه دارید، مگر اینکه بخواهید فقط برنامه‌های مشخصی را از پراکسی عبور دهید.</translation>
    </message>
    <message id="helpWhenToEnable">
        <source>When to enable</source>
        <translation>چه زمانی روشن کنیم</translation>
    </message>
    <message id="localAuthContinue">
        <source>Continue anyway</source>
        <translation>در هر صورت ادامه بده</translation>
    </message>
    <message id="localAuthNoLockBody">
        <source>Anyone with this device could approve sign-ins. Set up a PIN in Settings → Security to require local auth before approving.</source>
        <translation>هر کسی که به این دستگاه دسترسی داشته باشد می‌تواند ورودها را تأیید کند. در «تنظیمات ← امنیت» یک PIN تنظیم کنید تا پیش از تأیید، احراز هویت محلی لازم باشد.</translation>
    </message>
    <message id="localAuthNoLockTitle">
        <source>App lock isn't enabled</source>
        <translation>قفل برنامه فعال نیست</translation>
    </message>
    <message id="lockAppLock">
        <source>App lock</source>
        <translation>قفل برنامه</translation>
    </message>
    <message id="lockAppLockDesc">
        <source>Require a PIN to open the app</source>
        <translation>درخواست PIN هنگام باز کردن برنامه</translation>
    </message>
    <message id="lockAppLockOn">
        <source>On</source>
        <translation>روشن</translation>
    </message>
    <message id="lockBiometric">
        <source>Biometric unlock</source>
        <translation>بازکردن قفل با بیومتریک</translation>
    </message>
    <message id="lockBiometricDesc">
        <source>Use Touch ID / Face ID instead of typing the PIN</source>
        <translation>استفاده از Touch ID / Face ID به‌جای وارد کردن PIN</translation>
    </message>
    <message id="lockBiometricUnavailable">
        <source>Not available on this device</source>
        <translation>در این دستگاه در دسترس نیست</translation>
    </message>
    <message id="lockChangePin">
        <source>Change PIN</source>
        <translation>تغییر PIN</translation>
    </message>
    <message id="lockChangePinDesc">
        <source>Set a new 4–6 digit PIN</source>
        <translation>تنظیم PIN جدید ۴ تا ۶ رقمی</translation>
    </message>
    <message id="lockDisableBody">
        <source>Anyone with access to your device will be able to open the app.</source>
        <translation>هر کسی که به دستگاه شما دسترسی داشته باشد می‌تواند برنامه را باز کند.</translation>
    </message>
    <message id="lockDisableConfirm">
        <source>Disable</source>
        <translation>غیرفعال کن</translation>
    </message>
    <message id="lockDisableTitle">
        <source>Disable app lock?</source>
        <translation>قفل برنامه غیرفعال شود؟</translation>
    </message>
    <message id="lockEnterPin">
        <source>Enter PIN</source>
        <translation>&#x200f;PIN را وارد کنید</translation>
    </message>
    <message id="lockForgotPin">
        <source>Forgot PIN?</source>
        <translation>&#x200f;PIN را فراموش کرده‌اید؟</translation>
    </message>
    <message id="lockForgotPinBody">
        <source>This will sign you out and remove the PIN. You'll have to log back in to use the tunnel.</source>
        <translation>با این کار از حساب خارج می‌شوید و PIN حذف می‌شود. برای استفاده از تونل باید دوباره وارد شوید.</translation>
    </message>
    <message id="lockForgotPinConfirm">
        <source>Sign out and reset</source>
        <translation>خروج و بازنشانی</translation>
    </message>
    <message id="lockForgotPinTitle">
        <source>Reset app lock?</source>
        <translation>قفل برنامه بازنشانی شود؟</translation>
    </message>
    <message id="lockNoRecoveryWarning">
        <source>If you forget the PIN you'll need to sign out and back in — there's no remote recovery.</source>
        <translation>اگر PIN را فراموش کنید باید از حساب خارج شوید و دوباره وارد شوید — بازیابی از راه دور وجود ندارد.</translation>
    </message>
    <message id="lockNow">
        <source>Lock now</source>
        <translation>قفل کردن اکنون</translation>
    </message>
    <message id="lockNowDesc">
        <source>Require PIN to reopen</source>
        <translation>برای باز کردن دوباره، PIN لازم است</translation>
    </message>
    <message id="lockPinChanged">
        <source>PIN updated</source>
        <translation>&#x200f;PIN به‌روزرسانی شد</translation>
    </message>
    <message id="lockPinBackspace">
        <source>Delete digit</source>
        <translation>حذف رقم</translation>
    </message>
    <message id="lockPinConfirmHint">
        <source>Type your PIN again to confirm.</source>
        <translation>برای تأیید، PIN را دوباره وارد کنید.</translation>
    </message>
    <message id="lockPinConfirmMismatch">
        <source>PINs don't match. Try again.</source>
        <translation>&#x200f;PINها یکسان نیستند. دوباره تلاش کنید.</translation>
    </message>
    <message id="lockPinConfirmTitle">
        <source>Confirm PIN</source>
        <translation>تأیید PIN</translation>
    </message>
    <message id="lockPinFormatError">
        <source>PIN must be 4–6 digits.</source>
        <translation>&#x200f;PIN باید ۴ تا ۶ رقم باشد.</translation>
    </message>
    <message id="lockPinSetHint">
        <source>4 to 6 digits.</source>
        <translation>۴ تا ۶ رقم.</translation>
    </message>
    <message id="lockPinSetNext">
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message id="lockPinSetSuccess">
        <source>App lock enabled</source>
        <translation>قفل برنامه فعال شد</translation>
    </message>
    <message id="lockPinSetTitle">
        <source>Set a PIN</source>
        <translation>تنظیم PIN</translation>
    </message>
    <message id="lockPolicy">
        <source>Lock when</source>
        <translation>زمان قفل شدن</translation>
    </message>
    <message id="lockPolicy15m">
        <source>After 15 minutes</source>
        <translation>پس از ۱۵ دقیقه</translation>
    </message>
    <message id="lockPolicy1m">
        <source>After 1 minute</source>
        <translation>پس از ۱ دقیقه</translation>
    </message>
    <message id="lockPolicy5m">
        <source>After 5 minutes</source>
        <translation>پس از ۵ دقیقه</translation>
    </message>
    <message id="lockPolicyImmediate">
        <source>Immediately on background</source>
        <translation>بلافاصله پس از رفتن به پس‌زمینه</translation>
    </message>
    <message id="lockPolicyStartup">
        <source>Only on app launch</source>
        <translation>فقط هنگام اجرای برنامه</translation>
    </message>
    <message id="lockUnlockReason">
        <source>Unlock Korvex</source>
        <translation>باز کردن قفل Korvex</translation>
    </message>
    <message id="lockWrongPin">
        <source>Wrong PIN</source>
        <translation>&#x200f;PIN اشتباه است</translation>
    </message>
    <message id="logs">
        <source>Logs</source>
        <translation>گزارش‌ها</translation>
    </message>
    <message id="logsClearSuccess">
        <source>Logs cleared</source>
        <translation>گزارش‌ها پاک شد</translation>
    </message>
    <message id="logsCopySuccess">
        <source>Logs copied to clipboard</source>
        <translation>گزارش‌ها در کلیپ‌بورد کپی شد</translation>
    </message>
    <message id="logsDesc">
        <source>View tunnel log file</source>
        <translation>مشاهدهٔ فایل گزارش تونل</translation>
    </message>
    <message id="logsNotFound">
        <source>No log file found at:</source>
        <translation>فایل گزارش در این مسیر پیدا نشد:</translation>
    </message>
    <message id="logsReadError">
        <source>Error reading logs: %1</source>
        <translation>خطا در خواندن گزارش‌ها: %1</translation>
    </message>
    <message id="logsClear">
        <source>Clear logs</source>
        <translation>پاک کردن گزارش‌ها</translation>
    </message>
    <message id="logsRefresh">
        <source>Refresh</source>
        <translation>بازخوانی</translation>
    </message>
    <message id="ticketsRefresh">
        <source>Refresh</source>
        <translation>بازخوانی</translation>
    </message>
    <message id="deviceCountLabel" numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n دستگاه</numerusform>
        </translation>
    </message>
    <message id="deviceNone">
        <source>No devices yet — start the tunnel to register this one here.</source>
        <translation>هنوز دستگاهی نیست — تونل را روشن کنید تا این دستگاه اینجا ثبت شود.</translation>
    </message>
    <message id="deviceRevokeBody">
        <source>The record for %1 will be removed; the next connection will re-register it.</source>
        <translation>سابقهٔ «%1» حذف می‌شود؛ در اتصال بعدی دوباره ثبت خواهد شد.</translation>
    </message>
    <message id="deviceRevokeConfirm">
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message id="deviceRevokeFailed">
        <source>Couldn't remove device</source>
        <translation>حذف دستگاه ممکن نشد</translation>
    </message>
    <message id="deviceRevokeSuccess">
        <source>Device removed</source>
        <translation>دستگاه حذف شد</translation>
    </message>
    <message id="deviceRevokeTitle">
        <source>Remove this device?</source>
        <translation>این دستگاه حذف شود؟</translation>
    </message>
    <message id="deviceUnknown">
        <source>Unnamed device</source>
        <translation>دستگاه بی‌نام</translation>
    </message>
    <message id="myDevices">
        <source>My devices</source>
        <translation>دستگاه‌های من</translation>
    </message>
    <message id="myDevicesDesc">
        <source>Devices that have connected through the tunnel</source>
        <translation>دستگاه‌هایی که از طریق تونل وصل شده‌اند</translation>
    </message>
    <message id="mySessions">
        <source>Active sessions</source>
        <translation>نشست‌های فعال</translation>
    </message>
    <message id="mySessionsDesc">
        <source>See and end sign-ins to your account</source>
        <translation>مشاهده و پایان دادن به ورودهای حساب شما</translation>
    </message>
    <message id="sessionAddByQr">
        <source>Add session by scanning QR</source>
        <translation>افزودن نشست با اسکن کد QR</translation>
    </message>
    <message id="sessionNone">
        <source>No active sessions yet — sign in on another device to see it here.</source>
        <translation>هنوز نشست فعالی نیست — در دستگاه دیگری وارد شوید تا اینجا نمایش داده شود.</translation>
    </message>
    <message id="sessionRevokeBody">
        <source>%1 will be ended the next time it tries to refresh.</source>
        <translation>«%1» دفعهٔ بعد که بخواهد تمدید شود پایان می‌یابد.</translation>
    </message>
    <message id="sessionRevokeConfirm">
        <source>End</source>
        <translation>پایان</translation>
    </message>
    <message id="sessionRevokeFailed">
        <source>Couldn't end session</source>
        <translation>پایان دادن به نشست ممکن نشد</translation>
    </message>
    <message id="sessionRevokeSuccess">
        <source>Session ended</source>
        <translation>نشست پایان یافت</translation>
    </message>
    <message id="sessionRevokeTitle">
        <source>End this session?</source>
        <translation>این نشست پایان یابد؟</translation>
    </message>
    <message id="sessionUnknown">
        <source>Unknown session</source>
        <translation>نشست ناشناخته</translation>
    </message>
    <message id="manageSubscription">
        <source>Manage subscription</source>
        <translation>مدیریت اشتراک</translation>
    </message>
    <message id="manageSubscriptionDesc">
        <source>Renew, change plan or view billing on the web</source>
        <translation>تمدید، تغییر طرح یا مشاهدهٔ صورت‌حساب در وب‌سایت</translation>
    </message>
    <message id="promoAlreadyUsed">
        <source>You've already redeemed this code.</source>
        <translation>شما قبلاً از این کد استفاده کرده‌اید.</translation>
    </message>
    <message id="promoApply">
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message id="promoCode">
        <source>Promo code</source>
        <translation>کد تخفیف</translation>
    </message>
    <message id="promoCodeHint">
        <source>Enter your code</source>
        <translation>کد خود را وارد کنید</translation>
    </message>
    <message id="promoErrorGeneric">
        <source>Couldn't apply code, try again.</source>
        <translation>اعمال کد ممکن نشد، دوباره تلاش کنید.</translation>
    </message>
    <message id="promoInvalid">
        <source>This code can't be applied directly — use it at checkout.</source>
        <translation>این کد را نمی‌توان مستقیم اعمال کرد — هنگام پرداخت از آن استفاده کنید.</translation>
    </message>
    <message id="promoNotFound">
        <source>Code not found.</source>
        <translation>کد پیدا نشد.</translation>
    </message>
    <message id="promoSuccessDays" numerus="yes">
        <source>Promo applied — %n day(s) added.</source>
        <translation>
            <numerusform>کد تخفیف اعمال شد — %n روز اضافه شد.</numerusform>
        </translation>
    </message>
    <message id="promoSuccessGeneric">
        <source>Promo applied.</source>
        <translation>کد تخفیف اعمال شد.</translation>
    </message>
    <message id="promoUnavailable">
        <source>This code is no longer available.</source>
        <translation>این کد دیگر در دسترس نیست.</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>اشتراک</translation>
    </message>
    <message id="subscriptionAutoRenewOff">
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message id="subscriptionAutoRenewOn">
        <source>On</source>
        <translation>روشن</translation>
    </message>
    <message id="subscriptionCycle">
        <source>Billing cycle</source>
        <translation>دورهٔ پرداخت</translation>
    </message>
    <message id="subscriptionExpiresAt">
        <source>Renews on</source>
        <translation>تاریخ تمدید</translation>
    </message>
    <message id="subscriptionExpiringWarning" numerus="yes">
        <source>Your subscription ends in %n day(s). Renew on the website to avoid downtime.</source>
        <translation>
            <numerusform>اشتراک شما %n روز دیگر تمام می‌شود. برای جلوگیری از قطع سرویس، آن را در وب‌سایت تمدید کنید.</numerusform>
        </translation>
    </message>
    <message id="subscriptionFree">
        <source>Free plan</source>
        <translation>طرح رایگان</translation>
    </message>
    <message id="subscriptionFreeBody">
        <source>Upgrade to remove the data cap, unlock more locations and add devices.</source>
        <translation>با ارتقا، سقف حجم داده برداشته می‌شود، مکان‌های بیشتری باز می‌شود و می‌توانید دستگاه اضافه کنید.</translation>
    </message>
    <message id="subscriptionHistory">
        <source>Payment history</source>
        <translation>تاریخچهٔ پرداخت</translation>
    </message>
    <message id="subscriptionHistoryEmpty">
        <source>No payments yet.</source>
        <translation>هنوز پرداختی انجام نشده است.</translation>
    </message>
    <message id="subscriptionMonths">
        <source>month(s)</source>
        <translation>ماه</translation>
    </message>
    <message id="subscriptionRenewal">
        <source>Auto-renew</source>
        <translation>تمدید خودکار</translation>
    </message>
    <message id="subscriptionStatusActive">
        <source>ACTIVE</source>
        <translation>فعال</translation>
    </message>
    <message id="subscriptionStatusCancelled">
        <source>CANCELLED</source>
        <translation>لغوشده</translation>
    </message>
    <message id="subscriptionStatusExpired">
        <source>EXPIRED</source>
        <translation>منقضی‌شده</translation>
    </message>
    <message id="subscriptionStatusPastDue">
        <source>PAST DUE</source>
        <translation>سررسید گذشته</translation>
    </message>
    <message id="subscriptionStatusTrial">
        <source>TRIAL</source>
        <translation>آزمایشی</translation>
    </message>
    <message id="subscriptionUpgrade">
        <source>View plans on the website</source>
        <translation>مشاهدهٔ طرح‌ها در وب‌سایت</translation>
    </message>
    <message id="referralAnon">
        <source>Anonymous user</source>
        <translation>کاربر ناشناس</translation>
    </message>
    <message id="referralCopied">
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message id="referralCopyLink">
        <source>Copy link</source>
        <translation>کپی پیوند</translation>
    </message>
    <message id="referralEmpty">
        <source>No invitees yet. Share your link to start earning.</source>
        <translation>هنوز کسی دعوت نشده است. پیوند خود را به اشتراک بگذارید تا پاداش بگیرید.</translation>
    </message>
    <message id="referralHowItWorks">
        <source>Friends who sign up via your link get a discount, and you earn subscription days when they stay.</source>
        <translation>دوستانی که با پیوند شما ثبت‌نام کنند تخفیف می‌گیرند و اگر بمانند، شما روزهای اشتراک هدیه می‌گیرید.</translation>
    </message>
    <message id="referralInvitedHeader">
        <source>Invited friends</source>
        <translation>دوستان دعوت‌شده</translation>
    </message>
    <message id="referralLoadError">
        <source>Failed to load referral data</source>
        <translation>بارگیری اطلاعات دعوت ممکن نشد</translation>
    </message>
    <message id="referralRetry">
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message id="referralRewardDays" numerus="yes">
        <source>+%n days</source>
        <translation>
            <numerusform>+%n روز</numerusform>
        </translation>
    </message>
    <message id="referralRewardPending">
        <source>Pending</source>
        <translation>در انتظار</translation>
    </message>
    <message id="referralStatsGranted">
        <source>Granted</source>
        <translation>اعطاشده</translation>
    </message>
    <message id="referralStatsInvited">
        <source>Invited</source>
        <translation>دعوت‌شده</translation>
    </message>
    <message id="referralStatsPending">
        <source>Pending</source>
        <translation>در انتظار</translation>
    </message>
    <message id="referralStatsTileSubtitle">
        <source>Invited friends and rewards</source>
        <translation>دوستان دعوت‌شده و پاداش‌ها</translation>
    </message>
    <message id="referralStatsTitle">
        <source>Invite stats</source>
        <translation>آمار دعوت‌ها</translation>
    </message>
    <message id="referralStatsTooltip">
        <source>My invite stats</source>
        <translation>آمار دعوت‌های من</translation>
    </message>
    <message id="referralTileSubtitle">
        <source>Share your link, earn subscription days</source>
        <translation>پیوند را به اشتراک بگذارید و روز اشتراک بگیرید</translation>
    </message>
    <message id="referralTitle">
        <source>Invite a friend</source>
        <translation>دعوت از دوستان</translation>
    </message>
    <message id="statsByNodeTitle">
        <source>By server</source>
        <translation>بر اساس سرور</translation>
    </message>
    <message id="statsNoData">
        <source>No data yet — connect to a server and check back later.</source>
        <translation>هنوز داده‌ای نیست — به یک سرور وصل شوید و بعداً دوباره سر بزنید.</translation>
    </message>
    <message id="statsPeriod1d">
        <source>1d</source>
        <translation>۱ روز</translation>
    </message>
    <message id="statsPeriod30d">
        <source>30d</source>
        <translation>۳۰ روز</translation>
    </message>
    <message id="statsPeriod7d">
        <source>7d</source>
        <translation>۷ روز</translation>
    </message>
    <message id="statsPeriod90d">
        <source>90d</source>
        <translation>۹۰ روز</translation>
    </message>
    <message id="statsRemaining">
        <source>%1 remaining</source>
        <translation>%1 باقی مانده</translation>
    </message>
    <message id="statsSparklineTitle">
        <source>Daily traffic</source>
        <translation>ترافیک روزانه</translation>
    </message>
    <message id="statsTileDesc">
        <source>Traffic over time and per server</source>
        <translation>ترافیک در طول زمان و به تفکیک سرور</translation>
    </message>
    <message id="statsTitle">
        <source>Usage</source>
        <translation>مصرف</translation>
    </message>
    <message id="statsUnlimited">
        <source>UNLIMITED</source>
        <translation>نامحدود</translation>
    </message>
    <message id="statsUsageTitle">
        <source>Plan usage</source>
        <translation>مصرف طرح</translation>
    </message>
    <message id="statsUsedInPeriod">
        <source>in the last %1</source>
        <translation>در %1 گذشته</translation>
    </message>
    <message id="statsUsedOf">
        <source>of %1</source>
        <translation>از %1</translation>
    </message>
    <message id="syncedJustNow">
        <source>Synced just now</source>
        <translation>همین حالا همگام‌سازی شد</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>همگام‌سازی ناموفق بود</translation>
    </message>
    <message id="syncing">
        <source>Syncing…</source>
        <translation>در حال همگام‌سازی…</translation>
    </message>
    <message id="syncNow">
        <source>Sync now</source>
        <translation>همگام‌سازی کن</translation>
    </message>
    <message id="passphraseBothCopied">
        <source>Account number and passphrase copied</source>
        <translation>شمارهٔ حساب و عبارت عبور کپی شد</translation>
    </message>
    <message id="passphraseCopyBoth">
        <source>Copy both</source>
        <translation>کپی هر دو</translation>
    </message>
    <message id="passphraseDownload">
        <source>Save as file</source>
        <translation>ذخیره به‌صورت فایل</translation>
    </message>
    <message id="passphraseFileBody">
        <source>Korvex — anonymous account

Account number: %1
Passphrase: %2

Keep this file safe. There is no recovery if you lose either value. Sign in via 'Sign in by passphrase' on the login screen.</source>
        <translation>&#x200f;Korvex — حساب ناشناس

شمارهٔ حساب: %1
عبارت عبور: %2

این فایل را در جای امنی نگه دارید. اگر هر یک از این دو را گم کنید، راهی برای بازیابی وجود ندارد. برای ورود، در صفحهٔ ورود گزینهٔ «ورود با عبارت عبور» را انتخاب کنید.</translation>
    </message>
    <message id="passphraseFileSaved">
        <source>Saved to %1</source>
        <translation>در %1 ذخیره شد</translation>
    </message>
    <message id="passphraseFileSaveFailed">
        <source>Could not save file: %1</source>
        <translation>ذخیرهٔ فایل ممکن نشد: %1</translation>
    </message>
    <message id="qrApproveLoginBody">
        <source>A device wants to sign in to your account. Approve only if you started this — anyone else's QR could grant them access.</source>
        <translation>دستگاهی می‌خواهد وارد حساب شما شود. فقط اگر خودتان این کار را شروع کرده‌اید تأیید کنید — کد QR شخص دیگری می‌تواند به او دسترسی بدهد.</translation>
    </message>
    <message id="qrApproveLoginConfirm">
        <source>Approve</source>
        <translation>تأیید</translation>
    </message>
    <message id="qrApproveLoginTitle">
        <source>Approve sign-in?</source>
        <translation>ورود تأیید شود؟</translation>
    </message>
    <message id="qrApproveNeedLogin">
        <source>Sign in on this device first to approve a QR sign-in</source>
        <translation>برای تأیید ورود با QR، ابتدا در همین دستگاه وارد شوید</translation>
    </message>
    <message id="qrApproveNonceHint">
        <source>If you didn't ask another device to sign in just now, cancel.</source>
        <translation>اگر همین الان از دستگاه دیگری درخواست ورود نداده‌اید، لغو کنید.</translation>
    </message>
    <message id="qrApproveSuccess">
        <source>Sign-in approved</source>
        <translation>ورود تأیید شد</translation>
    </message>
    <message id="qrLoginCountdown" numerus="yes">
        <source>Expires in %ns</source>
        <translation>
            <numerusform>%n ثانیه تا انقضا</numerusform>
        </translation>
    </message>
    <message id="qrLoginErrorBody">
        <source>Check your internet connection and try again.</source>
        <translation>اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="qrLoginErrorTitle">
        <source>Couldn't start QR sign-in</source>
        <translation>شروع ورود با QR ممکن نشد</translation>
    </message>
    <message id="qrLoginExpiredBody">
        <source>The code timed out. Generate a fresh one and scan it from your other device.</source>
        <translation>زمان کد تمام شد. کد تازه‌ای بسازید و آن را با دستگاه دیگرتان اسکن کنید.</translation>
    </message>
    <message id="qrLoginExpiredTitle">
        <source>QR code expired</source>
        <translation>کد QR منقضی شد</translation>
    </message>
    <message id="qrLoginExplain">
        <source>On a phone where you're already signed in, scan this code to sign this device in.</source>
        <translation>روی گوشی‌ای که در آن وارد حساب شده‌اید، این کد را اسکن کنید تا این دستگاه وارد شود.</translation>
    </message>
    <message id="qrLoginRefresh">
        <source>New QR code</source>
        <translation>کد QR جدید</translation>
    </message>
    <message id="qrLoginRejectedBody">
        <source>This QR code was issued to a different device. Generate a new one here and try again.</source>
        <translation>این کد QR برای دستگاه دیگری صادر شده است. اینجا کد جدیدی بسازید و دوباره تلاش کنید.</translation>
    </message>
    <message id="qrLoginRejectedTitle">
        <source>Sign-in rejected</source>
        <translation>ورود رد شد</translation>
    </message>
    <message id="qrLoginTitle">
        <source>Sign in via QR</source>
        <translation>ورود با کد QR</translation>
    </message>
    <message id="qrLoginUnsupportedBack">
        <source>Back to sign-in</source>
        <translation>بازگشت به ورود</translation>
    </message>
    <message id="qrLoginUnsupportedBody">
        <source>This server doesn't have QR sign-in enabled. Use email and password instead.</source>
        <translation>ورود با QR روی این سرور فعال نیست. با ایمیل و رمز عبور وارد شوید.</translation>
    </message>
    <message id="qrLoginUnsupportedTitle">
        <source>QR sign-in not available</source>
        <translation>ورود با QR در دسترس نیست</translation>
    </message>
    <message id="qrLoginWaitingHint">
        <source>Waiting for approval…</source>
        <translation>در انتظار تأیید…</translation>
    </message>
    <message id="speedTest">
        <source>Speed test</source>
        <translation>تست سرعت</translation>
    </message>
    <message id="speedTestClearHistory">
        <source>Clear history</source>
        <translation>پاک کردن تاریخچه</translation>
    </message>
    <message id="speedTestDesc">
        <source>Measure throughput through the active tunnel</source>
        <translation>اندازه‌گیری سرعت از طریق تونل فعال</translation>
    </message>
    <message id="speedTestDone">
        <source>Done</source>
        <translation>انجام شد</translation>
    </message>
    <message id="speedTestDownload">
        <source>Download</source>
        <translation>دانلود</translation>
    </message>
    <message id="speedTestError">
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message id="speedTestHistory">
        <source>History</source>
        <translation>تاریخچه</translation>
    </message>
    <message id="speedTestIdle">
        <source>Ready</source>
        <translation>آماده</translation>
    </message>
    <message id="speedTestJitter">
        <source>Jitter</source>
        <translation>جیتر</translation>
    </message>
    <message id="speedTestLatency">
        <source>Latency</source>
        <translation>تأخیر</translation>
    </message>
    <message id="speedTestLeaderboard">
        <source>Leaderboard</source>
        <translation>رتبه‌بندی</translation>
    </message>
    <message id="speedTestMs">
        <source>ms</source>
        <translation>میلی‌ثانیه</translation>
    </message>
    <message id="speedTestNoHistory">
        <source>No tests yet — run one above to see it here.</source>
        <translation>هنوز تستی انجام نشده — یک تست در بالا اجرا کنید تا اینجا نمایش داده شود.</translation>
    </message>
    <message id="speedTestNoServer">
        <source>No server selected</source>
        <translation>سروری انتخاب نشده است</translation>
    </message>
    <message id="speedTestNotConnected">
        <source>Connect to a server to run a speed test</source>
        <translation>برای اجرای تست سرعت به یک سرور وصل شوید</translation>
    </message>
    <message id="speedTestPhaseDownload">
        <source>Measuring download…</source>
        <translation>در حال اندازه‌گیری دانلود…</translation>
    </message>
    <message id="speedTestPhaseLatency">
        <source>Measuring latency…</source>
        <translation>در حال اندازه‌گیری تأخیر…</translation>
    </message>
    <message id="speedTestPhaseUpload">
        <source>Measuring upload…</source>
        <translation>در حال اندازه‌گیری آپلود…</translation>
    </message>
    <message id="speedTestRun">
        <source>Run</source>
        <translation>اجرا</translation>
    </message>
    <message id="speedTestRunAll">
        <source>All servers</source>
        <translation>همهٔ سرورها</translation>
    </message>
    <message id="speedTestStart">
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message id="speedTestStop">
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message id="speedTestUnit">
        <source>Mbps</source>
        <translation>مگابیت بر ثانیه</translation>
    </message>
    <message id="speedTestUpload">
        <source>Upload</source>
        <translation>آپلود</translation>
    </message>
    <message id="myTickets">
        <source>My tickets</source>
        <translation>درخواست‌های من</translation>
    </message>
    <message id="myTicketsDesc">
        <source>View your support requests and replies</source>
        <translation>مشاهدهٔ درخواست‌های پشتیبانی و پاسخ‌ها</translation>
    </message>
    <message id="supportAnonymous">
        <source>Submit anonymously</source>
        <translation>ارسال ناشناس</translation>
    </message>
    <message id="supportAnonymousDesc">
        <source>Your account ID is not attached to this ticket. Note: support won't be able to reply to an anonymous ticket</source>
        <translation>شناسهٔ حساب شما به این درخواست پیوست نمی‌شود. توجه: پشتیبانی نمی‌تواند به درخواست ناشناس پاسخ دهد</translation>
    </message>
    <message id="supportAttachLogs">
        <source>Attach recent logs</source>
        <translation>پیوست گزارش‌های اخیر</translation>
    </message>
    <message id="supportAttachLogsDescDesktop">
        <source>Last ~500 lines from korvex.log are appended to the ticket. These are app diagnostics only — not your browsing or network traffic — and are safe to share</source>
        <translation>حدود ۵۰۰ خط آخر korvex.log به درخواست افزوده می‌شود. این‌ها فقط اطلاعات عیب‌یابی برنامه‌اند — نه سابقهٔ مرور یا ترافیک شبکهٔ شما — و اشتراک‌گذاری‌شان بی‌خطر است</translation>
    </message>
    <message id="supportDesc">
        <source>Get help, send logs to the support team</source>
        <translation>دریافت کمک و ارسال گزارش‌ها به تیم پشتیبانی</translation>
    </message>
    <message id="supportDescriptionHint">
        <source>What were you doing? What did you expect to happen?</source>
        <translation>چه کاری انجام می‌دادید؟ انتظار داشتید چه اتفاقی بیفتد؟</translation>
    </message>
    <message id="supportDescriptionLabel">
        <source>Description</source>
        <translation>توضیحات</translation>
    </message>
    <message id="supportDescriptionTooShort">
        <source>Please describe the issue in at least a few words</source>
        <translation>لطفاً مشکل را دست‌کم در چند کلمه توضیح دهید</translation>
    </message>
    <message id="supportFailure">
        <source>Couldn't submit the ticket. Please try again later.</source>
        <translation>ارسال درخواست ممکن نشد. لطفاً بعداً دوباره تلاش کنید.</translation>
    </message>
    <message id="supportFormDesc">
        <source>Describe what went wrong. The team replies on the email tied to your account.</source>
        <translation>توضیح دهید چه مشکلی پیش آمد. تیم به ایمیل متصل به حساب شما پاسخ می‌دهد.</translation>
    </message>
    <message id="supportFormTitle">
        <source>Contact support</source>
        <translation>تماس با پشتیبانی</translation>
    </message>
    <message id="supportSubmit">
        <source>Submit</source>
        <translation>ارسال</translation>
    </message>
    <message id="supportSubmitting">
        <source>Submitting…</source>
        <translation>در حال ارسال…</translation>
    </message>
    <message id="supportSuccessBody">
        <source>Your ticket has been created. Replies arrive in your account email.</source>
        <translation>درخواست شما ثبت شد. پاسخ‌ها به ایمیل حساب شما ارسال می‌شوند.</translation>
    </message>
    <message id="supportSuccessBodyWithNumber">
        <source>Ticket #%1 created. Replies arrive in your account email.</source>
        <translation>درخواست شمارهٔ %1 ثبت شد. پاسخ‌ها به ایمیل حساب شما ارسال می‌شوند.</translation>
    </message>
    <message id="supportSuccessTitle">
        <source>Ticket received</source>
        <translation>درخواست دریافت شد</translation>
    </message>
    <message id="supportTitle">
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message id="supportTypeBilling">
        <source>Billing / subscription</source>
        <translation>پرداخت / اشتراک</translation>
    </message>
    <message id="supportTypeConnection">
        <source>Connection issue</source>
        <translation>مشکل اتصال</translation>
    </message>
    <message id="supportTypeLabel">
        <source>Problem type</source>
        <translation>نوع مشکل</translation>
    </message>
    <message id="supportTypeOther">
        <source>Something else</source>
        <translation>موضوع دیگر</translation>
    </message>
    <message id="ticketAuthorSupport">
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message id="ticketAuthorSystem">
        <source>System</source>
        <translation>سیستم</translation>
    </message>
    <message id="ticketAuthorYou">
        <source>You</source>
        <translation>شما</translation>
    </message>
    <message id="ticketClosedNotice">
        <source>This ticket is closed. Open a new one to continue.</source>
        <translation>این درخواست بسته شده است. برای ادامه، درخواست جدیدی ثبت کنید.</translation>
    </message>
    <message id="ticketReplyHint">
        <source>Write a reply…</source>
        <translation>پاسخ خود را بنویسید…</translation>
    </message>
    <message id="ticketsEmpty">
        <source>You haven't opened any tickets yet</source>
        <translation>هنوز هیچ درخواستی ثبت نکرده‌اید</translation>
    </message>
    <message id="ticketSend">
        <source>Send</source>
        <translation>ارسال</translation>
    </message>
    <message id="ticketSendFailed">
        <source>Couldn't send your reply. Please try again.</source>
        <translation>ارسال پاسخ ممکن نشد. لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message id="ticketSending">
        <source>Sending…</source>
        <translation>در حال ارسال…</translation>
    </message>
    <message id="ticketsListError">
        <source>Couldn't load your tickets. Pull to retry.</source>
        <translation>بارگیری درخواست‌ها ممکن نشد. برای تلاش دوباره به پایین بکشید.</translation>
    </message>
    <message id="ticketStatusClosed">
        <source>Closed</source>
        <translation>بسته</translation>
    </message>
    <message id="ticketStatusOpen">
        <source>Open</source>
        <translation>باز</translation>
    </message>
    <message id="ticketStatusPending">
        <source>In progress</source>
        <translation>در حال بررسی</translation>
    </message>
    <message id="ticketStatusResolved">
        <source>Resolved</source>
        <translation>حل‌شده</translation>
    </message>
    <message id="updateAvailableTitle">
        <source>Version %1 available</source>
        <translation>نسخهٔ %1 در دسترس است</translation>
    </message>
    <message id="updateBannerSubtitle">
        <source>Tap to download the update</source>
        <translation>برای دانلود به‌روزرسانی بزنید</translation>
    </message>
    <message id="updateCheckFailed">
        <source>Couldn't check for updates</source>
        <translation>بررسی به‌روزرسانی ممکن نشد</translation>
    </message>
    <message id="updateCheckTitle">
        <source>Check for updates</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message id="updateLater">
        <source>Later</source>
        <translation>بعداً</translation>
    </message>
    <message id="updateUpToDate">
        <source>You're on the latest version</source>
        <translation>آخرین نسخه را دارید</translation>
    </message>
    <message id="setupAssistantCardTitle">
        <source>Setup Assistant</source>
        <translation>دستیار راه‌اندازی</translation>
    </message>
    <message id="wizardAutoConnectBody">
        <source>If on, Korvex reconnects to your last-used server as soon as you launch the app.</source>
        <translation>اگر روشن باشد، Korvex به محض اجرای برنامه به آخرین سروری که استفاده کرده‌اید وصل می‌شود.</translation>
    </message>
    <message id="wizardAutoConnectNo">
        <source>No — I'll click Connect myself</source>
        <translation>نه — خودم روی اتصال می‌زنم</translation>
    </message>
    <message id="wizardAutoConnectTitle">
        <source>Connect automatically when Korvex opens?</source>
        <translation>هنگام باز شدن Korvex خودکار وصل شود؟</translation>
    </message>
    <message id="wizardAutoConnectYes">
        <source>Yes — connect on launch</source>
        <translation>بله — هنگام اجرا وصل شو</translation>
    </message>
    <message id="wizardAutostartBody">
        <source>Korvex will run in the background and reconnect to your last server without you having to open it.</source>
        <translation>&#x200f;Korvex در پس‌زمینه اجرا می‌شود و بدون اینکه لازم باشد آن را باز کنید، دوباره به آخرین سرور شما وصل می‌شود.</translation>
    </message>
    <message id="wizardAutostartNo">
        <source>No — I'll launch it manually</source>
        <translation>نه — خودم اجرایش می‌کنم</translation>
    </message>
    <message id="wizardAutostartTitle">
        <source>Launch Korvex when your computer starts?</source>
        <translation>&#x200f;Korvex هنگام روشن شدن رایانه اجرا شود؟</translation>
    </message>
    <message id="wizardAutostartYes">
        <source>Yes — launch at startup</source>
        <translation>بله — هنگام روشن شدن اجرا شود</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message id="wizardBack">
        <source>Back</source>
        <translation>قبلی</translation>
    </message>
    <message id="wizardDnsAdguard">
        <source>AdGuard — blocks ads and trackers</source>
        <translation>&#x200f;AdGuard — تبلیغات و ردیاب‌ها را مسدود می‌کند</translation>
    </message>
    <message id="wizardDnsBody">
        <source>DNS turns names into IP addresses. Different providers have different privacy and blocking behaviour. You can change this any time.</source>
        <translation>&#x200f;DNS نام‌ها را به نشانی IP تبدیل می‌کند. سرویس‌دهنده‌های مختلف از نظر حریم خصوصی و مسدودسازی رفتار متفاوتی دارند. هر زمان بخواهید می‌توانید آن را تغییر دهید.</translation>
    </message>
    <message id="wizardDnsCloudflare">
        <source>Cloudflare — fast, no logs</source>
        <translation>&#x200f;Cloudflare — سریع و بدون ثبت گزارش</translation>
    </message>
    <message id="wizardDnsGoogle">
        <source>Google — maximum compatibility</source>
        <translation>&#x200f;Google — بیشترین سازگاری</translation>
    </message>
    <message id="wizardDnsQuad9">
        <source>Quad9 — blocks malware and phishing</source>
        <translation>&#x200f;Quad9 — بدافزار و فیشینگ را مسدود می‌کند</translation>
    </message>
    <message id="wizardDnsTitle">
        <source>Pick a DNS provider</source>
        <translation>یک سرویس‌دهندهٔ DNS انتخاب کنید</translation>
    </message>
    <message id="wizardDoneBody">
        <source>Your settings are saved. You can re-run this assistant any time from the main screen.</source>
        <translation>تنظیمات شما ذخیره شد. هر زمان بخواهید می‌توانید این دستیار را از صفحهٔ اصلی دوباره اجرا کنید.</translation>
    </message>
    <message id="wizardDoneTitle">
        <source>All set</source>
        <translation>همه‌چیز آماده است</translation>
    </message>
    <message id="wizardFinish">
        <source>Done</source>
        <translation>انجام شد</translation>
    </message>
    <message id="wizardNext">
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message id="wizardRegionBody">
        <source>We'll pick the safest defaults for your environment. You can always change them later in Settings.</source>
        <translation>امن‌ترین تنظیمات پیش‌فرض را برای شرایط شما انتخاب می‌کنیم. همیشه می‌توانید بعداً آن‌ها را در تنظیمات تغییر دهید.</translation>
    </message>
    <message id="wizardRegionRestrictive">
        <source>Russia, Iran, China or another restrictive region</source>
        <translation>روسیه، ایران، چین یا منطقهٔ محدود دیگری</translation>
    </message>
    <message id="wizardRegionRestrictiveHint">
        <source>Enables System Kill Switch and disables IPv6 for extra leak protection.</source>
        <translation>&#x200f;Kill Switch سیستمی را روشن و IPv6 را خاموش می‌کند تا از نشت بیشتر جلوگیری شود.</translation>
    </message>
    <message id="wizardRegionStandard">
        <source>Anywhere else</source>
        <translation>جای دیگر</translation>
    </message>
    <message id="wizardRegionStandardHint">
        <source>Uses balanced defaults.</source>
        <translation>از تنظیمات پیش‌فرض متعادل استفاده می‌کند.</translation>
    </message>
    <message id="wizardRegionTitle">
        <source>Where will you use this VPN?</source>
        <translation>از این VPN کجا استفاده می‌کنید؟</translation>
    </message>
    <message id="wizardSkip">
        <source>Skip</source>
        <translation>رد شدن</translation>
    </message>
    <message id="wizardStep">
        <source>Step %1 of 5</source>
        <translation>مرحلهٔ %1 از 5</translation>
    </message>
    <message id="wizardTitle">
        <source>Setup Assistant</source>
        <translation>دستیار راه‌اندازی</translation>
    </message>
    <message id="wizardWifiBody">
        <source>Public networks can intercept traffic. Kill Switch blocks app traffic the moment the tunnel drops so nothing leaks while it reconnects.</source>
        <translation>شبکه‌های عمومی می‌توانند ترافیک را شنود کنند. Kill Switch به محض قطع شدن تونل ترافیک برنامه‌ها را مسدود می‌کند تا در زمان اتصال دوباره چیزی نشت نکند.</translation>
    </message>
    <message id="wizardWifiNo">
        <source>No — leave it off</source>
        <translation>نه — خاموش بماند</translation>
    </message>
    <message id="wizardWifiTitle">
        <source>Do you often connect from public WiFi?</source>
        <translation>اغلب از وای‌فای عمومی وصل می‌شوید؟</translation>
    </message>
    <message id="wizardWifiYes">
        <source>Yes — enable Kill Switch</source>
        <translation>بله — Kill Switch روشن شود</translation>
    </message>
    <message id="daysAgo" numerus="yes">
        <source>%nd ago</source>
        <translation>
            <numerusform>%n روز پیش</numerusform>
        </translation>
    </message>
    <message id="hoursAgo" numerus="yes">
        <source>%nh ago</source>
        <translation>
            <numerusform>%n ساعت پیش</numerusform>
        </translation>
    </message>
    <message id="justNow">
        <source>just now</source>
        <translation>همین حالا</translation>
    </message>
    <message id="minutesAgo" numerus="yes">
        <source>%nm ago</source>
        <translation>
            <numerusform>%n دقیقه پیش</numerusform>
        </translation>
    </message>
    <message id="loading">
        <source>Loading</source>
        <translation>در حال بارگذاری</translation>
    </message>
    <message id="tabRoutes">
        <source>Routes</source>
        <translation>مسیرها</translation>
    </message>
    <message id="routesTitle">
        <source>Routes</source>
        <translation>مسیرها</translation>
    </message>
    <message id="routesLocations">
        <source>Locations</source>
        <translation>مکان‌ها</translation>
    </message>
    <message id="routesNetwork">
        <source>Network</source>
        <translation>شبکه</translation>
    </message>
    <message id="routesNetworkLead">
        <source>Tunnel DNS resolver and IPv6.</source>
        <translation>حل‌کنندهٔ DNS و IPv6 برای تونل.</translation>
    </message>
    <message id="locationAuto">
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message id="locationChoose">
        <source>Choose location</source>
        <translation>انتخاب مکان</translation>
    </message>
    <message id="locationChange">
        <source>change ›</source>
        <translation>تغییر ‹</translation>
    </message>
    <message id="locationsAutoRecommended">
        <source>· recommended</source>
        <translation>· پیشنهادی</translation>
    </message>
    <message id="locationsAutoSubtitle">
        <source>We pick the fastest node</source>
        <translation>سریع‌ترین گره را خودمان انتخاب می‌کنیم</translation>
    </message>
    <message id="locationsHint">
        <source>Tap a country — we pick a fast server. Expand to choose one manually.</source>
        <translation>روی یک کشور بزنید تا سرور سریعی برایتان انتخاب کنیم. برای انتخاب دستی سرور، کشور را باز کنید.</translation>
    </message>
    <message id="locationsHintFree">
        <source>Tap a country — we pick a fast server. Expand to choose one manually (Pro).</source>
        <translation>روی یک کشور بزنید تا سرور سریعی برایتان انتخاب کنیم. برای انتخاب دستی سرور، کشور را باز کنید (نیازمند Pro).</translation>
    </message>
    <message id="locationsRefreshPings">
        <source>Refresh pings</source>
        <translation>به‌روزرسانی پینگ‌ها</translation>
    </message>
    <message id="locationsPinging">
        <source>Pinging…</source>
        <translation>در حال پینگ…</translation>
    </message>
    <message id="locationsLoadFailed">
        <source>Couldn’t load locations</source>
        <translation>بارگذاری مکان‌ها ممکن نشد</translation>
    </message>
    <message id="locationsEmpty">
        <source>No locations yet</source>
        <translation>هنوز مکانی وجود ندارد</translation>
    </message>
    <message id="locationsLaw">
        <source>law %1</source>
        <translation>حوزهٔ قضایی %1</translation>
    </message>
    <message id="locationsAppliesOnConnect">
        <source>%1 — applies on connect</source>
        <translation>%1 — هنگام اتصال اعمال می‌شود</translation>
    </message>
    <message id="pingFailed">
        <source>n/a</source>
        <translation>ناموجود</translation>
    </message>
    <message id="selected">
        <source>Selected</source>
        <translation>انتخاب‌شده</translation>
    </message>
    <message id="expand">
        <source>Expand</source>
        <translation>باز کردن</translation>
    </message>
    <message id="collapse">
        <source>Collapse</source>
        <translation>بستن</translation>
    </message>
    <message id="trustExit">
        <source>Exit</source>
        <translation>خروجی</translation>
    </message>
    <message id="trustCity">
        <source>City</source>
        <translation>شهر</translation>
    </message>
    <message id="trustProtocol">
        <source>Protocol</source>
        <translation>پروتکل</translation>
    </message>
    <message id="trustAdaptive">
        <source>adaptive</source>
        <translation>تطبیقی</translation>
    </message>
    <message id="trustPing">
        <source>Ping</source>
        <translation>پینگ</translation>
    </message>
    <message id="trustPingMs">
        <source>%1 ms</source>
        <translation>%1 میلی‌ثانیه</translation>
    </message>
    <message id="trustServerLogs">
        <source>Server logs</source>
        <translation>لاگ سرور</translation>
    </message>
    <message id="trustLogsKept">
        <source>kept</source>
        <translation>نگه‌داری می‌شود</translation>
    </message>
    <message id="trustNoLogs">
        <source>no logs</source>
        <translation>بدون لاگ</translation>
    </message>
    <message id="powerButton">
        <source>Power</source>
        <translation>روشن/خاموش</translation>
    </message>
    <message id="accountIdHeader">
        <source>Account ID</source>
        <translation>شناسهٔ حساب</translation>
    </message>
    <message id="accountIdSubtitle">
        <source>Quote this number when you contact support</source>
        <translation>هنگام تماس با پشتیبانی این شماره را اعلام کنید</translation>
    </message>
    <message id="accountNamed">
        <source>Account %1</source>
        <translation>حساب %1</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message id="copied">
        <source>Copied</source>
        <translation>کپی شد</translation>
    </message>
    <message id="loginEmail">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>رمز عبور</translation>
    </message>
    <message id="fieldInvalid">
        <source>invalid</source>
        <translation>نامعتبر</translation>
    </message>
    <message id="fieldRequired">
        <source>required</source>
        <translation>الزامی</translation>
    </message>
    <message id="locationsNodeCount" numerus="yes">
        <source>%n nodes</source>
        <translation>
            <numerusform>%n گره</numerusform>
        </translation>
    </message>
    <message id="routesPolicies">
        <source>Policies</source>
        <translation>سیاست‌ها</translation>
    </message>
    <message id="policiesIntroTitle">
        <source>Traffic rules.</source>
        <translation>قوانین ترافیک.</translation>
    </message>
    <message id="policiesIntroBody">
        <source>What goes via VPN, direct, or blocked. Rest is auto.</source>
        <translation>چه چیزی از VPN، چه چیزی مستقیم و چه چیزی مسدود. بقیه خودکار است.</translation>
    </message>
    <message id="policiesRules">
        <source>Rules</source>
        <translation>قوانین</translation>
    </message>
    <message id="policiesAddRule">
        <source>+ rule</source>
        <translation>+ قانون</translation>
    </message>
    <message id="policiesExpert">
        <source>Expert ›</source>
        <translation>پیشرفته ›</translation>
    </message>
    <message id="policiesEmpty">
        <source>No rules yet. “+ rule” sends a domain straight past the VPN.</source>
        <translation>هنوز قانونی نیست. «+ قانون» یک دامنه را مستقیم و بدون VPN می‌فرستد.</translation>
    </message>
    <message id="policiesBypassesVpn">
        <source>bypasses VPN</source>
        <translation>بدون VPN</translation>
    </message>
    <message id="policiesViaVpn">
        <source>via VPN</source>
        <translation>از طریق VPN</translation>
    </message>
    <message id="policiesDirect">
        <source>direct</source>
        <translation>مستقیم</translation>
    </message>
    <message id="policiesBlock">
        <source>block</source>
        <translation>مسدود</translation>
    </message>
    <message id="policiesChipVpn">
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message id="policiesDirectDomainTitle">
        <source>Direct domain</source>
        <translation>دامنهٔ مستقیم</translation>
    </message>
    <message id="policiesEditDomainTitle">
        <source>Edit domain</source>
        <translation>ویرایش دامنه</translation>
    </message>
    <message id="policiesDomainNote">
        <source>This domain goes straight past the VPN.</source>
        <translation>این دامنه مستقیم و بدون VPN می‌رود.</translation>
    </message>
    <message id="policiesDomainField">
        <source>Domain</source>
        <translation>دامنه</translation>
    </message>
    <message id="policiesEditDomain">
        <source>Edit %1</source>
        <translation>ویرایش %1</translation>
    </message>
    <message id="policiesRemoveDomain">
        <source>Remove %1</source>
        <translation>حذف %1</translation>
    </message>
    <message id="policiesReconnecting">
        <source>Reconnecting to apply…</source>
        <translation>برای اعمال، دوباره وصل می‌شویم…</translation>
    </message>
    <message id="routingRulesTitle">
        <source>Routing Rules</source>
        <translation>قوانین مسیریابی</translation>
    </message>
    <message id="routingRulesDesc">
        <source>Policy categories and your own domain rules</source>
        <translation>دسته‌های سیاست و قوانین دامنهٔ خودتان</translation>
    </message>
    <message id="routingRulesCategories">
        <source>Categories</source>
        <translation>دسته‌ها</translation>
    </message>
    <message id="routingRulesPersonal">
        <source>Personal</source>
        <translation>شخصی</translation>
    </message>
    <message id="routingRulesRefresh">
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message id="routingRulesActive">
        <source>rules active</source>
        <translation>قانون فعال</translation>
    </message>
    <message id="routingRulesNoCategories">
        <source>No categories yet. Connect to the server to load the policy bundle.</source>
        <translation>هنوز دسته‌ای نیست. برای بارگیری بستهٔ سیاست به سرور وصل شوید.</translation>
    </message>
    <message id="routingRulesClearOverride">
        <source>Clear override</source>
        <translation>حذف تغییر دستی</translation>
    </message>
    <message id="routingRulesToggleFailed">
        <source>Toggle failed: %1</source>
        <translation>تغییر وضعیت ناموفق بود: %1</translation>
    </message>
    <message id="routingRulesDomainHint">
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message id="routingRulesAction">
        <source>Action</source>
        <translation>اقدام</translation>
    </message>
    <message id="routingRulesAdd">
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message id="routingRulesDelete">
        <source>Delete %1</source>
        <translation>حذف %1</translation>
    </message>
    <message id="routingRulesNoPersonal">
        <source>No personal rules. Add a domain above to set a manual bypass / tunnel / block override.</source>
        <translation>قانون شخصی ندارید. برای تعیین دستی bypass / tunnel / block، دامنه‌ای را در بالا اضافه کنید.</translation>
    </message>
    <message id="routingRulesNotStarted">
        <source>Tunnel is not running — connect to load the policy bundle.</source>
        <translation>تونل در حال اجرا نیست — برای بارگیری بستهٔ سیاست وصل شوید.</translation>
    </message>
    <message id="routingRulesNoUrl">
        <source>This server has no policy URL configured.</source>
        <translation>برای این سرور نشانی سیاست تنظیم نشده است.</translation>
    </message>
    <message id="routingRulesInactive">
        <source>Policy subscription is inactive.</source>
        <translation>اشتراک سیاست غیرفعال است.</translation>
    </message>
    <message id="routingRulesDuplicate">
        <source>Domain already in the list</source>
        <translation>این دامنه از قبل در فهرست است</translation>
    </message>
    <message id="routingRulesDomainRequired">
        <source>Enter a domain</source>
        <translation>دامنه را وارد کنید</translation>
    </message>
    <message id="routingRulesDomainInvalid">
        <source>Enter a domain name only, like example.com: no spaces, “https://”, port or path.</source>
        <translation>فقط نام دامنه را وارد کنید، مثل example.com: بدون فاصله، «https://»، درگاه یا مسیر.</translation>
    </message>
    <message id="routingRulesAddFailed">
        <source>Add failed: %1</source>
        <translation>افزودن ناموفق بود: %1</translation>
    </message>
    <message id="routingRulesSaveFailed">
        <source>Not saved: %1</source>
        <translation>ذخیره نشد: %1</translation>
    </message>
    <message id="routingRulesRuleCount" numerus="yes">
        <source>%n rules</source>
        <translation>
            <numerusform>%n قانون</numerusform>
        </translation>
    </message>
    <message id="loginOtherWays">
        <source>Other ways</source>
        <translation>روش‌های دیگر</translation>
    </message>
    <message id="loginMethodQr">
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message id="loginMethodPassphrase">
        <source>Passphrase</source>
        <translation>عبارت عبور</translation>
    </message>
    <message id="passphraseLoginTitle">
        <source>Sign in by passphrase</source>
        <translation>ورود با عبارت عبور</translation>
    </message>
    <message id="passphraseLoginIntro">
        <source>Enter your account number and passphrase.</source>
        <translation>شمارهٔ حساب و عبارت عبور خود را وارد کنید.</translation>
    </message>
    <message id="passphraseAccountNumber">
        <source>Account number</source>
        <translation>شمارهٔ حساب</translation>
    </message>
    <message id="passphrasePhrase">
        <source>Passphrase</source>
        <translation>عبارت عبور</translation>
    </message>
    <message id="passphraseSignInButton">
        <source>Sign in</source>
        <translation>ورود</translation>
    </message>
    <message id="passphraseErrInvalidCredentials">
        <source>Wrong number or passphrase</source>
        <translation>شماره یا عبارت عبور نادرست است</translation>
    </message>
    <message id="passphraseErrServerMissing">
        <source>Server not configured</source>
        <translation>سرور تنظیم نشده است</translation>
    </message>
    <message id="passphraseErrNetwork">
        <source>No connection to the server</source>
        <translation>ارتباط با سرور برقرار نیست</translation>
    </message>
    <message id="passphraseErrServer">
        <source>Server error, try again later</source>
        <translation>خطای سرور، بعداً دوباره تلاش کنید</translation>
    </message>
    <message id="passphraseErrLoginGeneric">
        <source>Could not sign in (%1)</source>
        <translation>ورود ممکن نشد (%1)</translation>
    </message>
    <message id="passphraseErrSignupGeneric">
        <source>Could not create the account (%1)</source>
        <translation>ساخت حساب ممکن نشد (%1)</translation>
    </message>
    <message id="passphraseSignupTitle">
        <source>Anonymous account</source>
        <translation>حساب ناشناس</translation>
    </message>
    <message id="passphraseSignupHeading">
        <source>Create an anonymous account</source>
        <translation>ساخت حساب ناشناس</translation>
    </message>
    <message id="passphraseSignupIntro">
        <source>We will generate your account number and a five-word passphrase. No email, no phone, nothing tied to who you are.</source>
        <translation>شمارهٔ حساب و یک عبارت عبور پنج‌کلمه‌ای برایتان می‌سازیم. بدون ایمیل، بدون تلفن و بدون هیچ پیوندی با هویت شما.</translation>
    </message>
    <message id="passphraseSignupWarning">
        <source>Lose the passphrase and you lose access. There is no recovery. You can attach an email later as a backup.</source>
        <translation>اگر عبارت عبور را گم کنید، دسترسی را از دست می‌دهید. هیچ راه بازیابی وجود ندارد. بعداً می‌توانید ایمیلی را به‌عنوان راه پشتیبان پیوست کنید.</translation>
    </message>
    <message id="passphraseGenerate">
        <source>Generate</source>
        <translation>ساختن</translation>
    </message>
    <message id="passphraseSaveThese">
        <source>SAVE THESE DETAILS</source>
        <translation>این اطلاعات را ذخیره کنید</translation>
    </message>
    <message id="passphraseOnlyOnce">
        <source>This is the only time you will see them.</source>
        <translation>این تنها باری است که آن‌ها را می‌بینید.</translation>
    </message>
    <message id="passphraseSavedConfirm">
        <source>I have saved the number and passphrase in a safe place</source>
        <translation>شماره و عبارت عبور را در جای امنی ذخیره کردم</translation>
    </message>
    <message id="passphraseContinue">
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message id="authMethodsTitle">
        <source>Sign-in methods</source>
        <translation>روش‌های ورود</translation>
    </message>
    <message id="authMethodsIntro">
        <source>An account can have several ways to sign in. At least one must always stay attached.</source>
        <translation>هر حساب می‌تواند چند روش ورود داشته باشد. دست‌کم یکی همیشه باید متصل بماند.</translation>
    </message>
    <message id="authMethodsPassphrase">
        <source>Passphrase</source>
        <translation>عبارت عبور</translation>
    </message>
    <message id="authMethodsEmail">
        <source>Email + password</source>
        <translation>ایمیل + گذرواژه</translation>
    </message>
    <message id="authMethodsGoogleAttached">
        <source>Attached</source>
        <translation>متصل است</translation>
    </message>
    <message id="authMethodsGoogleHint">
        <source>Attach it from the Google sign-in screen</source>
        <translation>از صفحهٔ ورود با Google متصل کنید</translation>
    </message>
    <message id="authMethodsRemove">
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message id="authMethodsAttach">
        <source>Attach</source>
        <translation>اتصال</translation>
    </message>
    <message id="authMethodsSaveTitle">
        <source>Save your passphrase</source>
        <translation>عبارت را ذخیره کنید</translation>
    </message>
    <message id="authMethodsSaveBody">
        <source>This is the only time you will see it. Write it down somewhere safe.</source>
        <translation>این تنها باری است که آن را می‌بینید. آن را در جای امنی یادداشت کنید.</translation>
    </message>
    <message id="authMethodsSaved">
        <source>I've saved it</source>
        <translation>ذخیره کردم</translation>
    </message>
    <message id="authMethodsRemovePassphraseTitle">
        <source>Remove the passphrase?</source>
        <translation>عبارت عبور حذف شود؟</translation>
    </message>
    <message id="authMethodsRemovePassphraseBody">
        <source>Once it is removed, signing in with the passphrase stops working. Make sure at least one other way to sign in remains.</source>
        <translation>پس از حذف، ورود با عبارت عبور کار نخواهد کرد. مطمئن شوید دست‌کم یک روش ورود دیگر باقی می‌ماند.</translation>
    </message>
    <message id="authMethodsPassphraseRemoved">
        <source>Passphrase removed</source>
        <translation>عبارت عبور حذف شد</translation>
    </message>
    <message id="authMethodsEmailAttached">
        <source>Email attached. Check your inbox to confirm it.</source>
        <translation>ایمیل متصل شد. برای تأیید، صندوق نامه‌تان را بررسی کنید.</translation>
    </message>
    <message id="authMethodsRemoveEmailTitle">
        <source>Remove email and password?</source>
        <translation>ایمیل و گذرواژه حذف شود؟</translation>
    </message>
    <message id="authMethodsRemoveEmailBody">
        <source>Recovery by email will stop working. Make sure at least one other way to sign in remains.</source>
        <translation>بازیابی از طریق ایمیل دیگر کار نخواهد کرد. مطمئن شوید دست‌کم یک روش ورود دیگر باقی می‌ماند.</translation>
    </message>
    <message id="authMethodsEmailRemoved">
        <source>Email removed</source>
        <translation>ایمیل حذف شد</translation>
    </message>
    <message id="authMethodsErrLastMethod">
        <source>This is your only way to sign in — attach another one first</source>
        <translation>این تنها روش ورود شماست — اول روش دیگری را متصل کنید</translation>
    </message>
    <message id="authMethodsErrEmailTaken">
        <source>This email is already attached to another account</source>
        <translation>این ایمیل به حساب دیگری متصل است</translation>
    </message>
    <message id="authMethodsErrAuth">
        <source>Authorization error: %1</source>
        <translation>خطای احراز هویت: %1</translation>
    </message>
    <message id="authMethodsErrGeneric">
        <source>Could not complete (%1)</source>
        <translation>انجام نشد (%1)</translation>
    </message>
    <message id="authMethodsAttachEmailTitle">
        <source>Attach email</source>
        <translation>اتصال ایمیل</translation>
    </message>
    <message id="authMethodsEmailLabel">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="authMethodsPasswordLabel">
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message id="authMethodsInvalidEmail">
        <source>invalid</source>
        <translation>نامعتبر</translation>
    </message>
    <message id="authMethodsShortPassword">
        <source>min 8 chars</source>
        <translation>دست‌کم ۸ نویسه</translation>
    </message>
    <message id="authMethodsManage">
        <source>Manage sign-in methods</source>
        <translation>مدیریت روش‌های ورود</translation>
    </message>
    <message id="authMethodsSummary">
        <source>Attached: %1</source>
        <translation>متصل: %1</translation>
    </message>
    <message id="authMethodsSummaryPassphrase">
        <source>passphrase</source>
        <translation>عبارت</translation>
    </message>
    <message id="authMethodsSummaryEmail">
        <source>email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="authMethodsSummaryNone">
        <source>No sign-in methods attached</source>
        <translation>هیچ روش ورودی متصل نیست</translation>
    </message>
    <message id="authMethodsSummarySeparator">
        <source>, </source>
        <translation>، </translation>
    </message>
    <message id="scanQrNoCamera">
        <source>No camera found on this device. Paste a code or open a screenshot of it instead.</source>
        <translation>دوربینی روی این دستگاه پیدا نشد. به‌جای آن کد را جای‌گذاری کنید یا تصویر صفحهٔ آن را باز کنید.</translation>
    </message>
    <message id="scanQrPaste">
        <source>Paste</source>
        <translation>جای‌گذاری</translation>
    </message>
    <message id="scanQrOpenImage">
        <source>Open image</source>
        <translation>باز کردن تصویر</translation>
    </message>
    <message id="scanQrImageFilter">
        <source>Images</source>
        <translation>تصویرها</translation>
    </message>
    <message id="scanQrNothingFound">
        <source>No matching QR code found</source>
        <translation>کد QR مناسبی پیدا نشد</translation>
    </message>
    <message id="scanQrUnreadableImage">
        <source>Couldn't open that image</source>
        <translation>باز کردن این تصویر ممکن نشد</translation>
    </message>
    <message id="scanQrClipboardEmpty">
        <source>The clipboard holds no text or picture</source>
        <translation>کلیپ‌بورد متن یا تصویری ندارد</translation>
    </message>
    <message id="scanQrTorchOn">
        <source>Turn torch on</source>
        <translation>روشن کردن چراغ‌قوه</translation>
    </message>
    <message id="scanQrTorchOff">
        <source>Turn torch off</source>
        <translation>خاموش کردن چراغ‌قوه</translation>
    </message>
    <message id="scanQrSwitchCamera">
        <source>Switch camera</source>
        <translation>تعویض دوربین</translation>
    </message>
    <message id="qrLoginCodeName">
        <source>QR code for signing in this device</source>
        <translation>کد QR برای ورود این دستگاه</translation>
    </message>
    <message id="linkImportTitle">
        <source>Add this server?</source>
        <translation>این سرور افزوده شود؟</translation>
    </message>
    <message id="linkImportBody">
        <source>A link opened on this computer asks to add a server. Add it only if you trust where the link came from.</source>
        <translation>پیوندی که روی این رایانه باز شد می‌خواهد یک سرور بیفزاید. فقط اگر به منبع پیوند اعتماد دارید آن را بیفزایید.</translation>
    </message>
    <message id="linkImportConfirm">
        <source>Add server</source>
        <translation>افزودن سرور</translation>
    </message>
    <message id="linkImportSuccess">
        <source>Server added from link</source>
        <translation>سرور از پیوند افزوده شد</translation>
    </message>
    <message id="linkInvalid">
        <source>Not a valid Korvex link</source>
        <translation>پیوند معتبر Korvex نیست</translation>
    </message>
    <message id="trayConnect">
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message id="trayDisconnect">
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message id="trayLocation">
        <source>Location: %1</source>
        <translation>مکان: %1</translation>
    </message>
    <message id="trayNoLocation">
        <source>No server selected</source>
        <translation>سروری انتخاب نشده است</translation>
    </message>
    <message id="trayOpen">
        <source>Open Korvex</source>
        <translation>باز کردن Korvex</translation>
    </message>
    <message id="trayQuit">
        <source>Quit Korvex</source>
        <translation>خروج از Korvex</translation>
    </message>
    <message id="trayTooltip">
        <source>Korvex: %1</source>
        <translation>Korvex: %1</translation>
    </message>
    <message id="trayKeptTitle">
        <source>Korvex is still running</source>
        <translation>Korvex همچنان در حال اجراست</translation>
    </message>
    <message id="trayKeptBody">
        <source>Closing the window keeps Korvex in the tray, and your connection stays as it is. To quit, choose Quit Korvex in the tray menu.</source>
        <translation>با بستن پنجره، Korvex در سینی سیستم می‌ماند و اتصال شما همان‌طور باقی می‌ماند. برای خروج، «خروج از Korvex» را از منوی سینی انتخاب کنید.</translation>
    </message>
    <message id="settingsDesktop">
        <source>Desktop</source>
        <translation>دسکتاپ</translation>
    </message>
    <message id="startMinimised">
        <source>Start minimised</source>
        <translation>شروع به‌صورت کوچک‌شده</translation>
    </message>
    <message id="startMinimisedDesc">
        <source>Start in the tray when signed in and unlocked</source>
        <translation>وقتی وارد شده‌اید و برنامه قفل نیست، در سینی سیستم شروع شود</translation>
    </message>
    <message id="startMinimisedNoTray">
        <source>This desktop shows no tray icons, so Korvex always opens its window</source>
        <translation>این دسکتاپ نماد سینی سیستم را نشان نمی‌دهد، بنابراین Korvex همیشه پنجره‌اش را باز می‌کند</translation>
    </message>
    <message id="desktopNotifications">
        <source>Notifications</source>
        <translation>اعلان‌ها</translation>
    </message>
    <message id="desktopNotificationsDesc">
        <source>When the VPN connects, drops or recovers</source>
        <translation>وقتی VPN وصل می‌شود، قطع می‌شود یا دوباره برقرار می‌شود</translation>
    </message>
    <message id="notifyConnectedTitle">
        <source>VPN connected</source>
        <translation>VPN وصل شد</translation>
    </message>
    <message id="notifyConnectedBody">
        <source>Your traffic goes through %1.</source>
        <translation>ترافیک شما از %1 عبور می‌کند.</translation>
    </message>
    <message id="notifyLostTitle">
        <source>VPN connection lost</source>
        <translation>اتصال VPN قطع شد</translation>
    </message>
    <message id="notifyLostBody">
        <source>Korvex is reconnecting.</source>
        <translation>Korvex در حال اتصال دوباره است.</translation>
    </message>
    <message id="notifyErrorTitle">
        <source>VPN connection failed</source>
        <translation>اتصال VPN ناموفق بود</translation>
    </message>
    <message id="notifyRestoredTitle">
        <source>VPN connection restored</source>
        <translation>اتصال VPN دوباره برقرار شد</translation>
    </message>
    <message id="notifyRestoredBody">
        <source>Your traffic goes through %1 again.</source>
        <translation>ترافیک شما دوباره از %1 عبور می‌کند.</translation>
    </message>
</context>
</TS>
