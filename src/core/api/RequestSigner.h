#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMessageAuthenticationCode>

namespace qelora {

// HMAC-SHA256 of the message with the key, as 64 lowercase hexadecimal digits.
QByteArray hmacSha256Hex(QByteArrayView key, QByteArrayView message);

// The signature of a state-changing request: the message is the timestamp in
// milliseconds, a full stop, and the exact body bytes sent (empty for a
// multipart form or no body).
QByteArray requestSignature(QByteArrayView key, qint64 timestampMs, QByteArrayView body);

// Signs requests with one key, giving the same bytes as requestSignature().
// The key is prepared once, and the message is fed in its three parts
// rather than copied into one buffer first.
class RequestSigner
{
public:
    explicit RequestSigner(QByteArrayView key);

    // `timestamp` is the decimal text of the milliseconds, as sent in X-Timestamp.
    QByteArray sign(QByteArrayView timestamp, QByteArrayView body) const;
    QByteArray sign(qint64 timestampMs, QByteArrayView body) const;

private:
    // Kept between signatures: reset() keeps the prepared key.
    mutable QMessageAuthenticationCode m_mac;
};

} // namespace qelora
