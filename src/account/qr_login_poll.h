#pragma once

#include "account/qr_poll_status.h"
#include "account/session.h"

#include <optional>

// One answer of the QR poll; the session comes only with Approved.
struct QrLoginPoll
{
    QrPollStatus status = QrPollStatus::Pending;
    std::optional<Session> session;
};
