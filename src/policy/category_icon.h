#pragma once

#include <QString>

// The icon a policy category is shown with, guessed from its code: the
// first group whose word appears anywhere in the code wins, so "email-ai"
// is an assistant and "adult-content" an ad blocker.
namespace CategoryIcon {

// One of "chip", "play", "block", "shield", "tune" (names of icons in the
// client's icon set).
QString forCode(const QString &code);

} // namespace CategoryIcon
