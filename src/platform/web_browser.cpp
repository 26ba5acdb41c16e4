#include "platform/web_browser.h"

#include <QDesktopServices>
#include <QMutex>
#include <QMutexLocker>

namespace {

// The toolkit names the address it failed to hand on (no browser, or a
// platform without the service) in a warning, which a desktop session files
// in its journal. While an address is being opened, every message passes
// through here with that address masked; other threads' messages pass on
// unchanged in substance.
QMutex maskLock;
QStringList maskedTexts;
QtMessageHandler forwardTo = nullptr;

const QString maskedAddress = QStringLiteral("<address withheld>");

void maskingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString text = message;
    QtMessageHandler next = nullptr;
    {
        const QMutexLocker locker(&maskLock);
        for (const QString &masked : std::as_const(maskedTexts))
            text.replace(masked, maskedAddress);
        next = forwardTo;
    }
    if (next)
        next(type, context, text);
}

class AddressMask
{
public:
    explicit AddressMask(const QUrl &url)
    {
        const QMutexLocker locker(&maskLock);
        // Longest first, so a decoded form never leaves the query of an
        // encoded one behind.
        maskedTexts = {QString::fromUtf8(url.toEncoded()), url.toString(),
                       url.toDisplayString(QUrl::FullyDecoded)};
        std::sort(maskedTexts.begin(), maskedTexts.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        maskedTexts.removeAll(QString());
        forwardTo = qInstallMessageHandler(maskingHandler);
    }
    ~AddressMask()
    {
        const QMutexLocker locker(&maskLock);
        qInstallMessageHandler(forwardTo);
        maskedTexts.clear();
    }
    AddressMask(const AddressMask &) = delete;
    AddressMask &operator=(const AddressMask &) = delete;
};

} // namespace

bool WebBrowser::open(const QUrl &url)
{
    const AddressMask mask(url);
    return QDesktopServices::openUrl(url);
}
