#pragma once

#include <QString>

// What the promo card says after a code was tried, in the catalog's words.
class PromoOutcome
{
public:
    // A benefit of at least one day is counted; otherwise a plain "applied".
    static QString successText(qint64 benefitDays);
    // The server's refusal by its error code; any code not known here (and
    // a failure that is no refusal at all) asks to try again.
    static QString errorText(const QString &code);
};
