#pragma once

#include <QObject>

#include <memory>

// What the host says about the apps' colour scheme.
enum class SystemBrightness { Unknown, Dark, Light };

// Watches the host's light/dark setting for apps. Each reading the host
// answers is reported with brightnessRead(), also when it did not change;
// a host that cannot answer reports nothing.
class SystemThemeWatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The host's watch: the desktop portal on Linux, the registry on Windows.
    static std::unique_ptr<SystemThemeWatch> createForHost();

    // Reads once at once, then follows changes; never blocks.
    virtual void start() = 0;

signals:
    void brightnessRead(SystemBrightness brightness);
};
