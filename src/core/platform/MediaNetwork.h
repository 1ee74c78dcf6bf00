#pragma once

#include <QNetworkDiskCache>
#include <QQmlNetworkAccessManagerFactory>
#include <QSslConfiguration>
#include <QString>

namespace qelora {

// The disk cache of the screens' pictures. It keeps image replies only:
// anything else (an API reply with patient data that reached this network by
// mistake) is never written. A picture whose server gives it no lifetime is
// served from disk for a day, then asked for again (or confirmed with the
// server's validators).
class MediaDiskCache : public QNetworkDiskCache
{
    Q_OBJECT

public:
    static constexpr qint64 defaultMaximumBytes = 50 * 1024 * 1024;
    static constexpr int unstatedLifetimeSeconds = 24 * 60 * 60;

    explicit MediaDiskCache(const QString &directory, qint64 maximumBytes = defaultMaximumBytes,
                            QObject *parent = nullptr);

    // Whether a reply with these metadata may be kept: a picture (Content-Type
    // image/...) from outside the API's paths.
    static bool keeps(const QNetworkCacheMetaData &metaData);

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override;
};

// The network access of the QML engine: images and other files that QML
// loads (doctors' pictures, the clinic's logo). They are fetched with the
// same TLS settings as the API, so a server that the API trusts serves its
// media too, and pictures are kept in `cacheDirectory` between runs (no disk
// cache when it is empty). The engine may call create() from its image
// loading thread; each manager gets its own cache object over the folder.
class MediaNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    MediaNetworkFactory(QSslConfiguration tls, QString cacheDirectory,
                        qint64 cacheBytes = MediaDiskCache::defaultMaximumBytes);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    const QSslConfiguration m_tls;
    const QString m_cacheDirectory;
    const qint64 m_cacheBytes;
};

} // namespace qelora
