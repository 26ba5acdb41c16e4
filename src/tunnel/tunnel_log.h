#pragma once

#include <QString>

#include <exception>

// The tunnel room's log lines: every part of the tunnel model writes under
// the one tag the support logs are searched by.
namespace TunnelLog {

void line(const QString &text);
// A store failure with its code, anything else with its own text.
QString errorText(const std::exception &error);

} // namespace TunnelLog
