/*
 * Sends a refresh token as a JSON POST and hands the outcome to a callback. renew() passes on the
 * whole reply without looking for the token; accessTokenOf() is the separate step that picks it
 * out of a body. No state changes between calls, so renewals can overlap.
 */
#include "core/api/RenewalClient.h"

#include "core/api/ApiClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace qelora {

RenewalClient::RenewalClient(QNetworkAccessManager *network, QUrl baseUrl, QSslConfiguration tls)
    : m_network(network), m_baseUrl(std::move(baseUrl)), m_tls(std::move(tls))
{
}

void RenewalClient::renew(const QString &refreshToken, QObject *context, Done done) const
{
    QNetworkRequest request(resolveRequestUrl(m_baseUrl, QStringLiteral("api/token/refresh/")));
    request.setSslConfiguration(m_tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const json::Json body = {{"refresh", refreshToken.toStdString()}};
    QNetworkReply *reply = m_network->post(request, QByteArray::fromStdString(body.dump()));
    QPointer<QObject> guard(context);
    // The reply itself is the connection's context, so it is still released when the caller's
    // object has gone; the guard then skips only the callback.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, done = std::move(done)] {
        reply->deleteLater();
        if (guard)
            done(readReply(reply, std::nullopt));
    });
}

std::optional<QString> RenewalClient::accessTokenOf(const json::Json &body)
{
    if (!body.is_object())
        return std::nullopt;
    auto textAt = [](const json::Json &object) -> std::optional<QString> {
        const auto it = object.find("access");
        if (it == object.end())
            return std::nullopt;
        auto text = json::textForm(*it);
        if (!text || text->isEmpty())
            return std::nullopt;
        return text;
    };
    // An empty "access" at the top counts as absent, so the search goes on into "data".
    if (auto top = textAt(body))
        return top;
    const auto data = body.find("data");
    if (data != body.end() && data->is_object())
        return textAt(*data);
    return std::nullopt;
}

} // namespace qelora
