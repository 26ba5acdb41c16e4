#pragma once

#include <QString>

#include <stdexcept>

// The text file a new anonymous account's credentials are saved to, in the
// user's Downloads folder, or the Documents folder when there is none. The
// file holds the passphrase, so it is readable by its owner alone and only
// ever replaced whole.
class PassphraseFile
{
public:
    // Why the file could not be written; the text names the path, never the
    // content.
    class SaveError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    PassphraseFile(QString downloadsDir, QString documentsDir);
    // Over the host's own folders.
    static PassphraseFile forHost();

    // "korvex-account-" + the number with everything outside A-Z, a-z, 0-9
    // and "-" removed + ".txt": the number can never lead out of the folder.
    static QString fileName(const QString &accountNumber);

    // Writes the body (UTF-8) and gives the file's path; throws SaveError.
    QString save(const QString &accountNumber, const QString &body) const;

private:
    QString _folder() const;

    QString _downloadsDir;
    QString _documentsDir;
};
