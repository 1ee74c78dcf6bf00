#pragma once

#include "core/api/ApiCall.h"
#include "core/api/ApiConfig.h"
#include "core/api/Clock.h"
#include "core/api/RequestSigner.h"

#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace qelora {

class SessionStore;

// A request after the client's own step: headers set, and the exact bytes to
// send for a JSON body (empty otherwise).
struct PreparedRequest
{
    QNetworkRequest request;
    QByteArray body;
};

// Adds the content type, the bearer token and, for methods other than GET,
// HEAD and OPTIONS, the timestamp and the signature over the bytes sent.
PreparedRequest prepareRequest(const QByteArray &method, QNetworkRequest request, const RequestBody &body,
                               const std::optional<QString> &accessToken, QByteArrayView signingKey,
                               qint64 nowMsecs);
// The same with the signer of a key, prepared once.
PreparedRequest prepareRequest(const QByteArray &method, QNetworkRequest request, const RequestBody &body,
                               const std::optional<QString> &accessToken, const RequestSigner &signer,
                               qint64 nowMsecs);

// The one client of the platform's REST API. Every request gets the JSON
// defaults and the signing step; a 401 with a stored refresh token is
// recovered by one renewal and one repeat of the refused request. Requests
// refused while a renewal runs wait for it and share its outcome, so a burst
// of refusals renews once; a request refused with a token that has been
// replaced since it left is repeated with the new one without renewing.
class ApiClient : public QObject
{
    Q_OBJECT
public:
    ApiClient(QNetworkAccessManager *network, ApiConfig config, SessionStore *session, const Clock *clock,
              QObject *parent = nullptr);

    ApiCall *get(const QString &path, const QueryItems &query = {});
    ApiCall *post(const QString &path, const RequestBody &body = {});
    ApiCall *patch(const QString &path, const RequestBody &body = {});

    const ApiConfig &config() const { return m_config; }
    QUrl baseUrl() const { return m_config.baseUrl; }
    QNetworkAccessManager *network() const { return m_network; }
    SessionStore *session() const { return m_session; }

private:
    ApiCall *send(const QByteArray &method, const QString &path, const QueryItems &query,
                  const RequestBody &body);
    void startAttempt(ApiCall *call);
    QNetworkReply *sendPrepared(ApiCall *call, PreparedRequest prepared, QString *error);
    void watchTimeLimits(ApiCall *call, QNetworkReply *reply);
    void attemptFinished(ApiCall *call, QNetworkReply *reply);
    enum class RenewalOutcome {
        Repeat, // the new token is kept: every waiting call is sent again
        PassOn, // no renewal was possible: each call ends with its first failure, the session stays
        Fail,   // the renewal failed and the session is deleted: each call ends with its first failure
    };
    void recoverUnauthorized(ApiCall *call, Failure failure);
    void renewAccessToken(const QString &refreshToken);
    void saveRenewedSession(const QString &access, const QString &refresh);
    void clearSessionAndEndRenewal();
    // Ends the renewal (the waiting calls with their refusal) when the session
    // was saved or cleared by anyone else since it began; true then.
    bool sessionChangedDuringRenewal();
    void endRenewal(RenewalOutcome outcome);
    void failAndClearSession(ApiCall *call);
    void finish(ApiCall *call, std::variant<ApiResponse, Failure> result);
    void finishLater(ApiCall *call, Failure failure);

    QNetworkAccessManager *m_network;
    ApiConfig m_config;
    SessionStore *m_session;
    const Clock *m_clock;
    RequestSigner m_signer; // of m_config.signingKey
    bool m_renewing = false;
    quint64 m_renewalGeneration = 0; // the session's generation that the renewal in flight belongs to
    QList<QPointer<ApiCall>> m_waiting; // refused calls waiting for the renewal in flight
};

// Builds the URL of a path below the base, with its query items percent-encoded.
QUrl resolveRequestUrl(const QUrl &baseUrl, const QString &path, const QueryItems &query = {});

// Reads a finished reply: the response for a status of 200..299, otherwise the
// failure of the HTTP client.
std::variant<ApiResponse, Failure> readReply(QNetworkReply *reply, std::optional<HttpFailureKind> abortKind);

} // namespace qelora
