// Renders every screen of the signed-in and signed-out shell to PNG, in both
// themes and the connect page in every language, over the same fake models
// as the screen tests. Run under a display (tools/shots.sh uses Xvfb).
#include "korvex_qml_modules.h"
#include "screen_rig.h"
#include "account/account_provider.h"
#include "lock/lock_provider.h"
#include "shell/navigation.h"

#include "locations/locations_controller.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// One picture to take. take() hands screen, page, width and height to the host component as
// initial properties, while name only decides the file name. The defaults give the first page of
// the main screen at 1100 by 720.
struct Shot
{
    QString name;
    QString screen = QStringLiteral("main");
    int page = 0;
    int width = 1100;
    // An empty stage is allowed and means the picture shows the window as it comes up.
    int height = 720;
    // Runs on the shown window before the picture is taken.
    std::function<void(QQuickWindow &)> stage;
};

// Registers the font files in the resources with the application, subfolders included. It needs a
// live QGuiApplication, and it has to run before the first window so that text is laid out with
// these fonts from the start.
void loadFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}

// Searches the visual tree and every object's children: a page in a Loader
// and a popup declared in it are reachable only that way.
QObject *findNamed(QObject *root, const QString &name)
{
    // Accepting null here lets callers pass on whatever they hold without a check of their own.
    if (!root)
        return nullptr;
    // The root itself counts as a match and the walk is depth first, so when two objects share a
    // name the one met first wins.
    if (root->objectName() == name)
        return root;
    // QObject children are searched before visual ones. An item that is both kinds of child is
    // walked twice on a miss, which costs time but cannot change the result.
    for (QObject *child : root->children())
        if (QObject *found = findNamed(child, name))
            return found;
    if (auto *item = qobject_cast<QQuickItem *>(root))
        for (QQuickItem *child : item->childItems())
            if (QObject *found = findNamed(child, name))
                return found;
    return nullptr;
}

// Finds a popup by objectName and calls its open() without arguments. It returns before the
// opening transition has run; the wait in take() covers that. A missing name is reported on
// stderr, and the picture is still taken and not counted as a failure.
void openDialog(QQuickWindow &window, const char *name)
{
    if (QObject *dialog = findNamed(window.contentItem(), QLatin1String(name)))
        QMetaObject::invokeMethod(dialog, "open");
    else
        std::fprintf(stderr, "shots: no %s\n", name);
}

// The locations view with Germany open and a latency pass done.
void measuredLocations(QQuickWindow &window)
{
    // The controller is looked up by type among the window's QObject descendants, so it has no
    // need of an objectName. The wait runs the event loop, which lets the catalogue arrive, and
    // gives up after the default five seconds of qWaitFor. The null check comes first because the
    // lambda dereferences the pointer.
    auto *controller = window.findChild<LocationsController *>();
    if (!controller || !QTest::qWaitFor([controller] { return controller->catalogState() == QLatin1String("ready"); })) {
        std::fprintf(stderr, "shots: no locations\n");
        return;
    }
    LocationListModel *rows = controller->countries();
    // This flips the row instead of setting it, so it counts on Germany being closed in a fresh
    // window; a second call would flip it back.
    rows->toggle(QStringLiteral("de"));
    // Fixed figures in place of real measurements keep the picture the same from run to run. They
    // go in after the catalogue is ready, since the ids refer to its servers.
    const QList<QPair<QString, int>> latencies{{"de-1", 38}, {"de-2", 41}, {"de-3", 96}, {"nl-1", 47},
                                               {"nl-2", -1}, {"us-1", 112}, {"us-2", 171}, {"sg-1", 214},
                                               {"kz-1", 88}, {"br-1", -1}};
    for (const auto &[id, ms] : latencies)
        rows->setLatency(id, ms);
}

// Lookup that reports a miss on stderr and returns null, so each caller has to test the result. It
// starts at the content item, which means the window object's own name is not matched.
QObject *named(QQuickWindow &window, const char *name)
{
    QObject *found = findNamed(window.contentItem(), QLatin1String(name));
    if (!found)
        std::fprintf(stderr, "shots: no %s\n", name);
    return found;
}

// Calls a QML function of a named object, when it is there.
void call(QQuickWindow &window, const char *name, const char *method, const QVariantList &args = {})
{
    QObject *target = named(window, name);
    if (!target)
        return;
    // Default-constructed arguments are empty and invokeMethod ignores them, so one call serves
    // lists of zero to three values; entries past the third are dropped. Q_ARG keeps a pointer to
    // the value and not a copy, which is fine here because args lives until the call below has
    // returned.
    QGenericArgument a[3];
    for (int i = 0; i < args.size() && i < 3; ++i)
        a[i] = Q_ARG(QVariant, args[i]);
    // QML functions take their parameters as QVariant, hence the wrapping above. Target and caller
    // share the GUI thread, so the function has run by the time this returns.
    QMetaObject::invokeMethod(target, method, a[0], a[1], a[2]);
}

// Pushes a screen the way the app's screens do.
void push(QQuickWindow &window, Navigation::Screen screen, const QVariantMap &properties = {})
{
    // Navigation is a singleton of the engine, and take() builds every window with the same
    // engine, so the object reached here is shared by all shots. It has to be asked from the
    // engine because it is not part of the window's object tree.
    QQmlEngine *engine = qmlEngine(&window);
    auto *navigation = engine ? engine->singletonInstance<Navigation *>(qmlTypeId("Korvex", 1, 0, "Navigation"))
                              : nullptr;
    if (navigation)
        navigation->pushWith(screen, properties);
    else
        std::fprintf(stderr, "shots: no navigation\n");
}

void scrollToEnd(QQuickWindow &window, const char *name)
{
    if (QObject *flick = named(window, name)) {
        // The furthest scroll position is the content height less the visible height. Content of
        // 1400 in a view of 720 gives 680; content of 500 gives -220, which is raised to 0 so that
        // a short page stays at its top.
        const qreal end = flick->property("contentHeight").toReal() - flick->property("height").toReal();
        flick->setProperty("contentY", qMax<qreal>(0, end));
    }
}

// The Routes page on its network view.
void networkSegment(QQuickWindow &window)
{
    if (QObject *routes = named(window, "routesScreen"))
        routes->setProperty("_segment", 2);
    // Gives the newly chosen segment time to build before the stage ends.
    QTest::qWait(200);
}

// The Routes page on its policies view.
void policiesSegment(QQuickWindow &window)
{
    if (QObject *routes = named(window, "routesScreen"))
        routes->setProperty("_segment", 1);
    // directDomainDialog() depends on this wait: it looks up policiesView straight after this
    // function returns, and that view has to exist by then.
    QTest::qWait(300);
}

// The policies view with its direct-domain dialog open on a domain.
void directDomainDialog(QQuickWindow &window)
{
    // Switches the segment first, because the dialog is opened through a function of the policies
    // view.
    policiesSegment(window);
    if (QObject *view = named(window, "policiesView"))
        QMetaObject::invokeMethod(view, "addBypass", Q_ARG(QVariant, QStringLiteral("printer.local")));
}

// The routing rules screen on one of its tabs.
void routingRulesAt(QQuickWindow &window, int tab)
{
    push(window, Navigation::RoutingRules);
    // The pushed screen needs a turn of the event loop to be created, and without the wait the
    // lookup of its tabs could come too early.
    QTest::qWait(400);
    if (QObject *tabs = named(window, "routingTabs"))
        tabs->setProperty("currentIndex", tab);
}

// The setup assistant on a page, or on its summary after a few answers.
void wizardAt(QQuickWindow &window, int page)
{
    push(window, Navigation::SetupWizard);
    QTest::qWait(400);
    // The first answer is given for every caller, including those that only want the opening page.
    call(window, "setupWizard", "choose", {0, true});
    // Below 5 the page number is not applied: the wizard stays where it is after the first answer,
    // which suits the one such value in use, 0. From 5 on, more answers are filled in and the page
    // is set directly.
    if (page < 5)
        return;
    // Answers go in before the jump to the summary so that it has something to sum up. The first
    // argument is the page answered, and page 2 is left without an answer.
    call(window, "setupWizard", "choose", {1, true});
    call(window, "setupWizard", "choose", {3, QStringLiteral("9.9.9.9:53")});
    call(window, "setupWizard", "choose", {4, false});
    if (QObject *wizard = named(window, "setupWizard"))
        wizard->setProperty("currentPage", page);
}

// Builds one window, stages it, grabs it and saves it, returning false at the first step that
// fails. The window belongs to this call and is destroyed on return, so the next shot starts with
// a new one, while the engine and the fake models keep their state.
bool take(QQmlEngine &engine, const Shot &shot, const QString &path)
{
    // The host is a local file whose path is fixed at build time. Local files load synchronously,
    // which is why the error state can be read on the next line.
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(KORVEX_SHOT_HOST)));
    // Qt 6.4 crashes creating a component that failed to load, so its errors
    // are reported before any creation is tried.
    if (component.isError()) {
        std::fprintf(stderr, "shots: %s\n", qPrintable(component.errorString()));
        return false;
    }
    // Initial properties are in place before the host completes, so it builds the wanted screen at
    // the wanted size at once instead of starting on its defaults and changing.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("screen"), shot.screen}, {QStringLiteral("page"), shot.page},
         {QStringLiteral("width"), shot.width}, {QStringLiteral("height"), shot.height}}));
    // The cast gives null both when creation failed and when the root is not a window, so one test
    // covers the two cases. The unique_ptr still frees a root of the wrong type.
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "shots: %s\n", qPrintable(component.errorString()));
        return false;
    }
    // A window that is not exposed has nothing dependable to grab. The wait ends after its default
    // timeout of five seconds and the shot then fails without running its stage.
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    if (shot.stage)
        shot.stage(*window);
    // Lets images decode and opening dialogs finish their transition.
    QTest::qWait(700);
    // The image is null when the grab fails, and save() returns false when the path cannot be
    // written. It picks the format from the .png ending of the path.
    const QImage image = window->grabWindow();
    return !image.isNull() && image.save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded; a later
    // call has no effect.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadFonts();
    // The first argument names the output directory; without one, pictures go to screenshots under
    // the working directory. Missing parent directories are created, and an existing directory is
    // kept.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);

    // Declared before the rig, so it is destroyed after it and the rig does not outlive the engine
    // it was attached to.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ScreenRig rig;
    rig.attach(engine);
    rig.addServer(QStringLiteral("fra-2.korvex.net:443"));
    // Counts failed shots and rig states that could not be reached. Nothing stops the run early,
    // so one bad screen does not cost the other pictures.
    int failures = 0;
    const auto connected = [&rig, &failures] { failures += rig.showConnected() ? 0 : 1; };

    // Takes a picture at once, with the rig in whatever state the calls before it left. This makes
    // the order of rig calls and shots throughout main() significant. The name becomes the file
    // name, so a repeated name would overwrite the earlier picture.
    const auto shoot = [&](const QString &name, const QString &screen = QStringLiteral("main"), int page = 0,
                           int width = 1100, int height = 720,
                           std::function<void(QQuickWindow &)> stage = {}) {
        const Shot shot{name, screen, page, width, height, std::move(stage)};
        // With the default directory, the name login-light becomes screenshots/login-light.png.
        const QString path = out + u'/' + shot.name + QStringLiteral(".png");
        const bool ok = take(engine, shot, path);
        std::printf("shots: %s %s\n", qPrintable(path), ok ? "" : "FAILED");
        failures += ok ? 0 : 1;
    };

    // Lives outside the lambda so that the count runs on through every call: the light theme is
    // offered 1.4.0, dark 1.4.1, and the three later languages 1.4.2 to 1.4.4.
    int updateOffers = 0;
    // The settings page whole, its sheets, the network card (locked while
    // connected), the setup assistant and the pushed speed test.
    const auto shootSettings = [&](const QString &suffix) {
        // The suffix is a theme or a language code, so settings-full becomes settings-full-dark or
        // settings-full-fa.
        const QString s = u'-' + suffix;
        const QString main = QStringLiteral("main");
        // The extra height, 1400 against the usual 720, is there to fit the page into one picture
        // without scrolling.
        shoot(QStringLiteral("settings-full") + s, main, 3, 1100, 1400);
        shoot(QStringLiteral("settings-end") + s, main, 3, 1100, 720,
              [](QQuickWindow &w) { scrollToEnd(w, "appSettingsFlick"); });
        shoot(QStringLiteral("settings-help") + s, main, 3, 1100, 720,
              [](QQuickWindow &w) { call(w, "killSwitchRowHelp", "open"); });
        shoot(QStringLiteral("settings-fingerprint") + s, main, 3, 1100, 720,
              [](QQuickWindow &w) { openDialog(w, "fingerprintPicker"); });
        shoot(QStringLiteral("network") + s, QStringLiteral("network"), 0, 900, 420);
        shoot(QStringLiteral("network-dns") + s, QStringLiteral("network"), 0, 900, 720,
              [](QQuickWindow &w) { openDialog(w, "dnsPicker"); });
        shoot(QStringLiteral("wizard") + s, main, 0, 1100, 720, [](QQuickWindow &w) { wizardAt(w, 0); });
        shoot(QStringLiteral("wizard-narrow") + s, main, 0, 420, 760, [](QQuickWindow &w) { wizardAt(w, 0); });
        shoot(QStringLiteral("wizard-summary") + s, main, 0, 1100, 720, [](QQuickWindow &w) { wizardAt(w, 5); });
        shoot(QStringLiteral("speedtest-pushed") + s, main, 3, 1100, 720,
              [](QQuickWindow &w) { push(w, Navigation::SpeedTest); });
        // The log screen on a log of the rig's own, never the host's.
        const QString log = rig.writeLog(240);
        shoot(QStringLiteral("logs") + s, main, 3, 1100, 720, [log](QQuickWindow &w) {
            push(w, Navigation::Logs);
            QTest::qWait(400);
            if (QObject *screen = named(w, "logScreen")) {
                auto *viewer = screen->property("viewer").value<QObject *>();
                // The path is set before the reload, so that what is read is the rig's log.
                viewer->setProperty("path", log);
                QMetaObject::invokeMethod(viewer, "reload");
            }
        });
        // Each offer a newer release: the one before was put off.
        if (rig.showUpdateOffered(QStringLiteral("1.4.%1").arg(updateOffers++))) {
            shoot(QStringLiteral("connect-update") + s, main, 0, 1100, 720);
            shoot(QStringLiteral("settings-update") + s, main, 3, 1100, 720,
                  [](QQuickWindow &w) { scrollToEnd(w, "appSettingsFlick"); });
            // Comes after both update pictures because they share the one offer, and before the
            // network card so that the offer is put off by then.
            rig.snoozeUpdate();
        } else {
            ++failures;
        }
        if (rig.showConnected())
            shoot(QStringLiteral("network-locked") + s, QStringLiteral("network"), 0, 900, 420);
        else
            ++failures;
        // Runs whether or not connecting worked, so that the blocks that follow start from the
        // disconnected state.
        rig.showDisconnected();
    };

    // The lock screen (a wrong PIN told), and the security settings with
    // the app lock off, on, and its policy sheet.
    const auto shootLock = [&](const QString &suffix) {
        const QString s = u'-' + suffix;
        rig.answerPresence(true, false);
        // The PIN stays set through the lock shots and the first two security shots, which show
        // the lock switched on. It is removed further down, before the security-off picture.
        rig.setLockPin(QStringLiteral("2580"));
        rig.lock().setBiometricEnabled(true);
        shoot(QStringLiteral("lock") + s, QStringLiteral("lock"), 0, 1100, 760);
        shoot(QStringLiteral("lock-wrong") + s, QStringLiteral("lock"), 0, 1100, 760, [](QQuickWindow &w) {
            QObject *screen = named(w, "pinLockScreen");
            // Six presses of 1 cannot match the PIN 2580, so the screen ends up refusing them.
            // Before each press the loop waits until a check in progress is over, or the wait
            // times out. If the screen was not found, the loop does not run.
            for (int digit = 0; screen && digit < 6; ++digit) {
                QTest::qWaitFor([screen] { return !screen->property("verifying").toBool(); });
                call(w, "pinLockScreen", "pressDigit", {QStringLiteral("1")});
            }
        });
        shoot(QStringLiteral("lock-narrow") + s, QStringLiteral("lock"), 0, 420, 760);
        shoot(QStringLiteral("security") + s, QStringLiteral("main"), 3, 1100, 760,
              [](QQuickWindow &w) { push(w, Navigation::SecuritySettings); });
        shoot(QStringLiteral("security-policy") + s, QStringLiteral("main"), 3, 1100, 760, [](QQuickWindow &w) {
            push(w, Navigation::SecuritySettings);
            QTest::qWait(400);
            openDialog(w, "lockPolicySheet");
        });
        // The lock has to be off for the next picture. It also leaves no PIN behind for the later
        // blocks, among them the approval picture in shootQr.
        rig.removeLockPin();
        rig.answerPresence(false, false);
        shoot(QStringLiteral("security-off") + s, QStringLiteral("main"), 3, 1100, 760,
              [](QQuickWindow &w) { push(w, Navigation::SecuritySettings); });
        // Replaces the answer used for the security-off picture, so that it does not carry over
        // into the blocks that follow.
        rig.answerPresence(true, true);
    };

    // The support form (fresh and refusing a short description), the ticket
    // list full, empty and failed, a conversation open and closed, and the
    // licences.
    const auto shootSupport = [&](const QString &suffix) {
        const QString s = u'-' + suffix;
        // The screens of a signed-in account, whatever the tour did before.
        if (!rig.account().signedIn() && !rig.showLocations(QStringLiteral("pro")))
            ++failures;
        const QString main = QStringLiteral("main");
        shoot(QStringLiteral("account-support") + s, main, 2, 1100, 720,
              [](QQuickWindow &w) { scrollToEnd(w, "accountScroller"); });
        shoot(QStringLiteral("support-form") + s, main, 2, 1100, 820,
              [](QQuickWindow &w) { push(w, Navigation::Support); });
        shoot(QStringLiteral("support-form-short") + s, main, 2, 420, 820, [](QQuickWindow &w) {
            push(w, Navigation::Support);
            QTest::qWait(300);
            if (QObject *screen = named(w, "supportScreen")) {
                // The text is written into the field's own property and submit is called directly,
                // so no key or mouse events are needed. Three letters are short enough to bring up
                // the refusal.
                screen->property("description").value<QObject *>()->setProperty("text", QStringLiteral("VPN"));
                QMetaObject::invokeMethod(screen, "submit");
            }
        });
        // The filled list serves the ticket list and the open conversation. The replies below then
        // replace it one by one, so the full pictures have to come first.
        rig.showSupportTickets();
        shoot(QStringLiteral("support-tickets") + s, main, 2, 1100, 720,
              [](QQuickWindow &w) { push(w, Navigation::SupportTickets); });
        shoot(QStringLiteral("support-tickets-narrow") + s, main, 2, 420, 760,
              [](QQuickWindow &w) { push(w, Navigation::SupportTickets); });
        shoot(QStringLiteral("support-thread") + s, main, 2, 1100, 760, [](QQuickWindow &w) {
            push(w, Navigation::TicketThread, {{QStringLiteral("ticketId"), QStringLiteral("t-1")}});
        });
        shoot(QStringLiteral("support-thread-narrow") + s, main, 2, 420, 760, [](QQuickWindow &w) {
            push(w, Navigation::TicketThread, {{QStringLiteral("ticketId"), QStringLiteral("t-1")}});
        });
        // Replaces the conversation reply with a closed ticket without messages. The id t-2
        // matches the ticketId pushed in the next shot.
        rig.answerThread(200, QStringLiteral(R"({"ticket":{"id":"t-2","number":998,"subject":"[Other] Kazakh translation","status":"closed"},"messages":[]})"));
        shoot(QStringLiteral("support-thread-closed") + s, main, 2, 1100, 720, [](QQuickWindow &w) {
            push(w, Navigation::TicketThread, {{QStringLiteral("ticketId"), QStringLiteral("t-2")}});
        });
        rig.answerTickets(200, QStringLiteral(R"({"tickets":[]})"));
        shoot(QStringLiteral("support-tickets-empty") + s, main, 2, 1100, 720,
              [](QQuickWindow &w) { push(w, Navigation::SupportTickets); });
        // An empty list with status 200 gave the empty picture; the 503 gives the failed one. This
        // reply stays in force until showSupportTickets() is called in the next round.
        rig.answerTickets(503, QStringLiteral("{}"));
        shoot(QStringLiteral("support-tickets-error") + s, main, 2, 1100, 720,
              [](QQuickWindow &w) { push(w, Navigation::SupportTickets); });
        // The sign-in methods: a passphrase and an e-mail attached, Google not;
        // the e-mail dialog refusing its input, and a passphrase revealed.
        if (!rig.signIn(QStringLiteral(R"({"account_id":"acc-shots","email":"ann@example.org","plan":"pro",)"
                                       R"("has_passphrase":true,"has_password":true,"account_number":"4821773019256604"})")))
            ++failures;
        shoot(QStringLiteral("auth-methods") + s, main, 2, 1100, 720,
              [](QQuickWindow &w) { push(w, Navigation::AuthMethods); });
        shoot(QStringLiteral("auth-methods-email") + s, main, 2, 1100, 720, [](QQuickWindow &w) {
            push(w, Navigation::AuthMethods);
            QTest::qWait(300);
            if (QObject *screen = named(w, "authMethodsScreen")) {
                QObject *dialog = screen->property("emailDialog").value<QObject *>();
                QMetaObject::invokeMethod(dialog, "open");
                QTest::qWait(300);
                // The address has no @ and the password is only five letters. Both are entered
                // once the dialog is open, and submit comes last so that the refusal appears next
                // to what was typed.
                dialog->property("email").value<QObject *>()->setProperty("text", QStringLiteral("ann.example.org"));
                dialog->property("password").value<QObject *>()->setProperty("text", QStringLiteral("short"));
                QMetaObject::invokeMethod(dialog, "submit");
            }
        });
        shoot(QStringLiteral("auth-methods-passphrase") + s, main, 2, 1100, 720, [](QQuickWindow &w) {
            push(w, Navigation::AuthMethods);
            QTest::qWait(300);
            if (QObject *screen = named(w, "authMethodsScreen")) {
                QObject *dialog = screen->property("passphraseDialog").value<QObject *>();
                // Set before opening, so the dialog already holds the passphrase when it appears.
                dialog->setProperty("passphrase", QStringLiteral("amber-lantern-river-stone-cloud"));
                QMetaObject::invokeMethod(dialog, "open");
            }
        });
        shoot(QStringLiteral("licenses") + s, main, 3, 1100, 720,
              [](QQuickWindow &w) { push(w, Navigation::Licenses); });
        shoot(QStringLiteral("license-text") + s, main, 3, 1100, 720, [](QQuickWindow &w) {
            push(w, Navigation::LicenseText, {{QStringLiteral("row"), 0}});
        });
    };

    // The account area: the whole account page, each screen filled, the
    // confirmation of a removal, and the empty and failed states.
    const auto shootAccountArea = [&](const QString &suffix) {
        const QString s = u'-' + suffix;
        // Signs in only when needed, since shootSupport normally leaves an account signed in.
        if (!rig.account().signedIn() && !rig.showLocations(QStringLiteral("pro")))
            ++failures;
        const QString main = QStringLiteral("main");
        // Makes a stage that just pushes one screen. The screen is captured by value because the
        // returned function is used after this call has ended.
        const auto pushed = [](Navigation::Screen screen) {
            return [screen](QQuickWindow &w) { push(w, screen); };
        };
        rig.showFilledAccount();
        shoot(QStringLiteral("account-full") + s, main, 2, 1100, 1500);
        shoot(QStringLiteral("subscription") + s, main, 2, 1100, 1200, pushed(Navigation::Subscription));
        shoot(QStringLiteral("subscription-narrow") + s, main, 2, 420, 900, pushed(Navigation::Subscription));
        shoot(QStringLiteral("referral") + s, main, 2, 1100, 820, pushed(Navigation::Referral));
        shoot(QStringLiteral("referral-stats") + s, main, 2, 1100, 720, pushed(Navigation::ReferralStats));
        shoot(QStringLiteral("usage") + s, main, 2, 1100, 1100, pushed(Navigation::Usage));
        shoot(QStringLiteral("usage-narrow") + s, main, 2, 420, 900, pushed(Navigation::Usage));
        shoot(QStringLiteral("devices") + s, main, 2, 1100, 720, pushed(Navigation::Devices));
        shoot(QStringLiteral("devices-remove") + s, main, 2, 1100, 720, [](QQuickWindow &w) {
            push(w, Navigation::Devices);
            QTest::qWait(400);
            if (QObject *screen = named(w, "devicesScreen"))
                QMetaObject::invokeMethod(screen, "askRemove", Q_ARG(QVariant, QStringLiteral("d-1")),
                                          Q_ARG(QVariant, QStringLiteral("Ann's laptop")));
        });
        shoot(QStringLiteral("sessions") + s, main, 2, 1100, 760, pushed(Navigation::Sessions));
        // From here the filled replies are replaced path by path: devices, subscriptions and
        // payments answer 200 with empty lists, while sessions, referrals and both usage paths
        // answer 503. The screens are pushed again after this, so that they are built over the new
        // replies.
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/devices"), 200, QStringLiteral(R"({"devices":[]})"));
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/sessions"), 503, QStringLiteral("{}"));
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/billing/subscription"), 200,
                              QStringLiteral(R"({"subscriptions":[]})"));
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/billing/payments"), 200,
                              QStringLiteral(R"({"payments":[]})"));
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/referrals"), 503, QStringLiteral("{}"));
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/usage"), 503, QStringLiteral("{}"));
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/usage/by-node"), 503, QStringLiteral("{}"));
        shoot(QStringLiteral("devices-empty") + s, main, 2, 1100, 720, pushed(Navigation::Devices));
        shoot(QStringLiteral("sessions-empty") + s, main, 2, 1100, 720, pushed(Navigation::Sessions));
        shoot(QStringLiteral("subscription-free") + s, main, 2, 1100, 900, pushed(Navigation::Subscription));
        shoot(QStringLiteral("referral-error") + s, main, 2, 1100, 720, pushed(Navigation::Referral));
        shoot(QStringLiteral("usage-empty") + s, main, 2, 1100, 900, pushed(Navigation::Usage));
        // The reply succeeds, but its one device carries nothing except an id, so this error
        // picture comes from the content and not from the status.
        rig.answerAccountData(QStringLiteral("GET"), QStringLiteral("/v1/me/devices"), 200,
                              QStringLiteral(R"({"devices":[{"id":"d-9"}]})"));
        shoot(QStringLiteral("devices-error") + s, main, 2, 1100, 720, pushed(Navigation::Devices));
        // Puts the filled replies back, so that the empty and failed ones do not reach later
        // shots.
        rig.showFilledAccount();
    };

    // The passphrase screens: sign-in with an error left over, sign-up's
    // introduction, and the disclosure of a new pair.
    const auto showPair = [](QQuickWindow &w) {
        // Fills the result property by hand instead of creating an account. The disclosure appears
        // without a sign-up, and the same pair is shown at both widths.
        if (QObject *screen = named(w, "passphraseSignupScreen"))
            screen->setProperty("result", QVariantMap{
                {QStringLiteral("accountNumber"), QStringLiteral("K7M3-XZYA")},
                {QStringLiteral("passphrase"), QStringLiteral("amber-lantern-river-stone-cloud")}});
    };
    // These names already end in a dash, so the suffix is added bare. The sign-in picture depends
    // on the rig's state: the theme loop calls showLoginError() shortly before, the language loop
    // does not.
    const auto shootPassphrase = [&](const QString &suffix) {
        shoot(QStringLiteral("passphrase-login-") + suffix, QStringLiteral("passphraseLogin"), 0, 1100, 760);
        shoot(QStringLiteral("passphrase-signup-") + suffix, QStringLiteral("passphraseSignup"), 0, 1100, 760);
        shoot(QStringLiteral("passphrase-disclosure-") + suffix, QStringLiteral("passphraseSignup"), 0, 1100,
              760, showPair);
        shoot(QStringLiteral("passphrase-disclosure-narrow-") + suffix, QStringLiteral("passphraseSignup"), 0,
              420, 760, showPair);
    };

    // QR sign-in: the code while it is valid and each way it can end; the
    // approval and the scanner of the signed-in side (no camera here).
    const auto settle = [](int ms) { return [ms](QQuickWindow &) { QTest::qWait(ms); }; };
    const auto shootQr = [&](const QString &suffix) {
        // The number is the code's lifetime. At 120 it outlasts the 600 ms of settling and the 700
        // ms in take(), so the code is still valid in both pictures.
        rig.offerQrCode(QStringLiteral("Zx9+Qr/Shot=="), 120);
        shoot(QStringLiteral("qr-login-") + suffix, QStringLiteral("qrLogin"), 0, 1100, 760, settle(600));
        shoot(QStringLiteral("qr-login-narrow-") + suffix, QStringLiteral("qrLogin"), 0, 420, 760, settle(600));
        // With a lifetime of 1 the code runs out during the 2600 ms of settling, well before the
        // picture is taken.
        rig.offerQrCode(QStringLiteral("Zx9+Qr/Shot=="), 1);
        shoot(QStringLiteral("qr-login-expired-") + suffix, QStringLiteral("qrLogin"), 0, 1100, 760, settle(2600));
        // The two refusals lead to different pictures: 429 to the error state, 404 to the one for
        // a server without QR sign-in.
        rig.answerQrStart(429, QStringLiteral("{}"));
        shoot(QStringLiteral("qr-login-error-") + suffix, QStringLiteral("qrLogin"), 0, 1100, 760, settle(600));
        rig.answerQrStart(404, QStringLiteral("{}"));
        shoot(QStringLiteral("qr-login-unsupported-") + suffix, QStringLiteral("qrLogin"), 0, 1100, 760,
              settle(600));
        shoot(QStringLiteral("qr-approve-") + suffix, QStringLiteral("qrApprove"), 0, 1100, 760);
        shoot(QStringLiteral("qr-approve-nolock-") + suffix, QStringLiteral("qrApprove"), 0, 1100, 760,
              [](QQuickWindow &w) {
                  call(w, "qrApproveConfirmScreen", "approve");
                  QTest::qWait(400);
              });
        shoot(QStringLiteral("qr-scanner-") + suffix, QStringLiteral("qrScanner"), 0, 1100, 760);
        shoot(QStringLiteral("qr-scanner-narrow-") + suffix, QStringLiteral("qrScanner"), 0, 420, 760);
        shoot(QStringLiteral("link-import-") + suffix, QStringLiteral("linkImport"), 0, 1100, 760);
    };

    for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        // Theme, language and session are set afresh at the top of each round, because the round
        // before leaves its own values in the rig.
        rig.setTheme(theme);
        rig.setLanguage(QStringLiteral("en"));
        rig.showSignedOut();
        // The signed-out screens come first, while no account is present; showLocations() further
        // down brings the signed-in part.
        shootQr(theme);
        shoot(QStringLiteral("login-") + theme, QStringLiteral("login"), 0, 1100, 760);
        // Called after the plain login picture, so that the error appears only from here on.
        rig.showLoginError();
        shoot(QStringLiteral("login-error-") + theme, QStringLiteral("login"), 0, 1100, 760);
        shootPassphrase(theme);
        rig.showDisconnected();
        shoot(QStringLiteral("connect-idle-") + theme);
        connected();
        shoot(QStringLiteral("connect-connected-") + theme);
        shoot(QStringLiteral("connect-narrow-") + theme, QStringLiteral("main"), 0, 420, 760);
        if (!rig.showLocations(QStringLiteral("pro")))
            ++failures;
        shoot(QStringLiteral("routes-") + theme, QStringLiteral("main"), 1, 1100, 820, measuredLocations);
        shoot(QStringLiteral("routes-narrow-") + theme, QStringLiteral("main"), 1, 420, 820, measuredLocations);
        shoot(QStringLiteral("routes-network-") + theme, QStringLiteral("main"), 1, 1100, 720, networkSegment);
        // The policy stays in place for the five pictures up to the personal rules tab.
        // showPolicyUnavailable() then clears the way for the inactive and empty ones.
        rig.showPolicy();
        shoot(QStringLiteral("routes-policies-") + theme, QStringLiteral("main"), 1, 1100, 820, policiesSegment);
        shoot(QStringLiteral("routes-policies-narrow-") + theme, QStringLiteral("main"), 1, 420, 820,
              policiesSegment);
        shoot(QStringLiteral("routes-policies-dialog-") + theme, QStringLiteral("main"), 1, 1100, 720,
              directDomainDialog);
        shoot(QStringLiteral("routing-rules-") + theme, QStringLiteral("main"), 3, 1100, 820,
              [](QQuickWindow &w) { routingRulesAt(w, 0); });
        shoot(QStringLiteral("routing-rules-personal-") + theme, QStringLiteral("main"), 3, 1100, 720,
              [](QQuickWindow &w) { routingRulesAt(w, 1); });
        rig.showPolicyUnavailable();
        shoot(QStringLiteral("routing-rules-inactive-") + theme, QStringLiteral("main"), 3, 1100, 720,
              [](QQuickWindow &w) { routingRulesAt(w, 0); });
        shoot(QStringLiteral("routes-policies-empty-") + theme, QStringLiteral("main"), 1, 1100, 720,
              policiesSegment);
        shoot(QStringLiteral("account-") + theme, QStringLiteral("main"), 2);
        shoot(QStringLiteral("account-signout-") + theme, QStringLiteral("main"), 2, 1100, 720,
              [](QQuickWindow &w) { openDialog(w, "signOutDialog"); });
        shoot(QStringLiteral("settings-") + theme, QStringLiteral("main"), 3);
        shoot(QStringLiteral("settings-narrow-") + theme, QStringLiteral("main"), 3, 420, 760);
        if (!rig.showConnecting())
            ++failures;
        shoot(QStringLiteral("connect-connecting-") + theme);
        shoot(QStringLiteral("status-connecting-") + theme, QStringLiteral("main"), 3);
        // One error state serves four pictures: the connect page, the status on the settings page,
        // and the two kill switch dialogs opened over the connect page.
        rig.showError(QStringLiteral("no_network_permission"), true);
        shoot(QStringLiteral("connect-error-killswitch-") + theme);
        shoot(QStringLiteral("status-error-") + theme, QStringLiteral("main"), 3);
        shoot(QStringLiteral("killswitch-explain-") + theme, QStringLiteral("main"), 0, 1100, 720,
               [](QQuickWindow &w) { openDialog(w, "killSwitchExplainDialog"); });
        shoot(QStringLiteral("killswitch-confirm-") + theme, QStringLiteral("main"), 0, 1100, 720,
               [](QQuickWindow &w) { openDialog(w, "killSwitchConfirmDialog"); });
        // Ends the error before shootSettings, whose first network pictures need the card unlocked
        // and so no connection.
        rig.showDisconnected();
        shootSettings(theme);
        shootLock(theme);
        shootSupport(theme);
        shootAccountArea(theme);
    }

    // The language pictures are all taken in the dark theme, so their names carry a language code
    // and no theme.
    rig.setTheme(QStringLiteral("dark"));
    connected();
    for (const QString &language :
         {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("zh"), QStringLiteral("fa"), QStringLiteral("kk")}) {
        // Set before the shot, so that the new window is built in that language from the start.
        rig.setLanguage(language);
        shoot(QStringLiteral("connect-") + language);
        shoot(QStringLiteral("connect-narrow-") + language, QStringLiteral("main"), 0, 420, 760);
    }
    // English is left out because the theme loop has already taken these pages in it, under the
    // theme suffixes.
    for (const QString &language :
         {QStringLiteral("fa"), QStringLiteral("ru"), QStringLiteral("zh"), QStringLiteral("kk")}) {
        rig.setLanguage(language);
        shoot(QStringLiteral("routes-") + language, QStringLiteral("main"), 1, 1100, 820, measuredLocations);
        shoot(QStringLiteral("routes-narrow-") + language, QStringLiteral("main"), 1, 420, 820, measuredLocations);
        shoot(QStringLiteral("routes-network-") + language, QStringLiteral("main"), 1, 420, 820, networkSegment);
        // Each language needs the policy again, since the round before ended by making it
        // unavailable.
        rig.showPolicy();
        shoot(QStringLiteral("routes-policies-") + language, QStringLiteral("main"), 1, 1100, 820, policiesSegment);
        shoot(QStringLiteral("routing-rules-") + language, QStringLiteral("main"), 3, 1100, 820,
              [](QQuickWindow &w) { routingRulesAt(w, 0); });
        shoot(QStringLiteral("routing-rules-personal-") + language, QStringLiteral("main"), 3, 1100, 720,
              [](QQuickWindow &w) { routingRulesAt(w, 1); });
        rig.showPolicyUnavailable();
        shoot(QStringLiteral("account-") + language, QStringLiteral("main"), 2);
    }
    for (const QString &language : {QStringLiteral("fa"), QStringLiteral("zh"), QStringLiteral("kk")}) {
        rig.setLanguage(language);
        // The connection made before the language loops is still up in the first round, and the
        // network card would be locked by it.
        rig.showDisconnected();
        shootSettings(language);
        shootLock(language);
        shootSupport(language);
        shootAccountArea(language);
        // The login, passphrase and QR screens belong to a signed-out user, so they come last. In
        // the next round shootSupport finds no account and signs in again.
        rig.showSignedOut();
        shoot(QStringLiteral("login-") + language, QStringLiteral("login"), 0, 1100, 760);
        shootPassphrase(language);
        shootQr(language);
    }
    rig.showDisconnected();
    // Any counted failure gives exit code 1. An object that a stage could not find is only
    // reported on stderr and does not change the result.
    return failures == 0 ? 0 : 1;
}
