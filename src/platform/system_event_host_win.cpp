/*
 * Watches Windows power broadcasts with an application-wide native event filter and reports them
 * as "willSleep" and "wake".
 */
#include "platform/system_event_host.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace {

// Power broadcasts reach every top-level window; the filter sees them all.
class PowerFilter final : public QAbstractNativeEventFilter
{
public:
    explicit PowerFilter(SystemEventHost::Call call)
        : _call(std::move(call))
    {
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // The cast below holds only for this event type, whose message pointer is a MSG.
        if (type != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_POWERBROADCAST)
            return false;
        // Windows sends PBT_APMRESUMEAUTOMATIC on every resume and PBT_APMRESUMESUSPEND only once
        // a user is present, so only the first is mapped.
        if (msg->wParam == PBT_APMSUSPEND)
            _call(QStringLiteral("willSleep"));
        else if (msg->wParam == PBT_APMRESUMEAUTOMATIC)
            _call(QStringLiteral("wake"));
        // Returning false lets the message travel on to its window.
        return false;
    }

private:
    SystemEventHost::Call _call;
};

} // namespace

void SystemEventHost::_watchPower()
{
    static PowerFilter *filter = nullptr;
    if (!filter) {
        filter = new PowerFilter(_call);
        QCoreApplication::instance()->installNativeEventFilter(filter);
    }
    _watchesPower = true;
}
