#pragma once

#include "core/api/ApiFailure.h"

#include <chrono>
#include <functional>

class QNetworkReply;

namespace qelora {

// Times the two limits of one request and aborts its reply when one runs out.
// Qt has only an inactivity limit that also covers connecting, so both are
// timed here: the connect limit runs until the first sign of a connection;
// from then on the receive limit restarts on every activity. `expired` is told
// which limit ran out just before the reply is aborted. The timers belong to
// the reply and end with it.
void watchReplyTimeLimits(QNetworkReply *reply, std::chrono::milliseconds connectLimit,
                          std::chrono::milliseconds receiveLimit, std::function<void(HttpFailureKind)> expired);

} // namespace qelora
