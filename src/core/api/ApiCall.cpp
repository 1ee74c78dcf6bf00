#include "core/api/ApiCall.h"

#include <QNetworkReply>
#include <QTimer>

namespace qelora {

void ApiCall::cancel()
{
    if (m_finished)
        return;
    if (m_reply) {
        m_abortKind = HttpFailureKind::Cancelled;
        m_reply->abort(); // the client finishes the call from the reply's finished()
        return;
    }
    // Between attempts (renewing the token): finish now; late callbacks see m_finished.
    m_finished = true;
    m_result = Failure{HttpFailure{HttpFailureKind::Cancelled, QStringLiteral("cancelled"), std::nullopt}};
    QTimer::singleShot(0, this, [this] {
        emit finished();
        deleteLater();
    });
}

void ApiCall::onFinished(QObject *context, std::function<void(const ApiCall &)> handler)
{
    connect(this, &ApiCall::finished, context, [this, handler = std::move(handler)] { handler(*this); });
}

} // namespace qelora
