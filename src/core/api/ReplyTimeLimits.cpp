/*
 * Drives two single-shot timers from the signals of a network reply. The connect timer runs first;
 * the first sign of a connection stops it and starts the receive timer, which later activity
 * restarts. Whichever timer fires reports its kind and aborts the reply.
 */
#include "core/api/ReplyTimeLimits.h"

#include <QNetworkReply>
#include <QTimer>

namespace qelora {

void watchReplyTimeLimits(QNetworkReply *reply, std::chrono::milliseconds connectLimit,
                          std::chrono::milliseconds receiveLimit, std::function<void(HttpFailureKind)> expired)
{
    auto *connectTimer = new QTimer(reply);
    auto *receiveTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    receiveTimer->setSingleShot(true);
    const auto connected = [connectTimer, receiveTimer, receiveLimit] {
        // The running connect timer marks the connecting phase, so the hand-over happens once and
        // later signals pass through without effect.
        if (connectTimer->isActive()) {
            connectTimer->stop();
            receiveTimer->start(receiveLimit);
        }
    };
    const auto activity = [connected, receiveTimer, receiveLimit] {
        connected();
        // With a receive limit of 12000 ms, data arriving 5000 ms into the wait moves the deadline
        // to 17000 ms.
        if (receiveTimer->isActive())
            receiveTimer->start(receiveLimit);
    };
    const auto expire = [reply, expired = std::move(expired)](HttpFailureKind kind) {
        return [reply, expired, kind] {
            // Reported before abort(), because abort() emits finished() and its handlers may need
            // the kind by then. An empty callback is allowed.
            if (expired)
                expired(kind);
            reply->abort();
        };
    };
    QObject::connect(connectTimer, &QTimer::timeout, reply, expire(HttpFailureKind::ConnectTimeout));
    QObject::connect(receiveTimer, &QTimer::timeout, reply, expire(HttpFailureKind::ReceiveTimeout));
    QObject::connect(reply, &QNetworkReply::encrypted, reply, connected);
    QObject::connect(reply, &QNetworkReply::requestSent, reply, connected);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, activity);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, activity);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, activity);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, activity);
    connectTimer->start(connectLimit);
}

} // namespace qelora
