#pragma once

#include "core/api/ApiConfig.h"
#include "core/api/Clock.h"

#include "BuildSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QNetworkAccessManager;

Q_MOC_INCLUDE("features/appointments/BookingController.h")
Q_MOC_INCLUDE("features/doctors/DoctorDirectory.h")

namespace qelora {

class ApiClient;
class AppRouter;
class AuthService;
class GoogleAccountClient;
class BrandingSource;
class BookingController;
class DoctorDirectory;
class LiveQueueSource;
class MyAppointmentsSource;
class SecureStoreBackend;
class SessionStore;

// Holds the application's shared values. Each is created on first read and
// lives as long as the container (the run). The application makes one in
// main(); tests make their own with their own base URL, clock and store.
class StateContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qelora::AuthService *auth READ auth CONSTANT)
    Q_PROPERTY(qelora::BrandingSource *branding READ branding CONSTANT)
    Q_PROPERTY(qelora::AppRouter *router READ router CONSTANT)
    Q_PROPERTY(QUrl googleLogoUrl READ googleLogoUrl CONSTANT)
    Q_PROPERTY(qelora::DoctorDirectory *directory READ directory CONSTANT)
    Q_PROPERTY(qelora::BookingController *booking READ booking CONSTANT)
    Q_PROPERTY(qelora::MyAppointmentsSource *myAppointments READ myAppointments CONSTANT)
    Q_PROPERTY(qelora::LiveQueueSource *liveQueue READ liveQueue CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("created by the application")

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
        // Sent with the branding request when not empty.
        QString clinicId = QString::fromUtf8(settings::clinicId);
    };

    explicit StateContainer(Options options, QObject *parent = nullptr);
    ~StateContainer() override;

    const Clock &clock() const;
    QNetworkAccessManager &network();
    SessionStore &session();
    ApiClient &api();
    // Created on first read; checks the stored session then.
    AuthService *auth();
    // Created on first read; starts the one branding load then.
    BrandingSource *branding();
    // The route table and navigation state, created once per run.
    AppRouter *router();
    // The Google "G" shown on the sign-in button (a build setting).
    QUrl googleLogoUrl() const;
    // The doctor directory: its shared search, its list and the profiles.
    DoctorDirectory *directory();
    // Books and cancels; holds the booking state of the run.
    BookingController *booking();
    // The patient's appointments and today's queue (empty while signed out).
    MyAppointmentsSource *myAppointments();
    LiveQueueSource *liveQueue();
    // The home screen's greeting for the clock's current time.
    Q_INVOKABLE QString greeting() const;
    // The address of a media file named by the server (an absolute URL or a
    // path on the API server); empty for an empty path.
    Q_INVOKABLE QUrl mediaUrl(const QString &path) const;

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
    DoctorDirectory *m_directory = nullptr;
    BookingController *m_booking = nullptr;
    MyAppointmentsSource *m_myAppointments = nullptr;
    LiveQueueSource *m_liveQueue = nullptr;
};

} // namespace qelora
