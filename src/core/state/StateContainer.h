#pragma once

#include "core/api/ApiConfig.h"
#include "core/api/Clock.h"

#include "BuildSettings.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QNetworkAccessManager;
class QQmlEngine;

namespace qelora {

class ApiClient;
class AppRouter;
class AuthService;
class BrandingSource;
class GoogleAccountClient;
class Invalidation;
class RouteTable;
class SecureStoreBackend;
class SessionStore;

// The services of one run: the network, the session, the API client, the
// sign-in state, the branding, the router and the invalidation of data, each
// created on first read and kept as long as the container. Areas keep their
// run-wide objects here too (shared<T>()), without the container knowing
// them. The application makes one in main(); tests make their own with their
// own base URL, clock and store. QML reaches it as the singleton App of the
// engine it is attached to.
class StateContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qelora::AuthService *auth READ auth CONSTANT)
    Q_PROPERTY(qelora::BrandingSource *branding READ branding CONSTANT)
    Q_PROPERTY(qelora::AppRouter *router READ router CONSTANT)
    Q_PROPERTY(QUrl googleLogoUrl READ googleLogoUrl CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
    Q_PROPERTY(bool interfaceShown READ interfaceShown NOTIFY interfaceShownChanged)
    Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON

public:
    struct Options
    {
        ApiConfig api = ApiConfig::fromBuildSettings();
        // The clock; null: the system clock.
        const Clock *clock = nullptr;
        // Makes the secure store backend: a QObject parented to `parent`.
        std::function<SecureStoreBackend *(QObject *parent)> makeStore;
        // Makes the Google sign-in client (a QObject parented to `parent`);
        // none: Google sign-in reports its generic error.
        std::function<GoogleAccountClient *(const ApiConfig &api, QObject *parent)> makeGoogle;
        // The locations the router knows; it must outlive the container.
        const RouteTable *routes = nullptr;
        // Sent with the branding request when not empty.
        QString clinicId = QString::fromUtf8(settings::clinicId);
        // The folder where the screens' pictures are kept between runs;
        // empty: pictures are not written to disk.
        QString mediaCacheDirectory;
    };

    explicit StateContainer(Options options, QObject *parent = nullptr);
    ~StateContainer() override;

    const Clock &clock() const;
    QNetworkAccessManager &network();
    SessionStore &session();
    ApiClient &api();
    const ApiConfig &apiConfig() const { return m_options.api; }
    const QString &mediaCacheDirectory() const { return m_options.mediaCacheDirectory; }
    // Created on first read; checks the stored session then.
    AuthService *auth();
    // Created on first read; starts the one branding load then.
    BrandingSource *branding();
    // The navigation state, created once per run over the options' table.
    AppRouter *router();
    // Areas tell each other here that data changed.
    Invalidation &invalidation();
    // The Google "G" shown on the sign-in button (a build setting).
    QUrl googleLogoUrl() const;
    // The application lays out right to left (its direction is set at start).
    bool rightToLeft() const;
    // The address of a media file named by the server (an absolute URL or a
    // path on the API server); empty for an empty path.
    Q_INVOKABLE QUrl mediaUrl(const QString &path) const;
    // Asks the window to show a message bar (green for a success, red for a
    // refusal) for `durationMs`.
    Q_INVOKABLE void snack(const QString &message, const QColor &colour, int durationMs = 4000);
    // The window's first frame is on screen: what it does not show (the
    // tabs behind the splash) may now be built. Set once, by the start-up.
    bool interfaceShown() const { return m_interfaceShown; }
    void setInterfaceShown();
    // The factor of every font size (Theme): from QELORA_TEXT_SCALE or the
    // desktop's font size when the container is made (textscale::fromSystem),
    // 1.0 by default. A new value is clamped to the same bounds.
    double textScale() const { return m_textScale; }
    void setTextScale(double factor);

    // The run-wide object of type T (a QObject constructed from the
    // container), created on first use.
    template <class T>
    T *shared()
    {
        QObject *&slot = m_shared[&T::staticMetaObject];
        if (!slot) {
            T *created = new T(*this);
            created->setParent(this);
            slot = created;
        }
        return static_cast<T *>(slot);
    }

    // Makes the container the App singleton of the engine's QML.
    void attachTo(QQmlEngine &engine);
    // The container attached to the engine of a QML-created object, or to
    // the engine itself; null when there is none.
    static StateContainer *of(const QObject *qmlObject);
    static StateContainer *fromEngine(const QQmlEngine *engine);
    // The App singleton (called by the QML engine).
    static StateContainer *create(QQmlEngine *qml, QJSEngine *js);

signals:
    void snackRequested(const QString &message, const QColor &colour, int durationMs);
    void interfaceShownChanged();
    void textScaleChanged();

private:
    Options m_options;
    Clock m_systemClock;
    SecureStoreBackend *m_store = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    SessionStore *m_session = nullptr;
    ApiClient *m_api = nullptr;
    AuthService *m_auth = nullptr;
    BrandingSource *m_branding = nullptr;
    AppRouter *m_router = nullptr;
    Invalidation *m_invalidation = nullptr;
    QHash<const QMetaObject *, QObject *> m_shared;
    bool m_interfaceShown = false;
    double m_textScale = 1.0;
};

} // namespace qelora
