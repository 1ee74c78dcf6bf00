#pragma once

#include "core/api/ApiFailure.h"
#include "core/session/AuthStateHolder.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace qelora {

class ApiCall;
class ApiClient;
class GoogleAccountClient;
class SessionStore;
struct ApiResponse;
struct MultipartForm;

// The profile form's request: the full name split at each single space
// (first word, then the rest as the last name), the trimmed e-mail and city,
// the passwords only when given and not empty, and the picture's file part
// only when one was picked.
MultipartForm profileUpdateForm(const QString &city, const QString &email, const QString &fullName,
                                const std::optional<QString> &newPassword,
                                const std::optional<QString> &currentPassword, const QString &picturePath);

// Owns the sign-in state: checks the stored session when created, and (with
// the sign-in screens) signs in, registers and signs out.
// (The base is named with its namespace: QML tools find it by that name.)
class AuthService : public qelora::AuthStateHolder
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY stateChanged)
public:
    using Done = std::function<void(bool ok)>;

    AuthService(ApiClient *api, SessionStore *session, GoogleAccountClient *google, QObject *parent = nullptr);

    // Restores the stored session: no token, signed out without a request;
    // a token, the profile from the server, or from storage when the server
    // cannot be asked. Emits sessionChecked() when done.
    Q_INVOKABLE void checkSession();

    // The address of the patient's picture, empty when there is none.
    QString pictureUrl() const;

    // Signs in with a phone number and password. `done` runs after the
    // state has its final value.
    void login(const QString &phone, const QString &password, Done done = {});
    // Opens a patient account, then signs in with it.
    void registerPatient(const QString &firstName, const QString &gender, const QString &lastName,
                         const QString &password, const QString &phone, Done done = {});
    // Signs in with a Google account through the system browser.
    void signInWithGoogle(Done done = {});
    // Keeps the session that the server returned with a guest's booking.
    void adoptSession(const QString &access, const QString &refresh, const UserProfile &profile,
                      std::function<void(QString error)> done = {});
    // Signs out: the stored session is deleted and the state starts over.
    void logout(std::function<void()> done = {});
    // Changes the patient's name, e-mail, city and, when given, password and
    // picture (a local path, "" for none) in one multipart PATCH; the reply's
    // profile becomes the state's user and the stored identity.
    void updateProfile(const QString &city, const QString &email, const QString &fullName,
                       const std::optional<QString> &newPassword, const std::optional<QString> &currentPassword,
                       const QString &picturePath, Done done = {});

    // The screens' forms of the operations: each ends with `finished`.
    Q_INVOKABLE void submitLogin(const QString &phone, const QString &password);
    Q_INVOKABLE void submitRegistration(const QString &firstName, const QString &gender, const QString &lastName,
                                        const QString &password, const QString &phone);
    Q_INVOKABLE void submitGoogleSignIn();
    Q_INVOKABLE void submitLogout();

signals:
    void sessionChecked();
    // The session check could not read the stored token (the application
    // goes on signed out); emitted before sessionChecked().
    void storedSessionUnreadable(const QString &reason);
    void loginFinished(bool ok);
    void registrationFinished(bool ok);
    void googleSignInFinished(bool ok);
    void logoutFinished();

private:
    void signInFromStorage();
    void begin();
    void fail(const Failure &failure, const Done &done);
    // Reads the tokens and profile of a sign-in reply and keeps them.
    void completeSignIn(const ApiCall &call, const QString &defaultMessage, const QString &fallbackPhone,
                        const Done &done);

    ApiClient *m_api;
    SessionStore *m_session;
    GoogleAccountClient *m_google; // may be null: no Google sign-in in this build
    quint64 m_googleAttempt = 0;
};

} // namespace qelora
