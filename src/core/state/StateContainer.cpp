#include "core/state/StateContainer.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/SecureStoreBackend.h"
#include "core/session/SessionStore.h"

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
        m_auth = new AuthService(&api(), &session(), this);
        m_auth->checkSession();
    }
    return m_auth;
}

} // namespace qelora
