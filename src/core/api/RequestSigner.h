#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace qelora {

// HMAC-SHA256 of the message with the key, as 64 lowercase hexadecimal digits.
QByteArray hmacSha256Hex(QByteArrayView key, QByteArrayView message);

// The signature of a state-changing request: the message is the timestamp in
// milliseconds, a full stop, and the exact body bytes sent (empty for a
// multipart form or no body).
QByteArray requestSignature(QByteArrayView key, qint64 timestampMs, QByteArrayView body);

} // namespace qelora
