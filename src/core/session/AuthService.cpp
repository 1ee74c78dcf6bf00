/*
 * Carries out sign-in, registration, profile changes and sign-out, and keeps the authentication
 * state in step with the stored session. Most operations start with begin(), call the API and end
 * in fail() or in an update that stops the loading state. Both password and Google sign-in meet in
 * completeSignIn(), which saves the session before it reports the patient as signed in. At
 * start-up, checkSession() loads the stored token and asks the server for the profile, or falls
 * back to the stored identity. Results come back in callbacks, so a guarded pointer is used where
 * the service may be gone by then.
 */
#include "core/session/AuthService.h"

#include "core/api/ApiClient.h"
#include "core/session/GoogleAccountClient.h"
#include "core/session/PhoneRules.h"
#include "core/session/SessionStore.h"

#include <QCoreApplication>
#include <QPointer>

namespace qelora {

namespace {

// The service's own texts, in Arabic, marked for translation here and
// translated by text() when they are shown.
constexpr const char *loginDefault = QT_TRANSLATE_NOOP("qelora::AuthService", "بيانات الدخول غير صحيحة");
constexpr const char *registrationDefault = QT_TRANSLATE_NOOP("qelora::AuthService", "تعذر إتمام تسجيل الحساب");
constexpr const char *googleServerDefault =
    QT_TRANSLATE_NOOP("qelora::AuthService", "فشلت عملية المصادقة بواسطة Google لدى الخادم");
constexpr const char *googleNoToken = QT_TRANSLATE_NOOP("qelora::AuthService", "فشل الحصول على رمز المصادقة من Google.");
constexpr const char *googleDefault = QT_TRANSLATE_NOOP("qelora::AuthService", "خطأ في الدخول بواسطة Google.");
constexpr const char *googleConfiguration = QT_TRANSLATE_NOOP(
    "qelora::AuthService", "خطأ أمان البصمة (ApiException 10): يرجى تسجيل بصمة SHA-1 للـ Keystore في Firebase Console.");
constexpr const char *profileDefault = QT_TRANSLATE_NOOP("qelora::AuthService", "فشل تحديث الملف الشخصي");
constexpr const char *sessionNotSaved = QT_TRANSLATE_NOOP("qelora::AuthService", "تعذر حفظ الجلسة على هذا الجهاز.");

// Looks the text up at each call, so a message follows the translator installed at that moment.
// The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// returns the Arabic source.
QString text(const char *source)
{
    return QCoreApplication::translate("qelora::AuthService", source);
}

} // namespace

AuthService::AuthService(ApiClient *api, SessionStore *session, GoogleAccountClient *google, QObject *parent)
    : AuthStateHolder(parent), m_api(api), m_session(session), m_google(google)
{
    // The session can also end outside this service: the API client deletes
    // it when a renewal fails or a renewed token is refused again. The
    // screens follow at once. (A sign-in in progress settles the state itself.)
    connect(m_session, &SessionStore::accessTokenChanged, this, [this] {
        // All three conditions must hold: the token is gone, the state still says signed in, and
        // no operation is running. A token that is merely replaced has no effect here.
        if (!m_session->isSignedIn() && isAuthenticated() && !isLoading())
            update({.isAuthenticated = false, .user = std::optional<UserProfile>()});
    });
}

void AuthService::begin()
{
    update({.isLoading = true, .clearMessages = true});
}

// The common end of a failed operation. It stops the loading state and shows the message before it
// calls `done`, so the callback already sees the final state. It does not set isAuthenticated; a
// caller that has to sign the patient out does so itself first.
void AuthService::fail(const Failure &failure, const Done &done)
{
    update({.isLoading = false, .errorMessage = describeFailure(failure)});
    if (done)
        done(false);
}

void AuthService::login(const QString &phone, const QString &password, Done done)
{
    begin();
    // The normalized number is both the user name sent to the server and the fallback phone for a
    // reply whose profile has none.
    const QString username = normalizePhone(phone.trimmed());
    const json::Json body = {{"username", username.toStdString()}, {"password", password.toStdString()}};
    QPointer<AuthService> self(this);
    m_api->post(QStringLiteral("api/token/"), body)->onFinished(this, [self, username, done](const ApiCall &call) {
        self->completeSignIn(call, text(loginDefault), username, done);
    });
}

// A reply has to pass three checks before anything is stored: the call succeeded, the envelope
// reports success, and both tokens are there. Each failed check ends in fail() and leaves the
// session store untouched.
void AuthService::completeSignIn(const ApiCall &call, const QString &defaultMessage, const QString &fallbackPhone,
                                 const Done &done)
{
    if (!call.succeeded())
        return fail(call.failure(), done);
    const ApiResponse &reply = call.response();
    if (!reply.isSuccessEnvelope())
        return fail(ApiFailure::fromEnvelope(reply, defaultMessage), done);
    const json::Json &data = reply.data();
    const json::ObjectReader reader(data);
    const auto access = reader.optText("access");
    const auto refresh = reader.optText("refresh");
    // A success envelope without both tokens cannot start a session, so it is reported as a server
    // error and not with the caller's default message.
    if (!reader.ok() || !access || !refresh)
        return fail(OtherFailure{failure_texts::translated(failure_texts::serverError)}, done);
    // A missing profile does not stop the sign-in: an empty object is parsed in its place, which
    // leaves the fields at the parser's defaults.
    static const json::Json noProfile = json::Json::object();
    const auto profileIt = data.find("user_profile");
    const UserProfile profile =
        parseUserProfile(profileIt != data.end() && profileIt->is_object() ? *profileIt : noProfile);
    // The fallback affects only the stored phone; the profile placed in the state keeps its own,
    // possibly empty, value. Google sign-in passes an empty fallback.
    const QString phone = profile.phone.isEmpty() ? fallbackPhone : profile.phone;
    QPointer<AuthService> self(this);
    // Saving finishes in a callback, and the state turns to signed in only there. Screens that
    // react to isAuthenticated therefore never run ahead of the stored session.
    m_session->saveSession(*access, profile.fullName, phone, *refresh, QString::number(profile.id),
                           [self, profile, done](const QString &error) {
                               if (!self)
                                   return;
                               if (!error.isEmpty()) {
                                   // The store has let the session go: the patient is signed out.
                                   self->update({.isAuthenticated = false, .user = std::optional<UserProfile>()});
                                   // Called after the update above, so that the error message and
                                   // `done` come when the state is already signed out.
                                   return self->fail(OtherFailure{text(sessionNotSaved)}, done);
                               }
                               self->update({.isLoading = false, .isAuthenticated = true, .user = profile});
                               if (done)
                                   done(true);
                           });
}

// Registration alone yields no session here: after a success envelope the same number and password
// go through login(), which then owns `done`. So `done` reports the sign-in, and false can also
// mean that the account was created but the login after it failed.
void AuthService::registerPatient(const QString &firstName, const QString &gender, const QString &lastName,
                                  const QString &password, const QString &phone, Done done)
{
    begin();
    // The server gets the number in two parts, the code "+967" and these digits. The login below
    // joins them again.
    const QString digits = registrationPhone(phone);
    json::Json body = json::Json::object();
    body["role"] = "PATIENT";
    body["first_name"] = firstName.trimmed().toStdString();
    body["last_name"] = lastName.trimmed().toStdString();
    body["phone"] = digits.toStdString();
    body["phone_code"] = "+967";
    body["password"] = password.toStdString();
    body["gender"] = gender.toStdString();
    QPointer<AuthService> self(this);
    m_api->post(QStringLiteral("api/auth/register/"), body)
        ->onFinished(this, [self, digits, password, done](const ApiCall &call) {
            if (!call.succeeded())
                return self->fail(call.failure(), done);
            if (!call.response().isSuccessEnvelope())
                return self->fail(ApiFailure::fromEnvelope(call.response(), text(registrationDefault)), done);
            self->login(QStringLiteral("+967") + digits, password, done);
        });
}

void AuthService::signInWithGoogle(Done done)
{
    begin();
    // The Google client is optional. Without it the attempt ends here with the general message,
    // before the attempt counter changes.
    if (!m_google)
        return fail(ApiFailure{text(googleDefault)}, done);
    // Signed out first, so that the account chooser is always shown. The
    // sign-in that this ends reports a late "cancelled": only the outcome of
    // the newest attempt counts.
    const quint64 attempt = ++m_googleAttempt;
    // The counter has to be raised before this call, since signing out may end the older sign-in.
    // Example: attempt 1 is waiting and a second one starts; the counter is now 2, so the late
    // answer carrying 1 is dropped and cannot stop the loading state of attempt 2.
    m_google->signOut();
    QPointer<AuthService> self(this);
    m_google->signIn([self, done, attempt](GoogleSignInOutcome outcome) {
        if (!self || attempt != self->m_googleAttempt)
            return;
        switch (outcome.kind) {
        // Cancelling is the patient's choice and not an error: loading stops and `done` gets
        // false, but no message is set.
        case GoogleSignInOutcome::Kind::Cancelled:
            self->update({.isLoading = false});
            if (done)
                done(false);
            return;
        case GoogleSignInOutcome::Kind::ProviderError: {
            // The provider's own text is shown if there is one, otherwise the general message. The
            // code "sign_in_failed" or a text containing "10:" overrides both with the
            // configuration message.
            QString message = outcome.errorMessage.isEmpty() ? text(googleDefault) : outcome.errorMessage;
            if (outcome.errorCode == QLatin1String("sign_in_failed") || outcome.errorMessage.contains(QLatin1String("10:")))
                message = text(googleConfiguration);
            self->update({.isLoading = false, .errorMessage = message});
            if (done)
                done(false);
            return;
        }
        case GoogleSignInOutcome::Kind::IdToken:
            break;
        }
        // The outcome kind alone does not prove that there is a token; an empty one is refused
        // before the server is asked.
        if (outcome.idToken.isEmpty())
            return self->fail(ApiFailure{text(googleNoToken)}, done);
        const json::Json body = {{"id_token", outcome.idToken.toStdString()}, {"role", "PATIENT"}};
        self->m_api->post(QStringLiteral("api/auth/google/"), body)->onFinished(self, [self, done](const ApiCall &call) {
            // The Google path has no typed phone number to fall back on, so the stored phone is
            // empty unless the server's profile has one.
            self->completeSignIn(call, text(googleServerDefault), QString(), done);
        });
    });
}

// Takes over tokens and a profile that the caller already has, without a request to the server. It
// does not touch the loading state. `done` receives the store's error text, which is empty on
// success.
void AuthService::adoptSession(const QString &access, const QString &refresh, const UserProfile &profile,
                               std::function<void(QString)> done)
{
    QPointer<AuthService> self(this);
    m_session->saveSession(access, profile.fullName, profile.phone, refresh, QString::number(profile.id),
                           [self, profile, done](const QString &error) {
                               // A session that could not be kept is not adopted, and
                               // the store has let it go: the patient is signed out.
                               if (self && error.isEmpty())
                                   self->update({.isAuthenticated = true, .user = profile, .clearMessages = true});
                               else if (self)
                                   self->update({.isAuthenticated = false, .user = std::optional<UserProfile>()});
                               if (done)
                                   done(error);
                           });
}

void AuthService::logout(std::function<void()> done)
{
    // Makes a Google sign-in that is still waiting out of date, so that its late answer cannot
    // sign the patient in again after the logout.
    ++m_googleAttempt;
    if (m_google)
        m_google->signOut();
    QPointer<AuthService> self(this);
    // The store's error text is ignored: the state becomes signed out even if clearing reports a
    // problem.
    m_session->clearSession([self, done](const QString &) {
        if (self)
            self->update({.isLoading = false,
                          .isAuthenticated = false,
                          .user = std::optional<UserProfile>(),
                          .clearMessages = true});
        if (done)
            done();
    });
}

MultipartForm profileUpdateForm(const QString &city, const QString &email, const QString &fullName,
                                const std::optional<QString> &newPassword,
                                const std::optional<QString> &currentPassword, const QString &picturePath)
{
    // Split at each single space: "a  b" gives "a", "", "b", and the last
    // name keeps the inner space when joined again.
    const QStringList pieces = fullName.trimmed().split(QLatin1Char(' '));
    // The first piece is the first name and the rest is the last name: "A B C" gives "A" and "B
    // C". A single word sends an empty last name, and an empty full name sends both fields empty.
    const QString first = pieces.value(0);
    const QString last = pieces.size() >= 2 ? pieces.mid(1).join(QLatin1Char(' ')) : QString();
    MultipartForm form;
    form.fields.append({QStringLiteral("first_name"), first});
    form.fields.append({QStringLiteral("last_name"), last});
    form.fields.append({QStringLiteral("email"), email.trimmed()});
    form.fields.append({QStringLiteral("city"), city.trimmed()});
    // An absent or empty password leaves its field out of the form, so that the server does not
    // receive an empty one. The two are checked independently, and neither is trimmed, because
    // spaces can be part of a password.
    if (currentPassword && !currentPassword->isEmpty())
        form.fields.append({QStringLiteral("old_password"), *currentPassword});
    if (newPassword && !newPassword->isEmpty())
        form.fields.append({QStringLiteral("new_password"), *newPassword});
    // The picture travels as a file part that names its path; without a path the form has no file
    // at all.
    if (!picturePath.isEmpty())
        form.files.append(FilePart{QStringLiteral("profile_picture"), picturePath});
    return form;
}

// Sends the form, then writes the profile from the reply to the session store, and only then to
// the state. `done(true)` therefore means that the server and this device both have the new data.
void AuthService::updateProfile(const QString &city, const QString &email, const QString &fullName,
                                const std::optional<QString> &newPassword,
                                const std::optional<QString> &currentPassword, const QString &picturePath, Done done)
{
    begin();
    const MultipartForm form = profileUpdateForm(city, email, fullName, newPassword, currentPassword, picturePath);
    QPointer<AuthService> self(this);
    m_api->patch(QStringLiteral("api/profile/"), form)->onFinished(this, [self, done](const ApiCall &call) {
        if (!call.succeeded())
            return self->fail(call.failure(), done);
        const ApiResponse &reply = call.response();
        if (!reply.isSuccessEnvelope())
            return self->fail(ApiFailure::fromEnvelope(reply, text(profileDefault)), done);
        static const json::Json noProfile = json::Json::object();
        // Data that are not an object are parsed as an empty profile, so the fields get the
        // parser's defaults.
        const UserProfile profile = parseUserProfile(reply.data().is_object() ? reply.data() : noProfile);
        SessionStore *session = self->m_session;
        const QString access = session->accessToken().value_or(QString());
        // saveSession() takes the tokens together with the name, phone and id. The update changes
        // only the identity, so the current tokens are collected first and handed back with it;
        // the refresh token has to be read from the store, hence the extra callback.
        session->readRefreshToken([self, session, access, profile, done](StoreRead refresh) {
            if (!self)
                return;
            session->saveSession(access, profile.fullName, profile.phone, refresh.value.value_or(QString()),
                                 QString::number(profile.id), [self, profile, done](const QString &error) {
                                     if (!self)
                                         return;
                                     if (!error.isEmpty())
                                         return self->fail(OtherFailure{text(sessionNotSaved)}, done);
                                     self->update({.isLoading = false, .user = profile});
                                     if (done)
                                         done(true);
                                 });
        });
    });
}

// The submit methods start the same operations as their counterparts above, and turn the `done`
// callback into a signal for callers that listen for signals.
void AuthService::submitLogin(const QString &phone, const QString &password)
{
    login(phone, password, [this](bool ok) { emit loginFinished(ok); });
}

void AuthService::submitRegistration(const QString &firstName, const QString &gender, const QString &lastName,
                                     const QString &password, const QString &phone)
{
    registerPatient(firstName, gender, lastName, password, phone, [this](bool ok) { emit registrationFinished(ok); });
}

void AuthService::submitGoogleSignIn()
{
    // A superseded attempt does not reach `done`, so the signal speaks for the newest attempt
    // only.
    signInWithGoogle([this](bool ok) { emit googleSignInFinished(ok); });
}

void AuthService::submitLogout()
{
    logout([this] { emit logoutFinished(); });
}

QString AuthService::pictureUrl() const
{
    if (!state().user())
        return {};
    // The qualified name is needed: inside this method the plain name would find the member, not
    // the free function. The API's base URL is passed along with the profile, and no result gives
    // an empty string.
    const auto url = qelora::pictureUrl(*state().user(), m_api->baseUrl());
    return url ? url->toString() : QString();
}

// Decides at start-up whether the patient is signed in. While the service lives, each path ends
// with sessionChecked, emitted after the state is updated, so a listener can read the outcome at
// once. The loading state is not used here.
void AuthService::checkSession()
{
    QPointer<AuthService> self(this);
    m_session->loadAccessToken([self](const QString &error) {
        if (!self)
            return;
        // An unreadable store is reported but does not end the check; whether a token is present
        // decides below.
        if (!error.isEmpty())
            emit self->storedSessionUnreadable(error);
        if (!self->m_session->isSignedIn()) {
            self->update({.isAuthenticated = false});
            emit self->sessionChecked();
            return;
        }
        ApiCall *call = self->m_api->get(QStringLiteral("api/profile/"));
        call->onFinished(self, [self](const ApiCall &done) {
            // A failed call says nothing about the stored identity, so a start without a
            // connection still opens with the name, phone and id kept on the device.
            if (!done.succeeded()) {
                self->signInFromStorage();
                return;
            }
            const ApiResponse &reply = done.response();
            if (!reply.isSuccessEnvelope()) {
                // The server answered but does not accept the session; the
                // stored keys stay for the next start.
                self->update({.isAuthenticated = false});
                emit self->sessionChecked();
                return;
            }
            // A success envelope without a profile object accepts the session but gives nothing to
            // show, so the stored identity fills in.
            if (!reply.data().is_object()) {
                self->signInFromStorage();
                return;
            }
            // The fresh profile goes into the state only; the stored name, phone and id are not
            // rewritten here.
            self->update({.isAuthenticated = true, .user = parseUserProfile(reply.data())});
            emit self->sessionChecked();
        });
    });
}

void AuthService::signInFromStorage()
{
    // The three identity values are read one after the other; a value that
    // cannot be read counts as absent.
    QPointer<AuthService> self(this);
    // Each callback captures the values read before it, and the service is checked again at every
    // step because it may be destroyed between two reads.
    m_session->readFullName([self](StoreRead name) {
        if (!self)
            return;
        self->m_session->readPhone([self, name](StoreRead phone) {
            if (!self)
                return;
            self->m_session->readUserId([self, name, phone](StoreRead id) {
                if (!self)
                    return;
                UserProfile profile;
                // Missing values get defaults: a placeholder name and an empty phone. The phone
                // also serves as the user name, since no separate one is read from the store.
                profile.fullName = name.value.value_or(translatedPlaceholderPatientName());
                profile.phone = phone.value.value_or(QString());
                profile.username = profile.phone;
                // The id is stored as text: "42" becomes 42, while an absent or non-numeric value
                // becomes 0.
                profile.id = id.value ? json::parseInteger(*id.value).value_or(0) : 0;
                self->update({.isAuthenticated = true, .user = profile});
                emit self->sessionChecked();
            });
        });
    });
}

} // namespace qelora
