/*
 * Builds the network managers that load QML's media, each with the given TLS settings and, if a
 * folder is set, a disk cache. A reply reaches the disk only through prepare(), which asks keeps()
 * first and fills in a missing expiry date.
 */
#include "core/platform/MediaNetwork.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qelora {

MediaDiskCache::MediaDiskCache(const QString &directory, qint64 maximumBytes, QObject *parent)
    : QNetworkDiskCache(parent)
{
    setCacheDirectory(directory);
    setMaximumCacheSize(maximumBytes);
}

bool MediaDiskCache::keeps(const QNetworkCacheMetaData &metaData)
{
    // The path is tested before the type, so even an image below "/api/" is not kept.
    if (metaData.url().path().startsWith(QLatin1String("/api/")))
        return false;
    const auto headers = metaData.rawHeaders();
    for (const auto &[name, value] : headers) {
        if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            return value.trimmed().toLower().startsWith("image/");
    }
    return false;
}

QIODevice *MediaDiskCache::prepare(const QNetworkCacheMetaData &metaData)
{
    // A null device tells the network manager not to store this reply; the reply itself is still
    // delivered.
    if (!keeps(metaData))
        return nullptr;
    QNetworkCacheMetaData kept = metaData;
    // Only a missing date is filled in; a lifetime stated by the server stays as it is.
    if (!kept.expirationDate().isValid())
        kept.setExpirationDate(QDateTime::currentDateTimeUtc().addSecs(unstatedLifetimeSeconds));
    return QNetworkDiskCache::prepare(kept);
}

namespace {

class MediaNetworkAccessManager : public QNetworkAccessManager
{
public:
    MediaNetworkAccessManager(QSslConfiguration tls, QObject *parent)
        : QNetworkAccessManager(parent), m_tls(std::move(tls))
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        // The incoming request is const, so the TLS settings go onto a copy.
        QNetworkRequest request(original);
        if (request.url().scheme() == QLatin1String("https"))
            request.setSslConfiguration(m_tls);
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QSslConfiguration m_tls;
};

} // namespace

MediaNetworkFactory::MediaNetworkFactory(QSslConfiguration tls, QString cacheDirectory, qint64 cacheBytes)
    : m_tls(std::move(tls)), m_cacheDirectory(std::move(cacheDirectory)), m_cacheBytes(cacheBytes)
{
}

QNetworkAccessManager *MediaNetworkFactory::create(QObject *parent)
{
    auto *network = new MediaNetworkAccessManager(m_tls, parent);
    // The cache is a child of its manager and is deleted with it, so managers in different threads
    // share no cache object.
    if (!m_cacheDirectory.isEmpty())
        network->setCache(new MediaDiskCache(m_cacheDirectory, m_cacheBytes, network));
    return network;
}

} // namespace qelora
