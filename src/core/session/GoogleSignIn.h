#pragma once

#include "core/session/GoogleAccountClient.h"

#include <QObject>
#include <QSslConfiguration>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

namespace qelora {

// Where and as whom the desktop sign-in talks to Google.
struct GoogleSignInConfig
{
    QString clientId;
    QStringList scopes;
    QUrl authorizationUrl;
    QUrl tokenUrl;
    // Used for the token request, like the API's (it trusts the development
    // CA in development builds).
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // A sign-in that has not ended after this long ends as cancelled: the
    // patient may simply have closed the browser.
    std::chrono::milliseconds timeLimit{std::chrono::minutes(5)};

    static GoogleSignInConfig fromBuildSettings(const QSslConfiguration &tls);
};

// The OAuth 2.0 sign-in of an installed application (RFC 8252): the system
// browser shows Google's consent page, Google redirects to a one-time HTTP
// listener on 127.0.0.1, and the code from that redirect is exchanged, with
// its PKCE verifier (RFC 7636, S256), for tokens of which the ID token is kept.
//
// Outcomes: the ID token (empty when the token reply has none); Cancelled when
// the patient denies access, when the time limit passes, or on signOut(); a
// ProviderError with the provider's "error" and its decoded
// "error_description" otherwise. Local failures are ProviderErrors with a code
// of this client's own: "not_configured", "loopback_unavailable",
// "browser_unavailable" (message in Arabic), "network_error" and
// "invalid_response". A redirect whose "state" is not the one sent is ignored.
class GoogleSignIn : public QObject, public GoogleAccountClient
{
    Q_OBJECT
public:
    // Shows the address to the patient; false when no browser could be opened.
    using BrowserOpener = std::function<bool(const QUrl &)>;

    explicit GoogleSignIn(GoogleSignInConfig config, QObject *parent = nullptr);
    ~GoogleSignIn() override;

    const GoogleSignInConfig &config() const { return m_config; }

    // The default opens the system browser (QDesktopServices).
    void setBrowserOpener(BrowserOpener open);

    // Starts a sign-in. A sign-in still in progress ends first, as cancelled.
    // `done` runs exactly once, from the event loop, unless this object is
    // destroyed before.
    void signIn(Done done) override;
    // Ends a sign-in in progress (its callback reports Cancelled) and drops
    // everything it received.
    void signOut() override;

    bool isSigningIn() const { return m_attempt != nullptr; }

private:
    class Attempt;
    void finish(Attempt *attempt, GoogleSignInOutcome outcome);
    void deliver(Done done, GoogleSignInOutcome outcome);

    GoogleSignInConfig m_config;
    BrowserOpener m_openBrowser;
    Attempt *m_attempt = nullptr; // the sign-in in progress; cleared when it ends
};

} // namespace qelora
