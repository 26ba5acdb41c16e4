#pragma once

#include <QString>

#include <optional>

// Whether a text typed as a domain can be one. A domain rule reaches the
// engine and the account server as typed, so a pasted address ("https://x.io/a"),
// a text with spaces or one too long for a DNS name is refused before it is
// stored anywhere. Deliberately lenient otherwise: internationalised names,
// wildcards and single labels pass.
namespace DomainCheck {

inline const QString required = QStringLiteral("domain_required");
inline const QString invalid = QStringLiteral("domain_invalid");

// The longest name DNS can carry in text form, without the root dot.
constexpr int maxNameLength = 253;
constexpr int maxLabelLength = 63;

// None when `domain` (already trimmed) may be stored; otherwise
// `required` for an empty text and `invalid` for anything else refused.
std::optional<QString> problem(const QString &domain);

} // namespace DomainCheck
