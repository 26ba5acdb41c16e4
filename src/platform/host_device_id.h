#pragma once

#include <QString>

// The host's own identifier for this machine, as the account server files
// devices by it. Blocking (a file or registry read): call it off the event
// loop. Empty text when the host has none; may throw.
//
// Windows: the MachineId value under SOFTWARE\Microsoft\SQMClient of the
// local-machine hive, unchanged. Linux: an identifier derived from the
// machine id by a keyed hash private to this application, in UUID form, so
// the raw machine id (which other software keys on) never leaves the host.
class HostDeviceId
{
public:
    static QString read();

#ifndef Q_OS_WIN
    // The derivation on its own, for a given machine id text (32 hex digits);
    // empty text for anything else.
    static QString fromMachineId(const QByteArray &machineIdText);
#endif
};
