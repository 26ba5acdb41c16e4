#pragma once

#include <QString>

// Checks for links read from outside (a scanned code, a pasted text) that
// the tolerant URL reader would otherwise take in without a word.
class LinkText
{
public:
    // A "%" that does not start a two-digit escape. The reader escapes it
    // again, and what follows decodes differently from what the sender meant.
    static bool hasStrayPercent(const QString &text);

    // A C0 control character or DEL, as a decoded "%00" or "%0A" leaves.
    static bool hasControlCharacter(const QString &value);
};
