#pragma once

#include "core/api/ApiConfig.h"
#include "core/api/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace qelora {

class ApiClient;
class AuthService;
class SecureStoreBackend;
class SessionStore;

// Holds the application's shared values. Each is created on first read and
// lives as long as the container (the run). The application makes one in
// main(); tests make their own with their own base URL, clock and store.
class StateContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qelora::AuthService *auth READ auth CONSTANT)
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
    };

    explicit StateContainer(Options options, QObject *parent = nullptr);
    ~StateContainer() override;

    const Clock &clock() const;
    QNetworkAccessManager &network();
    SessionStore &session();
    ApiClient &api();
    // Created on first read; checks the stored session then.
    AuthService *auth();

private:
    Options m_options;
    Clock m_systemClock;
    SecureStoreBackend *m_store = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    SessionStore *m_session = nullptr;
    ApiClient *m_api = nullptr;
    AuthService *m_auth = nullptr;
};

} // namespace qelora
