#pragma once

#include "core/api/ApiFailure.h"

#include <QSslConfiguration>
#include <QUrl>

#include <functional>
#include <variant>

class QNetworkAccessManager;
class QObject;

namespace qelora {

// The bare client that renews an access token: its only setting is the base
// URL. It sends no default headers and has none of the ApiClient's steps, so
// the renewal is neither signed nor carries a bearer token. The TLS
// configuration is the ApiClient's, so that pooled connections are shared.
class RenewalClient
{
public:
    using Done = std::function<void(std::variant<ApiResponse, Failure>)>;

    RenewalClient(QNetworkAccessManager *network, QUrl baseUrl, QSslConfiguration tls);

    // POST "api/token/refresh/" with {"refresh": token}. `done` runs unless
    // `context` is destroyed first.
    void renew(const QString &refreshToken, QObject *context, Done done) const;

    // The new access token of a renewal reply: "access" at the top, or inside
    // "data". Absent when neither holds a non-empty text.
    static std::optional<QString> accessTokenOf(const json::Json &body);

private:
    QNetworkAccessManager *m_network;
    QUrl m_baseUrl;
    QSslConfiguration m_tls;
};

} // namespace qelora
