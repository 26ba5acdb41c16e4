#pragma once

#include "support/fake_engine.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

// The scripted fake engine, with calls that can be held: a held export blocks
// on its worker thread until the test releases it with an answer, or for good
// (a start that never returns). Holding applies to the next call only.
class GatedEngine : public FakeEngine
{
public:
    ~GatedEngine() override;

    // The next call of the export blocks until release().
    void holdNext(const QString &exportName);
    // Every later call of the export blocks until release(), one call per
    // release, until holdEvery(name, false).
    void holdEvery(const QString &exportName, bool hold = true);
    // Lets the held call return this answer (the scripted answer when absent),
    // also when it has not reached the engine yet.
    void release(const QString &exportName, std::optional<QString> answer = std::nullopt);
    // How many calls of the export are blocked right now.
    int heldCount(const QString &exportName) const;

    QString startTunnel(const QString &requestJson) override;
    QString startDesktopVPN(const QString &requestJson) override;
    QString stopTunnel() override;
    QString testConnection(const QString &server, const QString &sni,
                           const QString &fingerprint) override;
    QString refreshPolicy() override;

private:
    struct Gate
    {
        bool armed = false;
        bool always = false;
        int blocked = 0;
        int releases = 0;
        std::optional<QString> answer;
    };

    // Counts the calls inside this object, for the destructor.
    class Inside
    {
    public:
        explicit Inside(GatedEngine &engine);
        ~Inside();

    private:
        GatedEngine &_engine;
    };

    QString _through(const QString &exportName, const std::function<QString()> &scripted);
    // The answer a held call was released with, or none when not held.
    std::optional<std::optional<QString>> _pass(const QString &exportName);

    mutable std::mutex _gateMutex;
    std::condition_variable _released;
    QHash<QString, Gate> _gates;
    bool _closing = false;
    int _inside = 0;
};
