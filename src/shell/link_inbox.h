#pragma once

#include <QObject>
#include <QStringList>

// The links the desktop opened the client with ("korvex://" servers,
// "korvex-login://" sign-in approvals), from its own command line or handed
// over by a later launch. They wait here, in memory only, until the connect
// page takes them one at a time and asks the user about each: a link from
// outside never imports or approves anything by itself.
class LinkInbox : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    // Beyond this many unanswered links the newest are dropped: a script
    // opening links in a loop must not bury the user in questions.
    static constexpr qsizetype maxPending = 8;

    using QObject::QObject;

    // Keeps the texts that are links of the client's schemes, in order, and
    // ignores the rest; how many it kept.
    qsizetype receive(const QStringList &texts);

    // The oldest waiting link, removed; empty when none waits.
    Q_INVOKABLE QString take();

    bool pending() const { return !_links.isEmpty(); }

    static bool isClientLink(const QString &text);

signals:
    void pendingChanged();

private:
    QStringList _links;
};
