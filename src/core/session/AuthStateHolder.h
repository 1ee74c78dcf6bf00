#pragma once

#include "core/session/AuthState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// Holds the current AuthState and tells when it is replaced. Loads that
// belong to the patient watch it.
class AuthStateHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qelora::AuthState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(qelora::UserProfile user READ user NOTIFY stateChanged)
    QML_ANONYMOUS

public:
    using QObject::QObject;
    UserProfile user() const { return m_state.userOrEmpty(); }

    const AuthState &state() const { return m_state; }
    bool isAuthenticated() const { return m_state.isAuthenticated(); }
    bool isLoading() const { return m_state.isLoading(); }
    QString errorMessage() const { return m_state.errorMessageText(); }

signals:
    void stateChanged();
    // Signed in or out, or another patient or profile: the patient's data changed.
    void patientChanged();

protected:
    void update(const AuthStateUpdate &update);

private:
    AuthState m_state;
};

} // namespace qelora
