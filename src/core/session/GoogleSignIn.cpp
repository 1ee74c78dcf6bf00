#include "core/session/GoogleSignIn.h"

#include "BuildSettings.h"
#include "core/api/ApiConfig.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <array>
#include <utility>

namespace qelora {

namespace {

const QString browserUnavailableText = QStringLiteral("تعذر فتح المتصفح لإكمال الدخول بواسطة Google.");
const QString signedInPage =
    QStringLiteral("<p dir=\"rtl\" lang=\"ar\">تم تسجيل الدخول، يمكنك العودة إلى قيلورا</p>");
const QString notSignedInPage =
    QStringLiteral("<p dir=\"rtl\" lang=\"ar\">لم يكتمل تسجيل الدخول، يمكنك العودة إلى قيلورا</p>");
const QString neutralPage = QStringLiteral("<p dir=\"rtl\" lang=\"ar\">يمكنك إغلاق هذه الصفحة والعودة إلى قيلورا</p>");

// How long the loopback listener lives on after the sign-in ended, so that
// the browser still receives the page of the redirect it has just sent.
constexpr std::chrono::seconds loopbackLinger{5};

QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The PKCE code verifier: 48 random bytes, 64 characters once encoded.
QString newCodeVerifier()
{
    std::array<quint32, 12> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return base64Url(QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)));
}

QString codeChallenge(const QString &verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}

QString newState()
{
    std::array<quint32, 6> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return base64Url(QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)));
}

// A value of the redirect's query as the loopback listener hands it over:
// decoded except for "+" (a space in form encoding) and the escapes that
// would change the query's structure. This finishes the decoding.
QString decodeRedirectValue(const QVariant &value)
{
    QString text = value.toString();
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(text.toUtf8());
}

bool isUsableEndpoint(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == QLatin1String("https")
        || (url.scheme() == QLatin1String("http") && ApiConfig::isLoopbackHost(url.host()));
}

// The flow's network access: every https request gets the configured TLS
// settings (the flow builds its token request itself), and requests still
// running can be aborted when the sign-in ends.
class TlsNetworkAccess final : public QNetworkAccessManager
{
public:
    TlsNetworkAccess(QSslConfiguration tls, QObject *parent)
        : QNetworkAccessManager(parent), m_tls(std::move(tls))
    {
    }

    void abortAll()
    {
        const auto replies = m_replies;
        m_replies.clear();
        for (const QPointer<QNetworkReply> &reply : replies) {
            if (reply && reply->isRunning())
                reply->abort();
        }
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        if (request.url().scheme() == QLatin1String("https"))
            request.setSslConfiguration(m_tls);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        m_replies.removeAll(nullptr);
        m_replies.append(reply);
        return reply;
    }

private:
    QSslConfiguration m_tls;
    QList<QPointer<QNetworkReply>> m_replies;
};

// Stands between the loopback listener and the flow. QOAuth2AuthorizationCodeFlow
// only logs an error redirect's state and an error reply of the token
// endpoint; this handler checks the state of every redirect itself, passes
// on only the one with a code, and reports the errors.
class FlowReplyHandler final : public QAbstractOAuthReplyHandler
{
public:
    struct Events
    {
        std::function<void(const QString &error, const QString &description)> redirectError;
        std::function<void(const QVariantMap &tokens)> tokensAccepted;
        std::function<void(const QString &error, const QString &description)> tokenRequestFailed;
    };

    FlowReplyHandler(QOAuthHttpServerReplyHandler *loopback, QString state, Events events, QObject *parent)
        : QAbstractOAuthReplyHandler(parent), m_loopback(loopback), m_state(std::move(state)),
          m_events(std::move(events))
    {
        connect(loopback, &QAbstractOAuthReplyHandler::callbackReceived, this,
                [this](const QVariantMap &values) { redirectReceived(values); });
    }

    QString callback() const override { return m_loopback ? m_loopback->callback() : QString(); }

    // Nothing is reported after this.
    void close() { m_closed = true; }

    void networkReplyFinished(QNetworkReply *reply) override
    {
        reply->deleteLater();
        if (m_closed)
            return;
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        const QJsonObject object = document.object();
        // Google answers a refused exchange with a JSON error and a 4xx status.
        if (object.value(QLatin1String("error")).isString()) {
            return m_events.tokenRequestFailed(object.value(QLatin1String("error")).toString(),
                                               object.value(QLatin1String("error_description")).toString());
        }
        if (reply->error() != QNetworkReply::NoError)
            return m_events.tokenRequestFailed(QStringLiteral("network_error"), QString());
        if (!document.isObject())
            return m_events.tokenRequestFailed(QStringLiteral("invalid_response"), QString());
        const QVariantMap tokens = object.toVariantMap();
        emit tokensReceived(tokens);
        m_events.tokensAccepted(tokens);
    }

private:
    void redirectReceived(const QVariantMap &values)
    {
        if (m_closed || m_answered || decodeRedirectValue(values.value(QStringLiteral("state"))) != m_state) {
            // Not the redirect of this sign-in (another page, a stale or forged request).
            m_loopback->setCallbackText(neutralPage);
            return;
        }
        if (values.contains(QStringLiteral("error"))) {
            m_answered = true;
            m_loopback->setCallbackText(notSignedInPage);
            return m_events.redirectError(decodeRedirectValue(values.value(QStringLiteral("error"))),
                                          decodeRedirectValue(values.value(QStringLiteral("error_description"))));
        }
        if (values.value(QStringLiteral("code")).toString().isEmpty()) {
            m_loopback->setCallbackText(neutralPage);
            return;
        }
        m_answered = true;
        m_loopback->setCallbackText(signedInPage);
        emit callbackReceived(values); // the flow checks the state again and asks for the tokens
    }

    QPointer<QOAuthHttpServerReplyHandler> m_loopback;
    const QString m_state;
    Events m_events;
    bool m_answered = false;
    bool m_closed = false;
};

} // namespace

GoogleSignInConfig GoogleSignInConfig::fromBuildSettings(const QSslConfiguration &tls)
{
    GoogleSignInConfig config;
    config.clientId = QString::fromUtf8(settings::googleClientId);
    config.scopes = QString::fromUtf8(settings::googleScopes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    config.authorizationUrl = QUrl(QString::fromUtf8(settings::googleAuthEndpoint));
    config.tokenUrl = QUrl(QString::fromUtf8(settings::googleTokenEndpoint));
    config.tls = tls;
    return config;
}

// One sign-in: the loopback listener, the flow and its network access, and
// the time limit. It reports its outcome once through `report`.
class GoogleSignIn::Attempt : public QObject
{
public:
    using Report = std::function<void(Attempt *, GoogleSignInOutcome)>;

    Attempt(const GoogleSignInConfig &config, Done done, Report report, QObject *parent)
        : QObject(parent), m_done(std::move(done)), m_report(std::move(report)),
          m_loopback(new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, parent)),
          m_network(new TlsNetworkAccess(config.tls, this)), m_flow(new QOAuth2AuthorizationCodeFlow(this))
    {
        // The listener is not a child: it outlives the attempt for a moment (see end()).
        m_loopback->setCallbackText(neutralPage);

        const QString state = newState();
        const QString verifier = newCodeVerifier();
        const QString challenge = codeChallenge(verifier);

        m_handler = new FlowReplyHandler(
            m_loopback, state,
            {.redirectError =
                 [this](const QString &error, const QString &description) {
                     if (error == QLatin1String("access_denied"))
                         return end(cancelled());
                     end(providerError(error, description));
                 },
             .tokensAccepted =
                 [this](const QVariantMap &tokens) {
                     // The flow grants only a reply with an access token. The
                     // ID token is read from the token reply itself: the flow's
                     // extraTokens() also holds the redirect's parameters.
                     if (m_flow->status() != QAbstractOAuth::Status::Granted)
                         return end(providerError(QStringLiteral("invalid_response"), QString()));
                     end({.kind = GoogleSignInOutcome::Kind::IdToken,
                          .idToken = tokens.value(QStringLiteral("id_token")).toString()});
                 },
             .tokenRequestFailed =
                 [this](const QString &error, const QString &description) { end(providerError(error, description)); }},
            this);

        m_flow->setNetworkAccessManager(m_network);
        m_flow->setReplyHandler(m_handler);
        m_flow->setClientIdentifier(config.clientId);
        m_flow->setAuthorizationUrl(config.authorizationUrl);
        m_flow->setAccessTokenUrl(config.tokenUrl);
        m_flow->setScope(config.scopes.join(QLatin1Char(' ')));
        m_flow->setState(state);
        m_flow->setModifyParametersFunction(
            [verifier, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
                if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                    parameters->insert(QStringLiteral("code_challenge"), challenge);
                    parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
                    // The account chooser every time, even with one account signed in.
                    parameters->insert(QStringLiteral("prompt"), QStringLiteral("select_account"));
                } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                    parameters->insert(QStringLiteral("code_verifier"), verifier);
                }
            });

        m_timeLimit.setSingleShot(true);
        m_timeLimit.setInterval(config.timeLimit);
        connect(&m_timeLimit, &QTimer::timeout, this, [this] { end(cancelled()); });
    }

    // Opens the browser on the consent page; the outcome comes later (or at
    // once, when the sign-in cannot start).
    void start(const BrowserOpener &openBrowser)
    {
        if (!m_loopback->isListening())
            return end(providerError(QStringLiteral("loopback_unavailable"), QString()));
        connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, [this, openBrowser](const QUrl &url) {
            if (!openBrowser(url))
                end(providerError(QStringLiteral("browser_unavailable"), browserUnavailableText));
        });
        m_timeLimit.start();
        m_flow->grant();
    }

    // Stops everything and reports `outcome`; later calls do nothing.
    void end(GoogleSignInOutcome outcome)
    {
        if (m_over)
            return;
        m_over = true;
        m_timeLimit.stop();
        m_handler->close();
        m_network->abortAll();
        m_loopback->close();
        QTimer::singleShot(loopbackLinger, m_loopback, &QObject::deleteLater);
        // Called from inside the flow's and the listener's signals.
        deleteLater();
        m_report(this, std::move(outcome));
    }

    Done takeDone() { return std::exchange(m_done, {}); }

private:
    static GoogleSignInOutcome cancelled() { return {.kind = GoogleSignInOutcome::Kind::Cancelled}; }
    static GoogleSignInOutcome providerError(const QString &code, const QString &message)
    {
        return {.kind = GoogleSignInOutcome::Kind::ProviderError, .errorCode = code, .errorMessage = message};
    }

    Done m_done;
    Report m_report;
    QOAuthHttpServerReplyHandler *m_loopback;
    TlsNetworkAccess *m_network;
    QOAuth2AuthorizationCodeFlow *m_flow;
    FlowReplyHandler *m_handler = nullptr;
    QTimer m_timeLimit;
    bool m_over = false;
};

GoogleSignIn::GoogleSignIn(GoogleSignInConfig config, QObject *parent)
    : QObject(parent), m_config(std::move(config)),
      m_openBrowser([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

GoogleSignIn::~GoogleSignIn()
{
    if (m_attempt) {
        // The caller is going away: nobody is left to tell.
        m_attempt->takeDone();
        m_attempt->end({.kind = GoogleSignInOutcome::Kind::Cancelled});
    }
}

void GoogleSignIn::setBrowserOpener(BrowserOpener open)
{
    m_openBrowser = std::move(open);
}

void GoogleSignIn::signIn(Done done)
{
    signOut();
    if (m_config.clientId.isEmpty() || !isUsableEndpoint(m_config.authorizationUrl)
        || !isUsableEndpoint(m_config.tokenUrl)) {
        return deliver(std::move(done), {.kind = GoogleSignInOutcome::Kind::ProviderError,
                                         .errorCode = QStringLiteral("not_configured")});
    }
    auto *attempt = new Attempt(
        m_config, std::move(done), [this](Attempt *ended, GoogleSignInOutcome outcome) { finish(ended, outcome); },
        this);
    m_attempt = attempt;
    attempt->start(m_openBrowser);
}

void GoogleSignIn::signOut()
{
    if (m_attempt)
        m_attempt->end({.kind = GoogleSignInOutcome::Kind::Cancelled});
}

void GoogleSignIn::finish(Attempt *attempt, GoogleSignInOutcome outcome)
{
    if (m_attempt == attempt)
        m_attempt = nullptr;
    deliver(attempt->takeDone(), std::move(outcome));
}

void GoogleSignIn::deliver(Done done, GoogleSignInOutcome outcome)
{
    if (!done)
        return;
    // From the event loop: never from inside signIn(), signOut() or the
    // flow's own signals, so the callback may do anything, even delete this.
    QMetaObject::invokeMethod(
        this, [done = std::move(done), outcome = std::move(outcome)]() mutable { done(std::move(outcome)); },
        Qt::QueuedConnection);
}

} // namespace qelora
