#include "core/state/StateContainer.h"

#include "app/AppRouter.h"
#include "BuildSettings.h"
#include "core/api/ApiClient.h"
#include "core/branding/BrandingSource.h"
#include "core/session/AuthService.h"
#include "core/session/SecureStoreBackend.h"
#include "core/session/SessionStore.h"
#include "core/session/UserProfile.h"
#include "features/appointments/BookingController.h"
#include "features/doctors/DoctorDirectory.h"
#include "features/home/Greeting.h"

#include <QNetworkAccessManager>

namespace qelora {

StateContainer::StateContainer(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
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

AppRouter *StateContainer::router()
{
    if (!m_router)
        m_router = new AppRouter(this);
    return m_router;
}

DoctorDirectory *StateContainer::directory()
{
    if (!m_directory)
        m_directory = new DoctorDirectory(&api(), this);
    return m_directory;
}

MyAppointmentsSource *StateContainer::myAppointments()
{
    if (!m_myAppointments)
        m_myAppointments = makeMyAppointmentsSource(&api(), auth(), this);
    return m_myAppointments;
}

LiveQueueSource *StateContainer::liveQueue()
{
    if (!m_liveQueue)
        m_liveQueue = makeLiveQueueSource(&api(), auth(), this);
    return m_liveQueue;
}

BookingController *StateContainer::booking()
{
    if (!m_booking)
        m_booking = new BookingController(&api(), auth(), myAppointments(), liveQueue(), this);
    return m_booking;
}

QUrl StateContainer::mediaUrl(const QString &path) const
{
    return resolveMediaUrl(m_options.api.baseUrl, path.isEmpty() ? std::nullopt : std::optional<QString>(path))
        .value_or(QUrl());
}

QString StateContainer::greeting() const
{
    return greetingFor(clock().now().time());
}

} // namespace qelora
