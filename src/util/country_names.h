#pragma once

#include <QString>

// The name a country card shows for an ISO 3166 alpha-2 code, in any letter
// case. The table holds short Russian names and serves every UI language;
// a code it does not hold is shown as the upper-cased code itself.
QString countryDisplayName(const QString &code);
