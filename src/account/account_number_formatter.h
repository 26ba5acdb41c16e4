#pragma once

#include <QString>

// Keeps an anonymous account number in its canonical form while it is typed:
// eight characters of the base32 alphabet in two groups of four, "K7M3-X9YA".
class AccountNumberFormatter
{
public:
    static constexpr int length = 8;
    static constexpr int groupLength = 4;

    // The canonical form of whatever was typed or pasted: upper-cased, every
    // character outside A-Z and 2-7 dropped, cut to eight, a "-" after the
    // fourth. The caret goes to the end of the result.
    static QString format(const QString &typed);
};
