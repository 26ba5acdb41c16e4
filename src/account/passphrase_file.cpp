#include "account/passphrase_file.h"

#include "platform/host_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool isNameCharacter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

// A folder the host names but that does not exist yet (a fresh home has no
// Downloads) is made; one that cannot be made counts as none.
bool usable(const QString &folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

PassphraseFile::SaveError failure(const QString &what, const QString &path, const QString &reason)
{
    return PassphraseFile::SaveError(
        QStringLiteral("cannot %1 %2: %3").arg(what, path, reason).toStdString());
}

} // namespace

PassphraseFile::PassphraseFile(QString downloadsDir, QString documentsDir)
    : _downloadsDir(std::move(downloadsDir))
    , _documentsDir(std::move(documentsDir))
{
}

PassphraseFile PassphraseFile::forHost()
{
    return PassphraseFile(HostPaths::downloadsDir(), HostPaths::documentsDir());
}

QString PassphraseFile::fileName(const QString &accountNumber)
{
    QString kept;
    for (const QChar c : accountNumber) {
        if (isNameCharacter(c))
            kept.append(c);
    }
    return QStringLiteral("korvex-account-") + kept + QStringLiteral(".txt");
}

QString PassphraseFile::_folder() const
{
    if (usable(_downloadsDir))
        return _downloadsDir;
    if (usable(_documentsDir))
        return _documentsDir;
    throw SaveError("no Downloads or Documents folder");
}

QString PassphraseFile::save(const QString &accountNumber, const QString &body) const
{
    const QString path = _folder() + QLatin1Char('/') + fileName(accountNumber);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failure(QStringLiteral("write"), path, file.errorString());
    // Narrowed before the first byte goes in: QSaveFile would otherwise copy
    // the old file's mode, or give a new one the umask's.
    if (!file.setPermissions(kOwnerOnly))
        throw failure(QStringLiteral("restrict the permissions of"), path, file.errorString());
    // Flushed here because Qt 6.4's commit() ignores a failed final flush and
    // would put a truncated file in place of a good one.
    const QByteArray bytes = body.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw failure(QStringLiteral("write"), path, file.errorString());
    return path;
}
