/*
 * Passes UTF-8 text through the Windows data protection calls and stores the resulting blob as
 * tagged base64. Neither coroutine suspends: the work runs synchronously within the call, and a
 * StoreError reaches whoever awaits the task.
 */
#include "platform/dpapi_data_protection.h"

#include "platform/store_error.h"

#include <windows.h>

#include <dpapi.h>

namespace {

// Ties the blobs to this client: another program of the same user cannot
// open them with a bare CryptUnprotectData call.
constexpr char kEntropy[] = "korvex.data_protection_v1";

// Only borrows the bytes: the array must outlive the blob and stay unmodified. The const_cast is
// there because DATA_BLOB has no const pointer; the calls below only read their inputs.
DATA_BLOB blobOf(const QByteArray &data)
{
    DATA_BLOB blob;
    blob.cbData = DWORD(data.size());
    blob.pbData = reinterpret_cast<BYTE *>(const_cast<char *>(data.constData()));
    return blob;
}

// Copies the output and releases the system's buffer, which the caller must free with LocalFree.
// The blob's pointer dangles afterwards, so take it only once.
QByteArray takeBlob(DATA_BLOB &blob)
{
    const QByteArray data(reinterpret_cast<const char *>(blob.pbData), qsizetype(blob.cbData));
    LocalFree(blob.pbData);
    return data;
}

QByteArray entropy()
{
    // Stops at the terminating null, which is therefore not part of the entropy. Both directions
    // must pass identical bytes, so changing the text makes stored values unreadable.
    return QByteArray(kEntropy);
}

} // namespace

QCoro::Task<QString> DpapiDataProtection::protect(QString plain)
{
    // Named locals rather than temporaries, because the blobs point into them until the system
    // call returns.
    const QByteArray utf8 = plain.toUtf8();
    const QByteArray salt = entropy();
    DATA_BLOB input = blobOf(utf8);
    DATA_BLOB extra = blobOf(salt);
    DATA_BLOB output{};
    // With UI forbidden, the call fails instead of showing a prompt.
    if (!CryptProtectData(&input, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                          &output))
        throw StoreError(StoreError::Code::Backend,
                         QStringLiteral("CryptProtectData failed (%1)").arg(GetLastError()));
    co_return kDpapiTag + QString::fromLatin1(takeBlob(output).toBase64());
}

QCoro::Task<QString> DpapiDataProtection::unprotect(QString stored)
{
    if (!isProtected(stored))
        co_return stored;
    // Tagged, but with the other scheme's tag, as in a store carried over from another host.
    // Returning it as plain text would pass off ciphertext as the secret.
    if (!stored.startsWith(kDpapiTag))
        throw StoreError(StoreError::Code::Integrity,
                         QStringLiteral("value is protected by a scheme this host does not use"));
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kDpapiTag.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw StoreError(StoreError::Code::Integrity,
                         QStringLiteral("protected value cannot be opened: it is damaged"));
    const QByteArray salt = entropy();
    DATA_BLOB input = blobOf(decoded.decoded);
    DATA_BLOB extra = blobOf(salt);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &output))
        throw StoreError(StoreError::Code::Integrity,
                         QStringLiteral("CryptUnprotectData failed (%1)").arg(GetLastError()));
    co_return QString::fromUtf8(takeBlob(output));
}
