#pragma once

#include <QString>

// The name a country card shows for an ISO 3166 alpha-2 code, in any letter
// case, in the UI language (en, ru, zh, fa or kk; any other language, the
// empty one included, reads English). A code the table does not hold is
// shown as the upper-cased code itself, whatever the language.
QString countryDisplayName(const QString &code, const QString &language);
