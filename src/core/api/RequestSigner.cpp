#include "core/api/RequestSigner.h"

#include <QMessageAuthenticationCode>

namespace qelora {

QByteArray hmacSha256Hex(QByteArrayView key, QByteArrayView message)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key.toByteArray());
    mac.addData(message.data(), message.size());
    return mac.result().toHex();
}

QByteArray requestSignature(QByteArrayView key, qint64 timestampMs, QByteArrayView body)
{
    QByteArray message = QByteArray::number(timestampMs);
    message.reserve(message.size() + 1 + body.size());
    message.append('.');
    message.append(body);
    return hmacSha256Hex(key, message);
}

} // namespace qelora
