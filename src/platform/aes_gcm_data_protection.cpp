#include "platform/aes_gcm_data_protection.h"

#include "platform/secure_store.h"
#include "platform/store_error.h"

AesGcmDataProtection::AesGcmDataProtection(SecureStore &store)
    : _store(store)
{
}

QCoro::Task<QString> AesGcmDataProtection::protect(QString plain)
{
    const AesGcmCipher cipher = co_await _cipher();
    co_return cipher.seal(plain);
}

QCoro::Task<QString> AesGcmDataProtection::unprotect(QString stored)
{
    if (!isProtected(stored))
        co_return stored;
    if (!stored.startsWith(kAesGcmTag))
        throw StoreError(StoreError::Code::Integrity,
                         QStringLiteral("value is protected by a scheme this host does not use"));
    const AesGcmCipher cipher = co_await _cipher();
    co_return cipher.open(stored);
}

QCoro::Task<AesGcmCipher> AesGcmDataProtection::_cipher()
{
    if (!_loaded) {
        SingleFlight<QByteArray>::Work load = [&store = _store] { return _loadOrCreateKey(store); };
        const QByteArray key = co_await _keyLoad.run(std::move(load));
        if (!_loaded)
            _loaded.emplace(key);
    }
    // A copy made here on purpose: QCoro 0.8 moves from a non-const lvalue
    // given to co_return, which would empty the cached key.
    co_return AesGcmCipher(*_loaded);
}

QCoro::Task<QByteArray> AesGcmDataProtection::_loadOrCreateKey(SecureStore &store)
{
    const QString name = kKeyName;
    std::optional<QString> stored = co_await store.read(name);
    if (!stored) {
        const QString fresh = QString::fromLatin1(AesGcmCipher::generateKey().toBase64());
        co_await store.write(name, fresh);
        // Read back rather than trust our own: another process starting for
        // the first time at the same moment may have written its key last.
        stored = co_await store.read(name);
        if (!stored)
            throw StoreError(StoreError::Code::Backend,
                             QStringLiteral("the data protection key was not kept"));
    }
    co_return _decodeKey(*stored);
}

QByteArray AesGcmDataProtection::_decodeKey(const QString &stored)
{
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != AesGcmCipher::kKeySize)
        throw StoreError(StoreError::Code::Format,
                         QStringLiteral("the stored data protection key is malformed"));
    return decoded.decoded;
}
