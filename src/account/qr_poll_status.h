#pragma once

// Where a QR sign-in offer stands, as the poll reports it.
enum class QrPollStatus {
    Pending,
    Approved,
    Rejected,
    Expired,
};
