#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace qelora {

// The fixed configuration of one ApiClient: where it talks to, how it signs,
// how long it waits, and the one TLS configuration used for every request
// (Qt pools connections with the TLS settings of the request that opened them).
struct ApiConfig
{
    QUrl baseUrl; // effective base URL, always ending with "/"
    QByteArray signingKey;
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds receiveTimeout{20000};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();

    // The base URL with a trailing "/" added when missing. Refused (nullopt)
    // when it is not a valid absolute URL, or not https:// unless its host is
    // a loopback address.
    static std::optional<QUrl> effectiveBaseUrl(const QString &setting);
    static bool isLoopbackHost(const QString &host);

    // The system's trusted CAs plus, in development builds, the CA file named
    // by the build settings.
    static QSslConfiguration tlsWithExtraCa(const QString &caPemPath);

    // The configuration of the running application, from the build settings.
    static ApiConfig fromBuildSettings();
};

} // namespace qelora
