/*
 * Creates the application's shared services on first use and owns them as their QObject parent.
 * Asking for one brings in those it depends on: auth() needs api(), which needs network(),
 * session() and clock(). The container is found from QML objects through a property on their
 * engine, so attachTo() must run before of() or create() can return it.
 */
#include "core/state/StateContainer.h"

#include "BuildSettings.h"
#include "core/api/ApiClient.h"
#include "core/branding/BrandingSource.h"
#include "core/navigation/AppRouter.h"
#include "core/session/AuthService.h"
#include "core/session/SecureStoreBackend.h"
#include "core/session/SessionStore.h"
#include "core/session/UserProfile.h"
#include "core/state/Invalidation.h"
#include "core/state/TextScale.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QNetworkAccessManager>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace qelora {

StateContainer::StateContainer(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_textScale(textscale::fromSystem())
{
}

StateContainer::~StateContainer() = default;

const Clock &StateContainer::clock() const
{
    return m_options.clock ? *m_options.clock : m_systemClock;
}

QNetworkAccessManager &StateContainer::network()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return *m_network;
}

SessionStore &StateContainer::session()
{
    if (!m_session) {
        // Called without a check, so the options must provide makeStore; clock and makeGoogle may
        // be left out.
        m_store = m_options.makeStore(this);
        m_session = new SessionStore(m_store, this);
    }
    return *m_session;
}

ApiClient &StateContainer::api()
{
    if (!m_api)
        m_api = new ApiClient(&network(), m_options.api, &session(), &clock(), this);
    return *m_api;
}

AuthService *StateContainer::auth()
{
    if (!m_auth) {
        m_auth = new AuthService(&api(), &session(),
                                 m_options.makeGoogle ? m_options.makeGoogle(m_options.api, this) : nullptr, this);
        // m_auth is already set here, so a call back into auth() during the session check finds
        // this service instead of making a second one.
        m_auth->checkSession();
    }
    return m_auth;
}

BrandingSource *StateContainer::branding()
{
    if (!m_branding) {
        const ApiConfig &api = m_options.api;
        m_branding = new BrandingSource(
            &network(), {.baseUrl = api.baseUrl, .tls = api.tls, .clinicId = m_options.clinicId}, this);
    }
    return m_branding;
}

QUrl StateContainer::googleLogoUrl() const
{
    return QUrl(QString::fromUtf8(settings::googleLogoUrl));
}

bool StateContainer::rightToLeft() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

AppRouter *StateContainer::router()
{
    if (!m_router) {
        // Stops a debug build when the options have no routes; with assertions off, the router
        // gets a default-made table, static so that a reference to it stays valid.
        Q_ASSERT(m_options.routes);
        static const RouteTable noRoutes;
        m_router = new AppRouter(m_options.routes ? *m_options.routes : noRoutes, this);
    }
    return m_router;
}

Invalidation &StateContainer::invalidation()
{
    if (!m_invalidation)
        m_invalidation = new Invalidation(this);
    return *m_invalidation;
}

void StateContainer::snack(const QString &message, const QColor &colour, int durationMs)
{
    emit snackRequested(message, colour, durationMs);
}

void StateContainer::setInterfaceShown()
{
    if (m_interfaceShown)
        return;
    m_interfaceShown = true;
    emit interfaceShownChanged();
}

void StateContainer::setTextScale(double factor)
{
    // NaN compares unequal to everything, so without this check it would pass the comparison with
    // m_textScale below and emit a change on every call.
    if (!std::isfinite(factor) || factor <= 0)
        return;
    const double scale = std::clamp(factor, textscale::minimum, textscale::maximum);
    // Compared after clamping: two different factors above the maximum, one after the other, emit
    // one change at most.
    if (scale == m_textScale)
        return;
    m_textScale = scale;
    emit textScaleChanged();
}

namespace {
constexpr const char *engineProperty = "qeloraStateContainer";
}

void StateContainer::attachTo(QQmlEngine &engine)
{
    // Stored as a plain QObject pointer, which fromEngine() casts back; an engine without the
    // property gives null there.
    engine.setProperty(engineProperty, QVariant::fromValue<QObject *>(this));
}

StateContainer *StateContainer::fromEngine(const QQmlEngine *engine)
{
    return engine ? qobject_cast<StateContainer *>(engine->property(engineProperty).value<QObject *>()) : nullptr;
}

StateContainer *StateContainer::of(const QObject *qmlObject)
{
    return fromEngine(qmlEngine(qmlObject));
}

StateContainer *StateContainer::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = fromEngine(qml);
    // The engine would otherwise take ownership of the object returned to it and could delete a
    // container that belongs to C++.
    if (state)
        QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
    return state;
}

QUrl StateContainer::mediaUrl(const QString &path) const
{
    // An empty path is passed on as no path, and a path that resolves to nothing becomes an empty
    // QUrl, so callers have no optional to handle.
    return resolveMediaUrl(m_options.api.baseUrl, path.isEmpty() ? std::nullopt : std::optional<QString>(path))
        .value_or(QUrl());
}

} // namespace qelora
