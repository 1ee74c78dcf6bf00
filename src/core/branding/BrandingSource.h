#pragma once

#include "core/api/ApiFailure.h"
#include "core/branding/Branding.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;

namespace qelora {

// Holds the application's Branding. It starts with the built-in record and
// loads the clinic's own once, as soon as it is made, from the public
// endpoint "api/public/branding/". The request goes through a bare client of
// its own: no default headers, no bearer token, no signature, and its own
// time limits. Any failure keeps the current value, silently. The value is
// replaced at most once per run; there is no refresh.
class BrandingSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qelora::Branding value READ value NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString slogan READ slogan NOTIFY changed)
    Q_PROPERTY(QString subSlogan READ subSlogan NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
    // True while the one load is under way.
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the state container")

public:
    struct Settings
    {
        QUrl baseUrl; // the effective base URL; an invalid one loads nothing
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        QString clinicId; // sent as "clinic_id" when not empty
        std::chrono::milliseconds connectLimit{8000};
        std::chrono::milliseconds receiveLimit{12000};
    };

    // Starts the load; `network` must outlive the source.
    BrandingSource(QNetworkAccessManager *network, Settings settings, QObject *parent = nullptr);
    ~BrandingSource() override;

    const Branding &value() const { return m_value; }
    QString name() const { return m_value.name; }
    QString slogan() const { return m_value.slogan; }
    QString subSlogan() const { return m_value.subSlogan; }
    QString phone() const { return m_value.phone; }
    QColor primaryColor() const { return m_value.primaryColor; }
    QColor accentColor() const { return m_value.accentColor; }
    bool isLoading() const;

    // The address of the branding request: the query holds "clinic_id" only
    // when a clinic identifier is given.
    static QUrl requestUrl(const QUrl &baseUrl, const QString &clinicId);

    // The record a finished request gives: only a status of 200 with a
    // "success" envelope whose "data" is an object yields one.
    static std::optional<Branding> brandingOfReply(const std::variant<ApiResponse, Failure> &result);

signals:
    void changed();
    void loadingChanged();

private:
    void load(QNetworkAccessManager *network);
    void finished(QNetworkReply *reply);

    Settings m_settings;
    Branding m_value;
    QPointer<QNetworkReply> m_reply;
};

} // namespace qelora
