/*
 * Builds, signs and sends REST calls, turns each reply into a response or a failure, and recovers
 * from a 401 by renewing the access token. A call runs from send through startAttempt to
 * attemptFinished, which either finishes it or hands its failure to recoverUnauthorized. Renewal
 * is a chain of asynchronous steps that ends in endRenewal, where the waiting calls are repeated
 * or finished with their first failure. The steps share m_renewing, m_waiting and
 * m_renewalGeneration; the generation lets a step notice that the session was replaced while it
 * waited.
 */
#include "core/api/ApiClient.h"

#include "core/api/RenewalClient.h"
#include "core/api/ReplyTimeLimits.h"
#include "core/api/RequestSigner.h"
#include "core/platform/FileChoice.h"
#include "core/session/SessionStore.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace qelora {

namespace {

// The comparison is case-sensitive, so a method must be given in upper case; "get" would be signed
// like a POST.
bool isUnsignedMethod(const QByteArray &method)
{
    return method == "GET" || method == "HEAD" || method == "OPTIONS";
}

QByteArray quotedHeaderValue(const QString &text)
{
    // Backslashes are escaped first: done after the quotes, it would double the backslashes just
    // put before them. CR and LF are dropped because a line break would end the part's header
    // line. For example, a"b\c becomes "a\"b\\c" with the outer quotes included.
    QByteArray value = text.toUtf8();
    value.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', "").replace('\n', "");
    return '"' + value + '"';
}

// Used when no abort reason was recorded for the reply. Errors not listed, such as
// RemoteHostClosedError, come out as Unknown.
HttpFailureKind kindOfNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpFailureKind::Connection;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpFailureKind::ConnectTimeout;
    case QNetworkReply::OperationCanceledError:
        return HttpFailureKind::Cancelled;
    default:
        return HttpFailureKind::Unknown;
    }
}

// An error of the connection or of the HTTP exchange itself, as opposed to
// the errors that Qt derives from a reply's status (4xx and 5xx).
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Relies on the numeric order of Qt's enum, where network and proxy errors come before
    // ContentAccessDenied. ProtocolInvalidOperationError is left out on purpose of the test: Qt
    // reports it for a status of 400, which is a real answer whose body must be kept.
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
           || error == QNetworkReply::ProtocolFailure || error == QNetworkReply::ProtocolUnknownError;
}

} // namespace

PreparedRequest prepareRequest(const QByteArray &method, QNetworkRequest request, const RequestBody &body,
                               const std::optional<QString> &accessToken, QByteArrayView signingKey,
                               qint64 nowMsecs)
{
    return prepareRequest(method, std::move(request), body, accessToken, RequestSigner(signingKey), nowMsecs);
}

// The JSON value is serialized once, and those same bytes are signed and returned for sending;
// serializing it again elsewhere could break the match between body and signature. For a multipart
// form prepared.body stays empty, so its signature covers the timestamp and an empty body, not the
// fields or files.
PreparedRequest prepareRequest(const QByteArray &method, QNetworkRequest request, const RequestBody &body,
                               const std::optional<QString> &accessToken, const RequestSigner &signer,
                               qint64 nowMsecs)
{
    PreparedRequest prepared;
    const bool multipart = std::holds_alternative<MultipartForm>(body);
    const bool hasBody = !std::holds_alternative<std::monostate>(body);
    if (const auto *jsonBody = std::get_if<json::Json>(&body))
        prepared.body = QByteArray::fromStdString(jsonBody->dump());

    // A multipart request gets no content type here, because Qt writes it together with the
    // boundary when the form is sent.
    if (method != "GET" && hasBody && !multipart)
        request.setRawHeader("Content-Type", "application/json");
    if (accessToken && !accessToken->isEmpty())
        request.setRawHeader("Authorization", "Bearer " + accessToken->toUtf8());
    if (!isUnsignedMethod(method)) {
        if (multipart)
            request.setRawHeader("X-Is-Multipart", "true");
        // The same digits in the header and in the signed message.
        const QByteArray timestamp = QByteArray::number(nowMsecs);
        request.setRawHeader("X-Timestamp", timestamp);
        request.setRawHeader("X-Request-Signature", signer.sign(timestamp, prepared.body));
    }
    prepared.request = std::move(request);
    return prepared;
}

QUrl resolveRequestUrl(const QUrl &baseUrl, const QString &path, const QueryItems &query)
{
    // Standard URL resolution applies, so the base's trailing slash matters: a base path of /api/
    // with "items" gives /api/items, while /api gives /items. A path that starts with a slash
    // replaces the base's whole path.
    QUrl url = baseUrl.resolved(QUrl(path));
    if (!query.isEmpty()) {
        QByteArray encoded;
        for (const auto &[key, value] : query) {
            if (!encoded.isEmpty())
                encoded.append('&');
            // Keys and values are encoded one by one, so separators inside them stay data: the
            // value a&b=c is sent as a%26b%3Dc.
            encoded.append(QUrl::toPercentEncoding(key));
            encoded.append('=');
            encoded.append(QUrl::toPercentEncoding(value));
        }
        // The text is already percent-encoded, hence the strict mode. This replaces a query
        // written in the path itself, which survives only when no query items are given.
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    }
    return url;
}

std::variant<ApiResponse, Failure> readReply(QNetworkReply *reply, std::optional<HttpFailureKind> abortKind)
{
    // The recorded reason has to win over Qt's own error: an aborted reply reports
    // OperationCanceledError, which would turn an expired time limit into Cancelled.
    if (abortKind)
        return Failure{HttpFailure{*abortKind, reply->errorString(), std::nullopt}};
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isTransportError(reply->error())) {
        // A reply that broke off after its status line has a status but no
        // whole body: it is a failure of the transport, not an answer.
        const HttpFailureKind kind = kindOfNetworkError(reply->error());
        return Failure{HttpFailure{kind, reply->errorString(), std::nullopt}};
    }
    ApiResponse response;
    response.status = status.toInt();
    response.body = reply->readAll();
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().toLower();
    // A substring test also accepts types such as application/problem+json. Parsing runs without
    // exceptions, so malformed text gives a discarded value; it is replaced by null with isJson
    // false, and the raw bytes remain in body.
    if (contentType.contains("json")) {
        response.json = json::Json::parse(response.body.cbegin(), response.body.cend(), nullptr, false);
        response.isJson = !response.json.is_discarded();
        if (!response.isJson)
            response.json = nullptr;
    }
    if (response.status >= 200 && response.status <= 299)
        return response;
    // The whole response travels inside the failure; recoverUnauthorized needs its status to
    // recognise a 401.
    return Failure{HttpFailure{HttpFailureKind::BadResponse, reply->errorString(), std::move(response)}};
}

// The signer reads m_config because the config parameter has been moved from by then. This depends
// on m_config being declared before m_signer in the class, since members are initialized in
// declaration order.
ApiClient::ApiClient(QNetworkAccessManager *network, ApiConfig config, SessionStore *session, const Clock *clock,
                     QObject *parent)
    : QObject(parent), m_network(network), m_config(std::move(config)), m_session(session), m_clock(clock),
      m_signer(m_config.signingKey)
{
}

ApiCall *ApiClient::get(const QString &path, const QueryItems &query)
{
    return send("GET", path, query, {});
}

ApiCall *ApiClient::post(const QString &path, const RequestBody &body)
{
    return send("POST", path, {}, body);
}

ApiCall *ApiClient::patch(const QString &path, const RequestBody &body)
{
    return send("PATCH", path, {}, body);
}

ApiCall *ApiClient::send(const QByteArray &method, const QString &path, const QueryItems &query,
                         const RequestBody &body)
{
    // The call keeps its own copy of everything needed to build the request again for a repeat.
    // Failures found while starting go through finishLater, so the caller still has time to
    // connect to finished().
    auto *call = new ApiCall(this);
    call->m_method = method;
    call->m_path = path;
    call->m_query = query;
    call->m_body = body;
    startAttempt(call);
    return call;
}

// Runs for the first attempt and for the repeat. The request is rebuilt each time, so a repeat
// carries the session's current token, a new timestamp and signature, and freshly opened files.
void ApiClient::startAttempt(ApiCall *call)
{
    if (!m_config.baseUrl.isValid()) {
        finishLater(call, HttpFailure{HttpFailureKind::Connection, QStringLiteral("no usable base URL"), {}});
        return;
    }
    QNetworkRequest request(resolveRequestUrl(m_config.baseUrl, call->m_path, call->m_query));
    request.setSslConfiguration(m_config.tls);
    request.setRawHeader("Accept", "application/json");
    PreparedRequest prepared = prepareRequest(call->m_method, std::move(request), call->m_body,
                                              m_session->accessToken(), m_signer,
                                              m_clock->nowMsecsSinceEpoch());
    // Remembered so that a later 401 can be compared with the session's token, which tells a
    // refused current token from one already replaced.
    call->m_sentToken = m_session->accessToken();
    QString error;
    QNetworkReply *reply = sendPrepared(call, std::move(prepared), &error);
    if (!reply) {
        finishLater(call, OtherFailure{error});
        return;
    }
    call->m_reply = reply;
    // A reason left over from an earlier attempt would make readReply report this one as aborted.
    call->m_abortKind.reset();
    watchTimeLimits(call, reply);
    connect(reply, &QNetworkReply::finished, call, [this, call, reply] { attemptFinished(call, reply); });
}

// Returns null, with the error text set, only when a file of the form cannot be opened. A GET is
// sent without its body, even if the call has one.
QNetworkReply *ApiClient::sendPrepared(ApiCall *call, PreparedRequest prepared, QString *error)
{
    const QByteArray &method = call->m_method;
    if (method == "GET")
        return m_network->get(prepared.request);
    const auto *form = std::get_if<MultipartForm>(&call->m_body);
    if (!form) {
        if (std::holds_alternative<std::monostate>(call->m_body)) {
            // A POST without a body still says so: without a length the
            // server cannot tell where the request ends, and may refuse it.
            QNetworkRequest request = prepared.request;
            request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
            return m_network->sendCustomRequest(request, method, QByteArray());
        }
        return m_network->sendCustomRequest(prepared.request, method, prepared.body);
    }
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : form->fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quotedHeaderValue(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const FilePart &file : form->files) {
        // The form owns its files, so deleting it on failure also closes those opened before. Qt
        // reads the devices while uploading, so they must stay open until the reply is done.
        auto *device = new QFile(file.path, multipart);
        if (!device->open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("تعذر قراءة الملف: %1").arg(fileDisplayName(file.path));
            delete multipart;
            return nullptr;
        }
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quotedHeaderValue(file.field)
                                                     + "; filename=" + quotedHeaderValue(fileDisplayName(file.path)));
        part.setRawHeader("Content-Type", "application/octet-stream");
        part.setBodyDevice(device);
        multipart->append(part);
    }
    QNetworkReply *reply = m_network->sendCustomRequest(prepared.request, method, multipart);
    // From here the reply owns the form and its files; all of them go when attemptFinished has the
    // reply deleted.
    multipart->setParent(reply);
    return reply;
}

void ApiClient::watchTimeLimits(ApiCall *call, QNetworkReply *reply)
{
    watchReplyTimeLimits(reply, m_config.connectTimeout, m_config.receiveTimeout,
                         [call](HttpFailureKind kind) { call->m_abortKind = kind; });
}

void ApiClient::attemptFinished(ApiCall *call, QNetworkReply *reply)
{
    reply->deleteLater();
    // Cleared at once, since the reply itself lives until the event loop deletes it. With no reply
    // set, cancel() finishes the call directly instead of aborting a reply that has already ended.
    call->m_reply = nullptr;
    auto result = readReply(reply, call->m_abortKind);
    if (std::holds_alternative<ApiResponse>(result)) {
        finish(call, std::move(result));
        return;
    }
    recoverUnauthorized(call, std::get<Failure>(std::move(result)));
}

// Decides what follows a failed attempt, and the order of the checks matters. Testing m_isRepeat
// first limits a call to one repeat, so a server that keeps answering 401 cannot cause a loop.
void ApiClient::recoverUnauthorized(ApiCall *call, Failure failure)
{
    const auto *http = std::get_if<HttpFailure>(&failure);
    const bool unauthorized = http && http->response && http->response->status == 401;
    if (call->m_isRepeat) {
        // The repeat after a renewal. Refused again: the session is not usable.
        // Any other failure is the call's own and passes on as it is.
        if (unauthorized) {
            failAndClearSession(call);
            return;
        }
        finish(call, std::move(failure));
        return;
    }
    // A refused refresh request must not start a renewal of its own, so it ends with its failure
    // like any other error.
    if (!unauthorized || call->m_path.contains(QLatin1String("token/refresh"))) {
        finish(call, std::move(failure));
        return;
    }
    // Kept because the call may end much later, in endRenewal or failAndClearSession, and both
    // report this failure.
    call->m_firstFailure = failure;
    if (m_renewing) {
        // Refused while a renewal runs: it waits for that renewal's outcome.
        m_waiting.append(call);
        return;
    }
    // Example: two calls leave with token T1, and the first one's 401 renews it to T2. If the
    // second 401 arrives after that, its sent token T1 differs from T2, and it is repeated without
    // another renewal.
    const std::optional<QString> current = m_session->accessToken();
    if (current && !current->isEmpty() && current != call->m_sentToken) {
        // The token changed after this request left (a renewal that has just
        // ended, or a new sign-in): the request is repeated with it.
        call->m_isRepeat = true;
        startAttempt(call);
        return;
    }
    m_renewing = true;
    // Taken before the first asynchronous step, so that every later check compares against the
    // session the renewal started from.
    m_renewalGeneration = m_session->generation();
    m_waiting = {call};
    QPointer<ApiClient> self(this);
    m_session->readRefreshToken([self](StoreRead stored) {
        if (!self)
            return;
        // A store error, a missing token and an empty one are treated alike: there is nothing to
        // renew with.
        if (!stored.ok() || !stored.value || stored.value->isEmpty()) {
            self->endRenewal(RenewalOutcome::PassOn); // the session is left as it is
            return;
        }
        self->renewAccessToken(*stored.value);
    });
}

void ApiClient::renewAccessToken(const QString &refreshToken)
{
    const RenewalClient renewal(m_network, m_config.baseUrl, m_config.tls);
    // Three outcomes: any Failure deletes the session, a response without status 200 and a
    // readable token leaves it alone, and a new token is saved with the old refresh token. The
    // generation check comes first, so an outdated result does none of these.
    renewal.renew(refreshToken, this, [this, refreshToken](std::variant<ApiResponse, Failure> result) {
        if (sessionChangedDuringRenewal())
            return;
        const auto *response = std::get_if<ApiResponse>(&result);
        if (!response) {
            clearSessionAndEndRenewal();
            return;
        }
        const std::optional<QString> access =
            response->status == 200 ? RenewalClient::accessTokenOf(response->json) : std::nullopt;
        if (!access) {
            endRenewal(RenewalOutcome::PassOn); // the stored session stays
            return;
        }
        saveRenewedSession(*access, refreshToken);
    });
}

void ApiClient::saveRenewedSession(const QString &access, const QString &refresh)
{
    // The identity values are read one after the other, then saved with the
    // new token; any store error ends the renewal like a refused one.
    struct Identity
    {
        QString userId, fullName, phone;
    };
    // Shared by the nested callbacks, which can run after this function has returned.
    auto identity = std::make_shared<Identity>();
    QPointer<ApiClient> self(this);
    // Uses self unchecked, so it may be called only where self has just been tested, as the last
    // read does.
    auto save = [self, identity, access, refresh] {
        if (self->sessionChangedDuringRenewal())
            return;
        // The save is this renewal's own change of the session.
        self->m_renewalGeneration = self->m_session->generation() + 1;
        // The line above expects the save to raise the generation by exactly one. Starting from 7,
        // the renewal then belongs to 8, so a failed save can still clear the session, while a
        // further change by someone else is noticed.
        self->m_session->saveSession(access, identity->fullName, identity->phone, refresh, identity->userId,
                                     [self](QString error) {
                                         if (!self)
                                             return;
                                         if (!error.isEmpty())
                                             self->clearSessionAndEndRenewal();
                                         else
                                             self->endRenewal(RenewalOutcome::Repeat);
                                     });
    };
    m_session->readUserId([self, identity, save](StoreRead id) {
        if (!self)
            return;
        if (!id.ok())
            return self->clearSessionAndEndRenewal();
        // A value missing from the store is not an error; it is saved back as an empty string.
        identity->userId = id.value.value_or(QString());
        self->m_session->readFullName([self, identity, save](StoreRead name) {
            if (!self)
                return;
            if (!name.ok())
                return self->clearSessionAndEndRenewal();
            identity->fullName = name.value.value_or(QString());
            self->m_session->readPhone([self, identity, save](StoreRead phone) {
                if (!self)
                    return;
                if (!phone.ok())
                    return self->clearSessionAndEndRenewal();
                identity->phone = phone.value.value_or(QString());
                save();
            });
        });
    });
}

// When this returns true the renewal has already been ended, so the caller must return without
// touching the session or calling endRenewal again.
bool ApiClient::sessionChangedDuringRenewal()
{
    if (m_session->generation() == m_renewalGeneration)
        return false;
    // Signed out or signed in anew while the renewal ran: its result belongs
    // to a session that is gone, and must neither bring it back nor delete
    // the new one. The waiting calls end with their refusal.
    endRenewal(RenewalOutcome::PassOn);
    return true;
}

void ApiClient::clearSessionAndEndRenewal()
{
    if (sessionChangedDuringRenewal())
        return;
    // Calls refused while the session is being deleted still join this
    // renewal and fail with it.
    QPointer<ApiClient> self(this);
    // The store's error text is ignored: the waiting calls fail either way. m_renewing stays true
    // until this callback.
    m_session->clearSession([self](QString) {
        if (self)
            self->endRenewal(RenewalOutcome::Fail);
    });
}

void ApiClient::endRenewal(RenewalOutcome outcome)
{
    // The list is emptied and the flag lowered before the loop, because finish() runs handlers
    // that may send new calls or cancel waiting ones. A renewal started later then fills a fresh
    // list, not the one being walked.
    const QList<QPointer<ApiCall>> waiting = std::exchange(m_waiting, {});
    m_renewing = false;
    for (const QPointer<ApiCall> &call : waiting) {
        // A waiting call may have been cancelled, or deleted, in the meantime.
        if (!call || call->m_finished)
            continue;
        if (outcome == RenewalOutcome::Repeat) {
            call->m_isRepeat = true;
            startAttempt(call);
        } else {
            finish(call, *call->m_firstFailure);
        }
    }
}

// Ends a call whose repeat was refused too. It reports the first 401, not the second, and deletes
// the session only if that still holds the refused token.
void ApiClient::failAndClearSession(ApiCall *call)
{
    if (m_session->accessToken() != call->m_sentToken) {
        // The session it was refused with is already gone or replaced.
        finish(call, *call->m_firstFailure);
        return;
    }
    // The call has no reply while the store works, so cancel() can finish it and have it deleted
    // before the callback runs.
    QPointer<ApiCall> guard(call);
    m_session->clearSession([this, guard](QString) {
        if (guard && !guard->m_finished)
            finish(guard, *guard->m_firstFailure);
    });
}

void ApiClient::finish(ApiCall *call, std::variant<ApiResponse, Failure> result)
{
    if (call->m_finished)
        return;
    // The flag and the result are set before the signal, because handlers read both. Deletion is
    // deferred so that the call stays valid while they run.
    call->m_finished = true;
    if (auto *response = std::get_if<ApiResponse>(&result))
        call->m_result = std::move(*response);
    else
        call->m_result = std::get<Failure>(std::move(result));
    emit call->finished();
    call->deleteLater();
}

void ApiClient::finishLater(ApiCall *call, Failure failure)
{
    // With the call as context, the timer does nothing once the call is deleted. If it was
    // cancelled first, finish() sees m_finished and keeps the cancelled result.
    QTimer::singleShot(0, call, [this, call, failure = std::move(failure)] { finish(call, failure); });
}

} // namespace qelora
