#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>

// Where the window is: one of the main pages, with the screens pushed over
// it (the top one shown). Screens and tests move through this object only;
// the main screen maps each page and screen to its component in one place,
// so a new screen is one entry in Screen and one component there.
class Navigation : public QObject
{
    Q_OBJECT

    Q_PROPERTY(Page page READ page WRITE goTo NOTIFY pageChanged)
    Q_PROPERTY(int depth READ depth NOTIFY screensChanged)
    Q_PROPERTY(Screen currentScreen READ currentScreen NOTIFY screensChanged)

public:
    // The main pages, in the order the navigation bar and rail show them.
    enum Page { Connect, Routes, Account, Settings };
    Q_ENUM(Page)

    // The screens pushed over the main pages.
    enum Screen {
        NoScreen,
        SetupWizard,
        SpeedTest,
        RoutingRules,
        SecuritySettings,
        Logs,
        Support,
        SupportTickets,
        TicketThread,
        Licenses,
        LicenseText,
        AuthMethods,
        Subscription,
        Referral,
        ReferralStats,
        Usage,
        Devices,
        Sessions,
    };
    Q_ENUM(Screen)

    using QObject::QObject;

    Page page() const { return _page; }
    int depth() const { return int(_screens.size()); }
    Screen currentScreen() const { return _screens.isEmpty() ? NoScreen : _screens.last(); }

    // Shows a main page; the pushed screens stay over it.
    Q_INVOKABLE void goTo(Navigation::Page page);
    // Shows a screen over everything until back() takes it away.
    Q_INVOKABLE void push(Navigation::Screen screen);
    // The same for a screen made for one thing (a ticket's thread): its
    // properties are set as it is built.
    Q_INVOKABLE void pushWith(Navigation::Screen screen, const QVariantMap &properties);
    // Takes the top screen away; nothing happens with none pushed.
    Q_INVOKABLE void back();
    // Takes every pushed screen away.
    Q_INVOKABLE void closeScreens();
    // The start: the connect page, nothing pushed (a new session, a test).
    Q_INVOKABLE void reset();

signals:
    void pageChanged();
    void screensChanged();
    // For the view that shows the screens: one screen on, the top one off,
    // or all of them off.
    void pushed(Navigation::Screen screen, const QVariantMap &properties);
    void popped();
    void cleared();

private:
    Page _page = Connect;
    QList<Screen> _screens;
};
