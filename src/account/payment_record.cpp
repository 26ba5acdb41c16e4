/*
 * Turns one JSON object into a payment; text fields default to empty and the amount to 0, while
 * "created_at" has no default and is required.
 */
#include "account/payment_record.h"

PaymentRecord PaymentRecord::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    PaymentRecord payment;
    (void)in.requiredString("id");
    in.checkString("subscription_id");
    payment.provider = in.string("provider", {});
    payment.amountCents = in.truncatedNumber("amount_cents", 0);
    payment.currency = in.string("currency", {});
    payment.status = in.string("status", {});
    payment.createdAt = in.requiredDate("created_at");
    return payment;
}
