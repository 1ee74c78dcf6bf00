/*
 * Fetches the branding record over the network and publishes it through signals. The constructor
 * starts the request, the time limits may abort it, and finished() handles the end in either case.
 * m_reply doubles as the loading flag, so it must be set exactly while the request is under way.
 */
#include "core/branding/BrandingSource.h"

#include "core/api/ApiClient.h"
#include "core/api/ReplyTimeLimits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qelora {

BrandingSource::BrandingSource(QNetworkAccessManager *network, Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{
    load(network);
}

BrandingSource::~BrandingSource()
{
    if (m_reply) {
        // Disconnecting has to come first: abort() emits finished(), which would otherwise call
        // back into an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool BrandingSource::isLoading() const
{
    return !m_reply.isNull();
}

QUrl BrandingSource::requestUrl(const QUrl &baseUrl, const QString &clinicId)
{
    QueryItems query;
    if (!clinicId.isEmpty())
        query.append({QStringLiteral("clinic_id"), clinicId});
    return resolveRequestUrl(baseUrl, QStringLiteral("api/public/branding/"), query);
}

std::optional<Branding> BrandingSource::brandingOfReply(const std::variant<ApiResponse, Failure> &result)
{
    const auto *response = std::get_if<ApiResponse>(&result);
    if (!response || response->status != 200 || !response->isSuccessEnvelope())
        return std::nullopt;
    const json::Json &data = response->data();
    if (!data.is_object())
        return std::nullopt;
    return parseBranding(data);
}

void BrandingSource::load(QNetworkAccessManager *network)
{
    // Returning here leaves m_reply null, so isLoading() is false from the start and neither
    // signal is emitted.
    if (!m_settings.baseUrl.isValid() || m_settings.baseUrl.isEmpty())
        return;
    QNetworkRequest request(requestUrl(m_settings.baseUrl, m_settings.clinicId));
    request.setSslConfiguration(m_settings.tls);
    QNetworkReply *reply = network->get(request);
    m_reply = reply;
    // No callback is needed for an expired limit, as the abort leads to finished() like any other
    // end.
    watchReplyTimeLimits(reply, m_settings.connectLimit, m_settings.receiveLimit, {});
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void BrandingSource::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    // Cleared before the signals so that their slots already see isLoading() as false. The reply
    // stays readable below, since deleteLater() waits for the event loop.
    m_reply = nullptr;
    const std::optional<Branding> loaded = brandingOfReply(readReply(reply, std::nullopt));
    if (loaded && *loaded != m_value) {
        m_value = *loaded;
        emit changed();
    }
    emit loadingChanged();
}

} // namespace qelora
