/*
 * Builds the API client's configuration from the build settings. The base URL gets a closing slash
 * and must then be https, or http to a loopback host; the TLS settings start from Qt's defaults
 * and can gain extra CA certificates from a PEM file. Neither step reports an error: a refused URL
 * becomes an empty one and an unusable PEM file leaves the defaults.
 */
#include "core/api/ApiConfig.h"

#include "BuildSettings.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>

namespace qelora {

bool ApiConfig::isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

std::optional<QUrl> ApiConfig::effectiveBaseUrl(const QString &setting)
{
    QString text = setting.trimmed();
    if (!text.endsWith(QLatin1Char('/')))
        text.append(QLatin1Char('/'));
    const QUrl url(text, QUrl::StrictMode);
    // An empty setting has become "/" by now, which is relative and refused here.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    if (url.scheme() == QLatin1String("https"))
        return url;
    if (url.scheme() == QLatin1String("http") && isLoopbackHost(url.host()))
        return url;
    return std::nullopt;
}

QSslConfiguration ApiConfig::tlsWithExtraCa(const QString &caPemPath)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (caPemPath.isEmpty())
        return tls;
    QFile file(caPemPath);
    if (!file.open(QIODevice::ReadOnly))
        return tls;
    const QList<QSslCertificate> extra = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (!extra.isEmpty())
        tls.setCaCertificates(tls.caCertificates() + extra);
    return tls;
}

ApiConfig ApiConfig::fromBuildSettings()
{
    ApiConfig config;
    // An unusable base URL leaves baseUrl empty; the client then fails every
    // request as unreachable instead of talking to an unchecked address.
    config.baseUrl = effectiveBaseUrl(QString::fromUtf8(settings::apiBaseUrl)).value_or(QUrl());
    config.signingKey = QByteArray(settings::requestSigningKey);
    config.tls = tlsWithExtraCa(QString::fromUtf8(settings::devCaCertificate));
    return config;
}

} // namespace qelora
