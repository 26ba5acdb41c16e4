#pragma once

#include <QSettings>

// A QSettings file format: one JSON object of text values. QSettings still
// does the rest (the shared cache, the lock file against other writers,
// re-reading a file changed on disk, the write to a temporary file renamed
// into place).
//
// Why not Qt's INI format: its writer leaves the text in QSaveFile's buffer,
// and in Qt 6.4 QSaveFile::commit() ignores a failed final flush, so on a
// full disk a truncated file is renamed over the good one and the sync
// reports success. This writer flushes itself and fails the sync instead.
//
// A value that is not text is read back as raw bytes, so that a reader
// expecting text sees it as damaged rather than as some other value.
class JsonSettingsFormat
{
public:
    // Registered with QSettings on first use.
    static QSettings::Format format();

private:
    static bool _read(QIODevice &device, QSettings::SettingsMap &map);
    static bool _write(QIODevice &device, const QSettings::SettingsMap &map);
};
