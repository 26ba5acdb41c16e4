#pragma once

#include <QObject>
#include <QString>

class PreferenceStore;

// The client's desktop habits, as the settings page shows and changes them
// and as the tray and the notifications read them: start in the tray,
// desktop notifications, and two facts the client remembers about itself
// (the window was seen once; the user was told that closing keeps the
// client in the tray). An unreadable value counts as its default; a value
// that cannot be stored stays in effect for this run and is logged.
class DesktopPreferences : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool startMinimised READ startMinimised WRITE setStartMinimised NOTIFY changed)
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled WRITE setNotificationsEnabled NOTIFY changed)
    // Whether this desktop shows tray icons: without, starting minimised
    // cannot take effect and the settings page says so.
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)

public:
    static inline const QString startMinimisedKey = QStringLiteral("start_minimised");
    static inline const QString notificationsKey = QStringLiteral("desktop_notifications");
    static inline const QString windowSeenKey = QStringLiteral("window_seen");
    static inline const QString closeToldKey = QStringLiteral("close_to_tray_told");

    // The store must outlive this object.
    explicit DesktopPreferences(PreferenceStore &store, QObject *parent = nullptr);

    bool startMinimised() const { return _startMinimised; }
    void setStartMinimised(bool on);
    bool notificationsEnabled() const { return _notifications; }
    void setNotificationsEnabled(bool on);

    bool trayAvailable() const { return _trayAvailable; }
    void setTrayAvailable(bool available);

    // False until the window has been shown once, in this run or before.
    bool windowSeen() const { return _windowSeen; }
    void markWindowSeen();
    bool closeTold() const { return _closeTold; }
    void markCloseTold();

signals:
    void changed();
    void trayAvailableChanged();

private:
    bool _read(const QString &key, bool fallback) const;
    void _change(bool &field, const QString &key, bool on);
    void _write(const QString &key, bool value);

    PreferenceStore &_store;
    bool _startMinimised;
    bool _notifications;
    bool _windowSeen;
    bool _closeTold;
    bool _trayAvailable = false;
};
