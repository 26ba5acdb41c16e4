/*
 * Wraps QHostInfo's callback lookup in a future that a coroutine can await.
 */
#include "tunnel/host_name_resolver.h"

#include <QCoroFuture>
#include <QHostInfo>
#include <QPromise>

#include <memory>

QCoro::Task<bool> HostNameResolver::resolves(QString hostName)
{
    // The callback holds its own share, so the promise lasts until the lookup answers.
    auto promise = std::make_shared<QPromise<bool>>();
    const QFuture<bool> answer = promise->future();
    promise->start();
    QHostInfo::lookupHost(hostName, [promise](const QHostInfo &info) {
        promise->addResult(info.error() == QHostInfo::NoError && !info.addresses().isEmpty());
        promise->finish();
    });
    co_return co_await answer;
}
