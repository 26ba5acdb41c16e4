#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

// The log screen's page state: the last lines of the engine's log, read off
// the UI thread from the end of the file, and the screen's two actions on
// it (copy, empty). The client never writes this file; it only reads it
// and, on request, empties it.
class LogViewer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // Why the log could not be read; empty when it could (or is missing).
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Where the log is looked for; the host's log path unless set.
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    static constexpr int kShownLines = 200;

    explicit LogViewer(QObject *parent = nullptr);

    QString text() const { return _text; }
    QString error() const { return _error; }
    bool loading() const { return _loading; }
    QString path() const { return _path; }
    void setPath(const QString &path);

    // Reads the tail again; the newest reload wins over one still running.
    Q_INVOKABLE void reload();
    QCoro::Task<> load();
    // Empties the log in place (the engine keeps appending to the same
    // file). A missing log stays missing. Tells `cleared` on success; on
    // failure the text stays and nothing is said.
    Q_INVOKABLE bool clear();
    // Puts what the screen shows (the log, or the error line) on the
    // clipboard.
    Q_INVOKABLE void copy(const QString &shown) const;

signals:
    void changed();
    void pathChanged();
    void cleared();

private:
    QString _text;
    QString _error;
    bool _loading = true;
    QString _path;
    quint64 _generation = 0;
};
