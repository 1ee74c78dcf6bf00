/*
 * Computes HMAC-SHA256 digests as hexadecimal text, over a single message or over a timestamp, a
 * full stop and a body fed in turn.
 */
#include "core/api/RequestSigner.h"

namespace qelora {

QByteArray hmacSha256Hex(QByteArrayView key, QByteArrayView message)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key.toByteArray());
    mac.addData(message.data(), message.size());
    return mac.result().toHex();
}

QByteArray requestSignature(QByteArrayView key, qint64 timestampMs, QByteArrayView body)
{
    return RequestSigner(key).sign(timestampMs, body);
}

RequestSigner::RequestSigner(QByteArrayView key) : m_mac(QCryptographicHash::Sha256, key.toByteArray()) {}

QByteArray RequestSigner::sign(QByteArrayView timestamp, QByteArrayView body) const
{
    // Clears the previous message but not the key. sign() changes m_mac although it is const, so
    // calls on one signer must not overlap.
    m_mac.reset();
    m_mac.addData(timestamp.data(), timestamp.size());
    // Timestamp 1000 with body {} signs the bytes 1000.{} here.
    m_mac.addData(".", 1);
    m_mac.addData(body.data(), body.size());
    return m_mac.result().toHex();
}

QByteArray RequestSigner::sign(qint64 timestampMs, QByteArrayView body) const
{
    return sign(QByteArray::number(timestampMs), body);
}

} // namespace qelora
