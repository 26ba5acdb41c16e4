#pragma once

#include "account/account_number_formatter.h"
#include "account/passphrase_file.h"
#include "platform/host_paths.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqml.h>

// What the passphrase screens need from outside QML: the account number's
// canonical form, the clipboard and the saved credentials file.
class PassphraseTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The folders the credentials file may go to, the host's by default.
    Q_PROPERTY(QString downloadsDir MEMBER _downloadsDir NOTIFY foldersChanged)
    Q_PROPERTY(QString documentsDir MEMBER _documentsDir NOTIFY foldersChanged)

public:
    explicit PassphraseTools(QObject *parent = nullptr)
        : QObject(parent)
        , _downloadsDir(HostPaths::downloadsDir())
        , _documentsDir(HostPaths::documentsDir())
    {
    }

    Q_INVOKABLE static QString formatAccountNumber(const QString &typed)
    {
        return AccountNumberFormatter::format(typed);
    }

    // A failed copy is not reported: the clipboard gives no answer.
    Q_INVOKABLE static void copyText(const QString &text)
    {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    }

    // {"path": where it went} or {"error": why not}.
    Q_INVOKABLE QVariantMap saveFile(const QString &accountNumber, const QString &body) const
    {
        try {
            const QString path = PassphraseFile(_downloadsDir, _documentsDir).save(accountNumber, body);
            return {{QStringLiteral("path"), path}};
        } catch (const PassphraseFile::SaveError &error) {
            return {{QStringLiteral("error"), QString::fromUtf8(error.what())}};
        }
    }

signals:
    void foldersChanged();

private:
    QString _downloadsDir;
    QString _documentsDir;
};
