// The desktop Google sign-in against the sandbox's OAuth provider. The test
// plays the browser: it loads the authorization address, reads the consent
// page, submits one of its forms and follows the provider's redirect to the
// client's loopback listener. The provider's own checks (PKCE, single-use
// codes, request validation) and the platform's ID token exchange are covered
// here too.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/session/GoogleSignIn.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using namespace qelora;
using Json = nlohmann::ordered_json;
using Kind = GoogleSignInOutcome::Kind;
using qelora::test::SandboxProcess;

namespace {

// The sandbox gets this id on its command line and config() gives the same one to the client, so
// the two sides agree unless a case changes one of them.
const QString clientId = QStringLiteral("tst-googlesignin.apps.sandbox");
// The message expected for each ID token that the platform refuses, whatever was wrong with it.
const QString badGoogleToken = QStringLiteral("رمز Google غير صالح أو منتهي الصلاحية");
// The limit for one wait, not for a whole case. Waits end as soon as their condition holds, so the
// full time is spent only on a failure.
constexpr int waitMs = 20000;

// The unpadded, URL-safe form that both PKCE and JWT use. A SHA-256 hash of 32 bytes becomes 43
// characters, without the trailing "=".
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Computes the PKCE challenge for a verifier. The hash is taken over the verifier's characters,
// not over the bytes that they may encode; verifiers are plain ASCII, so toLatin1() loses nothing.
QString s256(const QString &verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}

// Exceptions are turned off, so malformed or empty text gives a discarded value. Callers that read
// a server's reply test is_object() before using it.
Json parseJson(const QByteArray &text)
{
    return Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
}

// JSON in a test data column.
QByteArray jsonText(const Json &value)
{
    // Test data is stored as bytes and parsed again in the test function, so the column needs no
    // metatype for the JSON class.
    return QByteArray::fromStdString(value.dump());
}

// One finished HTTP exchange.
struct Exchange
{
    // A status of 0 means that no HTTP answer arrived; error then tells why. An HTTP status such
    // as 400 sets error as well, so tests of refusals look at status.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray location;
    QByteArray body;
};

// Sends a request and waits for its end; redirects are not followed.
Exchange send(QNetworkAccessManager &network, QNetworkRequest request, const QByteArray &method,
              const QByteArray &body = {})
{
    // With redirects followed, the 302 and its Location header would be lost, and the loopback
    // listener would be visited before the test could step in.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The provider is reached over TLS with the sandbox's configuration, while the client's
    // loopback listener speaks plain HTTP.
    if (request.url().scheme() == QLatin1String("https"))
        request.setSslConfiguration(SandboxProcess::tlsConfiguration());
    std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
    // The wait runs the event loop, so the client and its listener go on working while this
    // browser side waits. After a timeout the result is still returned, with status 0 if no
    // headers came.
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, waitMs))
        qWarning("%s %s: no reply", method.constData(), qPrintable(request.url().toString()));
    return {reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->rawHeader("Location"), reply->readAll()};
}

QNetworkRequest formRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return request;
}

// Values are percent-encoded before they enter the query, because QUrlQuery leaves "+" alone and a
// form decoder reads it as a space. "a+b c" goes out as "a%2Bb%20c".
QByteArray formBody(const QList<std::pair<QString, QString>> &fields)
{
    QUrlQuery query;
    for (const auto &[name, value] : fields)
        query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return query.toString(QUrl::FullyEncoded).toLatin1();
}

// The consent page's forms: action and hidden fields, keyed by "decision".
struct ConsentForm
{
    QString action;
    QList<std::pair<QString, QString>> fields;
};

// Reads the forms by pattern, so attribute order and quoting must match the page exactly. A change
// in the markup gives an empty map, which visit() reports as a missing form.
QMap<QString, ConsentForm> consentForms(const QString &html)
{
    // The lazy body match ends at the first closing tag, and the dot also matches line breaks. A
    // greedy match would swallow both forms as one.
    static const QRegularExpression formPattern(
        QStringLiteral("<form method=\"post\" action=\"([^\"]*)\">(.*?)</form>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression inputPattern(
        QStringLiteral("<input type=\"hidden\" name=\"([^\"]*)\" value=\"([^\"]*)\">"));
    QMap<QString, ConsentForm> forms;
    for (auto it = formPattern.globalMatch(html); it.hasNext();) {
        const auto form = it.next();
        ConsentForm parsed{form.captured(1), {}};
        QString decision;
        for (auto inputs = inputPattern.globalMatch(form.captured(2)); inputs.hasNext();) {
            const auto input = inputs.next();
            parsed.fields.append({input.captured(1), input.captured(2)});
            if (input.captured(1) == QLatin1String("decision"))
                decision = input.captured(2);
        }
        // A form without a "decision" field lands under the empty key, and a repeated decision
        // replaces the earlier form. QMap sorts its keys, so keys() gives "allow" before "deny".
        forms.insert(decision, parsed);
    }
    return forms;
}

// The patient's browser. Each step runs from the event loop, like a real
// browser beside the application.
class Browser : public QObject
{
public:
    // Nothing records the address but never visits it, which leaves the sign-in open until a time
    // limit, a sign-out or another sign-in ends it.
    enum class Answer { Allow, Deny, Nothing };

    explicit Browser(Answer answer)
        : m_answer(answer)
    {
    }

    // The returned function holds a bare pointer to this Browser, so the Browser has to be alive
    // whenever a sign-in opens an address.
    GoogleSignIn::BrowserOpener opener()
    {
        return [this](const QUrl &url) {
            opened.append(url);
            // The visit is queued so that the opener returns first. Run directly, it would wait
            // for the loopback listener inside the client's own signIn() call. A queued call is
            // also dropped if this object is destroyed before it runs.
            if (m_answer != Answer::Nothing)
                QMetaObject::invokeMethod(this, [this, url] { visit(url); }, Qt::QueuedConnection);
            return true;
        };
    }

    // Loopback addresses to visit before the provider's real redirect.
    std::function<QList<QUrl>(const QUrl &redirect)> forgeries;

    QList<QUrl> opened;
    QUrl redirect; // where the provider sent the browser
    QList<QByteArray> loopbackPages; // what the client's listener answered, in order
    QString failure;
    // Set after a failure too, so failure must be read to tell the two ends apart. With
    // Answer::Nothing it stays false.
    bool finished = false;

private:
    // Walks the whole browser path: consent page, decision, then the loopback addresses. The first
    // unexpected answer ends it through fail(), so a waiting test does not have to run into its
    // time limit.
    void visit(const QUrl &url)
    {
        const Exchange consent = send(m_network, QNetworkRequest(url), "GET");
        if (consent.status != 200)
            return fail(QStringLiteral("consent page: HTTP %1 %2").arg(consent.status).arg(consent.error));
        const auto forms = consentForms(QString::fromUtf8(consent.body));
        const QString decision = m_answer == Answer::Allow ? QStringLiteral("allow") : QStringLiteral("deny");
        if (!forms.contains(decision))
            return fail(QStringLiteral("no \"%1\" form on the consent page").arg(decision));
        const ConsentForm form = forms.value(decision);
        // The form's action may be relative, so it is resolved against the page's address. The
        // hidden fields go back as they were read.
        const Exchange answer =
            send(m_network, formRequest(url.resolved(QUrl(form.action))), "POST", formBody(form.fields));
        if (answer.status != 302)
            return fail(QStringLiteral("decision: HTTP %1").arg(answer.status));
        // Strict parsing turns a wrongly encoded Location into an invalid address instead of
        // quietly repairing it.
        redirect = QUrl::fromEncoded(answer.location, QUrl::StrictMode);

        // The real redirect is visited last. If the listener took one of the earlier addresses as
        // its answer, this last visit would fail or the outcome would be wrong.
        QList<QUrl> visits = forgeries ? forgeries(redirect) : QList<QUrl>();
        visits.append(redirect);
        for (const QUrl &target : visits) {
            const Exchange page = send(m_network, QNetworkRequest(target), "GET");
            // An HTTP error status counts as a failure here as well, so the listener has to answer
            // an ignored redirect with an ordinary page.
            if (page.error != QNetworkReply::NoError)
                return fail(QStringLiteral("loopback %1: error %2").arg(target.toString()).arg(page.error));
            loopbackPages.append(page.body);
        }
        finished = true;
    }

    void fail(const QString &why)
    {
        failure = why;
        finished = true;
    }

    QNetworkAccessManager m_network;
    Answer m_answer;
};

// The outcomes one GoogleSignIn reported to one signIn() call.
struct Outcomes
{
    QList<GoogleSignInOutcome> list;
};

// The list is shared with the callback, so an outcome that comes late still has a valid place to
// go. Collecting all outcomes, not just the first, lets tests notice a second one.
std::shared_ptr<Outcomes> startSignIn(GoogleSignIn &google)
{
    auto outcomes = std::make_shared<Outcomes>();
    google.signIn([outcomes](GoogleSignInOutcome outcome) { outcomes->list.append(outcome); });
    return outcomes;
}

} // namespace

// Each data row gets a new sandbox process, so provider switches, accounts and the request log do
// not carry over. Only signInThatCannotStart runs without one, and m_sandbox is then null.
class GoogleSignInTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SandboxProcess> m_sandbox;

    // Needs a running sandbox, since both provider addresses are resolved against its base
    // address. The time limit keeps its default unless a case sets it.
    GoogleSignInConfig config() const
    {
        GoogleSignInConfig c;
        c.clientId = clientId;
        c.scopes = {QStringLiteral("email"), QStringLiteral("profile")};
        c.authorizationUrl = m_sandbox->baseUrl().resolved(QUrl(QStringLiteral("oauth/authorize")));
        c.tokenUrl = m_sandbox->baseUrl().resolved(QUrl(QStringLiteral("oauth/token")));
        c.tls = SandboxProcess::tlsConfiguration();
        return c;
    }

    // Runs one sign-in through `browser`; its single outcome.
    std::optional<GoogleSignInOutcome> signIn(GoogleSignIn &google, Browser &browser)
    {
        // The opener must be in place before signIn() starts, because that call may open the
        // browser at once.
        google.setBrowserOpener(browser.opener());
        const auto outcomes = startSignIn(google);
        if (!QTest::qWaitFor([&] { return !outcomes->list.isEmpty(); }, waitMs)) {
            qWarning("no outcome");
            return std::nullopt;
        }
        // The outcome can arrive before the browser has read its last page, and callers look at
        // loopbackPages next. If no address was opened there is nothing to wait for.
        // Answer::Nothing does not fit here: it would use up the whole wait.
        if (!QTest::qWaitFor([&] { return browser.finished || browser.opened.isEmpty(); }, waitMs))
            qWarning("the browser did not finish");
        if (!browser.failure.isEmpty())
            qWarning("browser: %s", qPrintable(browser.failure));
        // Two outcomes for one call give no result, so a repeated callback fails the tests that
        // check the returned value.
        return outcomes->list.size() == 1 ? std::optional(outcomes->list.first()) : std::nullopt;
    }

    // For cases that need only the outcome: the client and the browser live for this one call and
    // their state is gone afterwards.
    std::optional<GoogleSignInOutcome> signIn(Browser::Answer answer)
    {
        GoogleSignIn google(config());
        Browser browser(answer);
        return signIn(google, browser);
    }

    // An ID token that the sandbox has just issued.
    QString freshIdToken()
    {
        // Runs a full sign-in each time. The token is empty if any step failed, and also if the
        // provider left it out, so callers check for that.
        const auto outcome = signIn(Browser::Answer::Allow);
        return outcome && outcome->kind == Kind::IdToken ? outcome->idToken : QString();
    }

    // POST api/auth/google/ through the API client; the finished call's outcome.
    struct ApiOutcome
    {
        // ok decides which of the other two members is filled: response after a success, failure
        // otherwise. After a timeout neither is, and ok stays false.
        bool ok = false;
        ApiResponse response;
        std::optional<Failure> failure;
    };
    // Each call builds its own client over an empty in-memory store, so the exchange starts
    // without the session of an earlier one. The client is declared after the objects it points to
    // and is therefore destroyed before them.
    ApiOutcome exchangeIdToken(const QString &idToken)
    {
        QNetworkAccessManager network;
        MemorySecureStore store;
        SessionStore session(&store);
        Clock clock;
        ApiConfig api;
        api.baseUrl = m_sandbox->baseUrl();
        // The key comes from the running sandbox, so client and server use the same one for this
        // process.
        api.signingKey = m_sandbox->signingKey().toUtf8();
        api.tls = SandboxProcess::tlsConfiguration();
        ApiClient client(&network, api, &session, &clock);

        ApiOutcome outcome;
        bool done = false;
        client.post(QStringLiteral("api/auth/google/"), Json{{"id_token", idToken.toStdString()}, {"role", "PATIENT"}})
            ->onFinished(this, [&](const ApiCall &call) {
                outcome.ok = call.succeeded();
                if (outcome.ok)
                    outcome.response = call.response();
                else
                    outcome.failure = call.failure();
                done = true;
            });
        // The callback writes to local variables by reference, so the function has to stay here
        // until the call has finished.
        if (!QTest::qWaitFor([&] { return done; }, waitMs))
            qWarning("api/auth/google/ did not finish");
        return outcome;
    }

    // A code for `challenge`, got by answering the consent page by hand.
    QString codeFor(const QString &challenge, const QString &redirectUri)
    {
        QNetworkAccessManager network;
        QUrl authorize = m_sandbox->baseUrl().resolved(QUrl(QStringLiteral("oauth/authorize")));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
        query.addQueryItem(QStringLiteral("client_id"), clientId);
        query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
        query.addQueryItem(QStringLiteral("scope"), QStringLiteral("email profile"));
        query.addQueryItem(QStringLiteral("state"), QStringLiteral("s1"));
        query.addQueryItem(QStringLiteral("code_challenge"), challenge);
        query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
        authorize.setQuery(query);
        const Exchange page = send(network, QNetworkRequest(authorize), "GET");
        const ConsentForm allow = consentForms(QString::fromUtf8(page.body)).value(QStringLiteral("allow"));
        const Exchange answer =
            send(network, formRequest(authorize.resolved(QUrl(allow.action))), "POST", formBody(allow.fields));
        return QUrlQuery(QUrl::fromEncoded(answer.location)).queryItemValue(QStringLiteral("code"));
    }

    // Paths are logged without a leading slash, as in "oauth/token". An entry without a path is
    // passed over, because value() falls back to an empty string where at() would throw.
    QList<Json> loggedRequests(const std::string &path)
    {
        QList<Json> found;
        for (const Json &entry : m_sandbox->requests())
            if (entry.value("path", std::string()) == path)
                found.append(entry);
        return found;
    }

private slots:
    void init()
    {
        // A sign-in that cannot start never reaches a server.
        if (QTest::currentTestFunction() == QLatin1String("signInThatCannotStart"))
            return;
        SandboxProcess::Options options;
        options.extraArgs = {QStringLiteral("--google-client-id"), clientId};
        m_sandbox = std::make_unique<SandboxProcess>(options);
        QVERIFY(m_sandbox->start());
    }

    // Runs after a failed case too, so a sandbox never outlives its row. Where none was started,
    // reset() on the empty pointer does nothing.
    void cleanup() { m_sandbox.reset(); }

    // Follows one sign-in from end to end: the address opened, the token request in the sandbox's
    // log, the page shown in the browser, and the platform session given for the ID token. A
    // second sign-in then shows that the account is recognized.
    void allowGivesAnIdTokenThatSignsInAPatient()
    {
        GoogleSignIn google(config());
        Browser browser(Browser::Answer::Allow);
        const auto outcome = signIn(google, browser);
        QVERIFY(outcome);
        QVERIFY(browser.failure.isEmpty());
        QCOMPARE(outcome->kind, Kind::IdToken);
        // A signed JWT has three parts, header, payload and signature, and so two dots.
        QCOMPARE(outcome->idToken.count(QLatin1Char('.')), 2);
        QVERIFY(outcome->errorCode.isEmpty());

        // The authorization request: this client, a loopback redirect, the
        // scopes, a state, and an S256 challenge for the verifier sent later.
        QCOMPARE(browser.opened.size(), 1);
        const QUrlQuery asked(browser.opened.first());
        QCOMPARE(asked.queryItemValue(QStringLiteral("client_id")), clientId);
        QCOMPARE(asked.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
        // The space between the scopes is encoded in the address, so the value is compared fully
        // decoded.
        QCOMPARE(asked.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded), QStringLiteral("email profile"));
        QCOMPARE(asked.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        QCOMPARE(asked.queryItemValue(QStringLiteral("prompt")), QStringLiteral("select_account"));
        const QUrl redirectUri(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QCOMPARE(redirectUri.scheme(), QStringLiteral("http"));
        QCOMPARE(redirectUri.host(), QStringLiteral("127.0.0.1"));
        // port() is -1 when an address names none, so this proves that the client put its
        // listener's port into the address.
        QVERIFY(redirectUri.port() > 0);
        const QString state = asked.queryItemValue(QStringLiteral("state"));
        QVERIFY(state.size() >= 16);

        // The verifier never passes through the browser, so it is read from the body that the
        // sandbox logged for the token request.
        const QList<Json> tokenRequests = loggedRequests("oauth/token");
        QCOMPARE(tokenRequests.size(), 1);
        const QUrlQuery sent(QString::fromStdString(tokenRequests.first().value("body", std::string())));
        const QString verifier = sent.queryItemValue(QStringLiteral("code_verifier"));
        // PKCE allows a verifier of 43 to 128 characters.
        QVERIFY(verifier.size() >= 43 && verifier.size() <= 128);
        // Recomputing the challenge from the verifier ties the two requests together, as the
        // provider does when it redeems the code.
        QCOMPARE(s256(verifier), asked.queryItemValue(QStringLiteral("code_challenge")));
        QCOMPARE(sent.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));

        // The browser was told in Arabic that it can go back.
        QCOMPARE(browser.loopbackPages.size(), 1);
        QVERIFY(QString::fromUtf8(browser.loopbackPages.first()).contains(QStringLiteral("تم تسجيل الدخول")));

        const ApiOutcome first = exchangeIdToken(outcome->idToken);
        QVERIFY(first.ok);
        QVERIFY(first.response.isSuccessEnvelope());
        const Json &data = first.response.data();
        QVERIFY(!data.value("access", std::string()).empty());
        QVERIFY(!data.value("refresh", std::string()).empty());
        const Json &profile = data.at("user_profile");
        QCOMPARE(profile.value("email", std::string()), std::string("sara.google@example.com"));
        QCOMPARE(profile.value("full_name", std::string()), std::string("سارة الحكيمي"));
        QCOMPARE(profile.value("role", std::string()), std::string("PATIENT"));

        // The same Google account comes back to the same patient.
        const QString again = freshIdToken();
        QVERIFY(!again.isEmpty());
        // The tokens must differ, or the comparison of patient ids below would only show that the
        // same token gives the same answer.
        QVERIFY(again != outcome->idToken);
        const ApiOutcome second = exchangeIdToken(again);
        QVERIFY(second.ok);
        QCOMPARE(second.response.data().at("user_profile").at("id"), profile.at("id"));
        // The patient is the same but the session is new, so a different access token is issued.
        QVERIFY(second.response.data().value("access", std::string()) != data.value("access", std::string()));
    }

    void denyIsCancelledWithoutAMessage()
    {
        GoogleSignIn google(config());
        Browser browser(Browser::Answer::Deny);
        const auto outcome = signIn(google, browser);
        QVERIFY(outcome);
        QVERIFY2(browser.failure.isEmpty(), qPrintable(browser.failure));
        // The provider does send an error code, and the client turns this one into Cancelled
        // rather than ProviderError. That is why code and message stay empty below.
        QCOMPARE(QUrlQuery(browser.redirect).queryItemValue(QStringLiteral("error")), QStringLiteral("access_denied"));
        QCOMPARE(outcome->kind, Kind::Cancelled);
        QVERIFY(outcome->idToken.isEmpty());
        QVERIFY(outcome->errorCode.isEmpty());
        QVERIFY(outcome->errorMessage.isEmpty());
        // Without a code there is nothing to redeem, so the token endpoint must not be asked.
        QVERIFY(loggedRequests("oauth/token").isEmpty());
        QCOMPARE(browser.loopbackPages.size(), 1);
        QVERIFY(QString::fromUtf8(browser.loopbackPages.first()).contains(QStringLiteral("لم يكتمل تسجيل الدخول")));
    }

    // "where" is the name of the sandbox switch that makes either the token endpoint or the
    // redirect fail, and "errorText" is the error it reports. Both paths have to end in the same
    // kind of outcome.
    void providerErrorsCarryTheDecodedText_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QByteArray>("errorText");

        // Holds characters with a meaning in queries or JSON, "+", "%", "&", "=" and quotes, and
        // some outside ASCII, so a wrong or missing decoding step shows in the comparison.
        const std::string mixed = "Scope + 100% \"email\" & a=b — النطاق غير صالح";
        QTest::newRow("token endpoint, plain") << "token_error"
                                               << jsonText({{"error", "invalid_grant"}, {"error_description", "Bad Request"}});
        QTest::newRow("token endpoint, mixed") << "token_error"
                                               << jsonText({{"error", "server_error"}, {"error_description", mixed}});
        QTest::newRow("token endpoint, no description") << "token_error"
                                                       << jsonText({{"error", "invalid_client"}});
        QTest::newRow("redirect, mixed") << "redirect_error"
                                          << jsonText({{"error", "invalid_scope"}, {"error_description", mixed}});
        // This text already looks encoded. Decoded once from the redirect it comes out as written;
        // decoded twice, "%41" would turn into "A" and "%2B" into "+".
        QTest::newRow("redirect, escapes") << "redirect_error"
                                            << jsonText({{"error", "server_error"},
                                                         {"error_description", "%41 %2B +%25 a+b=c&d"}});
        QTest::newRow("redirect, no description") << "redirect_error"
                                                    << jsonText({{"error", "temporarily_unavailable"}});
    }

    void providerErrorsCarryTheDecodedText()
    {
        QFETCH(QString, where);
        QFETCH(QByteArray, errorText);
        const Json error = parseJson(errorText);
        // The nested braces build an object with one member, for example {"token_error": {"error":
        // "invalid_client"}}.
        QVERIFY(m_sandbox->setOAuth({{where.toStdString(), error}}));

        const auto outcome = signIn(Browser::Answer::Allow);
        QVERIFY(outcome);
        QCOMPARE(outcome->kind, Kind::ProviderError);
        QCOMPARE(outcome->errorCode, QString::fromStdString(error.at("error").get<std::string>()));
        // Without a description the expected message is empty: the client must not put the error
        // code or a text of its own in its place.
        QCOMPARE(outcome->errorMessage, QString::fromStdString(error.value("error_description", std::string())));
        QVERIFY(outcome->idToken.isEmpty());
    }

    void tokenReplyWithoutIdTokenGivesAnEmptyToken()
    {
        QVERIFY(m_sandbox->setOAuth({{"omit_id_token", true}}));
        const auto outcome = signIn(Browser::Answer::Allow);
        QVERIFY(outcome);
        // The kind stays IdToken although no token came, so code that handles this outcome has to
        // test the token itself for being empty.
        QCOMPARE(outcome->kind, Kind::IdToken);
        QVERIFY(outcome->idToken.isEmpty());
        // And with the switch reset, the provider includes it again.
        QVERIFY(m_sandbox->setOAuth(Json::object()));
        QVERIFY(!freshIdToken().isEmpty());
    }

    // Rows with a "change" alter a finished token by hand. Rows without one hand "claims" to the
    // provider, which then issues the token with those values. The "exp" value counts seconds
    // since the epoch and lies far in the past.
    void serverRefusesBadIdTokens_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("claims");
        QTest::newRow("tampered signature") << "signature" << QByteArray();
        QTest::newRow("tampered claims") << "payload" << QByteArray();
        QTest::newRow("unsigned (alg none)") << "alg-none" << QByteArray();
        QTest::newRow("not a JWT") << "garbage" << QByteArray();
        QTest::newRow("other audience") << "" << jsonText({{"aud", "someone-else.apps.sandbox"}});
        QTest::newRow("expired") << "" << jsonText({{"exp", 1000000000}});
        QTest::newRow("other issuer") << "" << jsonText({{"iss", "https://accounts.example.com"}});
    }

    void serverRefusesBadIdTokens()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, claims);

        QString expected;
        if (change.isEmpty()) {
            QVERIFY(m_sandbox->setOAuth({{"id_token_claims", parseJson(claims)}}));
        } else {
            // The valid token must be fetched before the override is set, because from then on the
            // provider hands out the override instead.
            const QString valid = freshIdToken();
            QStringList parts = valid.split(QLatin1Char('.'));
            QCOMPARE(parts.size(), 3);
            if (change == QLatin1String("signature")) {
                QByteArray mac = QByteArray::fromBase64(parts[2].toLatin1(), QByteArray::Base64UrlEncoding);
                // Flipping the lowest bit of one byte, for example 0x40 to 0x41, keeps the length,
                // so the token still has the right form and only the signature check can refuse
                // it.
                mac[0] = static_cast<char>(mac[0] ^ 0x01);
                parts[2] = base64Url(mac);
            } else if (change == QLatin1String("payload")) {
                // The payload is changed and encoded again while the old signature stays. The
                // ordered JSON type keeps the members in their order, so "sub" is the only claim
                // that differs.
                Json payload = parseJson(QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding));
                payload["sub"] = "someone-else";
                parts[1] = base64Url(QByteArray::fromStdString(payload.dump()));
            } else if (change == QLatin1String("alg-none")) {
                parts[0] = base64Url(R"({"alg":"none","typ":"JWT"})");
                // The signature part is emptied but not removed, so the join still gives two dots
                // and the token ends in one.
                parts[2].clear();
            } else {
                parts = QStringList{QStringLiteral("not-a-jwt")};
            }
            expected = parts.join(QLatin1Char('.'));
            // The altered token is sent through the whole sign-in instead of straight to the
            // platform, so the case also covers what the client does with it.
            QVERIFY(m_sandbox->setOAuth({{"id_token_override", expected.toStdString()}}));
        }

        const auto outcome = signIn(Browser::Answer::Allow);
        QVERIFY(outcome);
        QCOMPARE(outcome->kind, Kind::IdToken);
        QVERIFY(!outcome->idToken.isEmpty());
        // The client must pass the token on unchanged, without judging it. For the rows with
        // claims the exact token is not known beforehand, so only its presence is checked.
        if (!expected.isEmpty())
            QCOMPARE(outcome->idToken, expected);

        const ApiOutcome refused = exchangeIdToken(outcome->idToken);
        QVERIFY(!refused.ok);
        QVERIFY(refused.failure);
        // get_if gives null for another kind of failure, such as a lost connection, so such a
        // failure cannot pass for the server's refusal.
        const auto *http = std::get_if<HttpFailure>(&*refused.failure);
        QVERIFY(http && http->response);
        QCOMPARE(http->response->status, 401);
        QCOMPARE(describeFailure(*refused.failure), badGoogleToken);
    }

    // The listener must ignore requests that do not carry its own state and keep waiting. Here
    // five such requests arrive before the real one, and the sign-in still has to succeed.
    void forgedRedirectsAreIgnored()
    {
        GoogleSignIn google(config());
        Browser browser(Browser::Answer::Allow);
        browser.forgeries = [](const QUrl &redirect) {
            const QUrlQuery real(redirect);
            const QString code = real.queryItemValue(QStringLiteral("code"));
            // Copies the real redirect and replaces only the query, so host, port and path are
            // right and the query alone can give the request away.
            const auto forged = [&](const QString &query) {
                QUrl url = redirect;
                url.setQuery(query);
                return url;
            };
            // Covers a code and an error, each with a wrong state and with none, and an empty
            // query. The first two carry the genuine code, so the state alone has to decide; the
            // errors must not cancel the sign-in.
            return QList<QUrl>{
                forged(QStringLiteral("code=%1&state=not-the-state").arg(code)),
                forged(QStringLiteral("code=%1").arg(code)),
                forged(QStringLiteral("error=access_denied&state=not-the-state")),
                forged(QStringLiteral("error=access_denied")),
                forged(QString()),
            };
        };
        const auto outcome = signIn(google, browser);
        QVERIFY(outcome);
        QVERIFY2(browser.failure.isEmpty(), qPrintable(browser.failure));
        QCOMPARE(outcome->kind, Kind::IdToken);
        QVERIFY(!outcome->idToken.isEmpty());
        // Only the real redirect reached the token endpoint.
        QCOMPARE(loggedRequests("oauth/token").size(), 1);
        // Five made-up addresses and the real one, each answered with a page.
        QCOMPARE(browser.loopbackPages.size(), 6);
        QVERIFY(!QString::fromUtf8(browser.loopbackPages.first()).contains(QStringLiteral("تم تسجيل الدخول")));
        QVERIFY(QString::fromUtf8(browser.loopbackPages.last()).contains(QStringLiteral("تم تسجيل الدخول")));
    }

    // The browser never answers, so only the limit of 200 ms can end the sign-in. It must end like
    // a cancelled one, with no message.
    void timeLimitEndsAsCancelled()
    {
        GoogleSignInConfig c = config();
        c.timeLimit = std::chrono::milliseconds(200);
        GoogleSignIn google(c);
        Browser browser(Browser::Answer::Nothing);
        google.setBrowserOpener(browser.opener());
        const auto outcomes = startSignIn(google);
        // Must hold before the event loop runs again, so signIn() has to mark the attempt as
        // running by itself.
        QVERIFY(google.isSigningIn());
        QVERIFY(QTest::qWaitFor([&] { return !outcomes->list.isEmpty(); }, waitMs));
        QCOMPARE(outcomes->list.size(), 1);
        QCOMPARE(outcomes->list.first().kind, Kind::Cancelled);
        QVERIFY(outcomes->list.first().errorMessage.isEmpty());
        QVERIFY(!google.isSigningIn());

        // The listener no longer accepts the redirect.
        QCOMPARE(browser.opened.size(), 1);
        const QUrl redirectUri(
            QUrlQuery(browser.opened.first()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QNetworkAccessManager network;
        // A refused connection proves that the port is closed. A listener that merely ignored the
        // request would give another result.
        QCOMPARE(send(network, QNetworkRequest(redirectUri), "GET").error, QNetworkReply::ConnectionRefusedError);
    }

    // One GoogleSignIn is reused for three attempts. Each attempt that is cut short must report
    // exactly one Cancelled to its own callback, and must leave nothing behind that disturbs the
    // next.
    void signOutCancelsAndTheNextSignInWorks()
    {
        GoogleSignIn google(config());
        Browser idle(Browser::Answer::Nothing);
        google.setBrowserOpener(idle.opener());

        // A second signIn() ends the first one, as signOut() ends the second.
        const auto first = startSignIn(google);
        const auto second = startSignIn(google);
        QVERIFY(google.isSigningIn());
        google.signOut();
        QVERIFY(!google.isSigningIn());
        // signOut() ends the attempt at once, but the callbacks may still be on their way, so the
        // test waits for both lists.
        QVERIFY(QTest::qWaitFor([&] { return !first->list.isEmpty() && !second->list.isEmpty(); }, waitMs));
        QCOMPARE(first->list.first().kind, Kind::Cancelled);
        QCOMPARE(second->list.first().kind, Kind::Cancelled);
        QCOMPARE(idle.opened.size(), 2);
        // Each attempt needs a state of its own, or a late redirect from the first could be taken
        // for an answer to the second.
        QVERIFY(QUrlQuery(idle.opened[0]).queryItemValue(QStringLiteral("state"))
                != QUrlQuery(idle.opened[1]).queryItemValue(QStringLiteral("state")));

        Browser browser(Browser::Answer::Allow);
        const auto outcome = signIn(google, browser);
        QVERIFY(outcome);
        QCOMPARE(outcome->kind, Kind::IdToken);
        QVERIFY(!outcome->idToken.isEmpty());
        // Gives callbacks still in the queue a chance to run, so that a second report to one of
        // the old attempts would show in the sizes below.
        QCoreApplication::processEvents();
        QCOMPARE(first->list.size(), 1);
        QCOMPARE(second->list.size(), 1);
    }

    // An empty "tokenUrl" stands for a well-formed https address, so each row has just one reason
    // to fail: no client id, a token endpoint without TLS, or a browser that does not open.
    void signInThatCannotStart_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("tokenUrl");
        QTest::addColumn<bool>("browserOpens");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no client id") << "" << "" << true << "not_configured" << "";
        QTest::newRow("plain http token endpoint") << clientId << "http://oauth.example.com/token" << true
                                                   << "not_configured" << "";
        QTest::newRow("no browser") << clientId << "" << false << "browser_unavailable"
                                    << "تعذر فتح المتصفح لإكمال الدخول بواسطة Google.";
    }

    void signInThatCannotStart()
    {
        // This local clientId hides the constant of the same name, so the first row really runs
        // with an empty id.
        QFETCH(QString, clientId);
        QFETCH(QString, tokenUrl);
        QFETCH(bool, browserOpens);
        QFETCH(QString, code);
        QFETCH(QString, message);

        GoogleSignInConfig c;
        c.clientId = clientId;
        c.scopes = {QStringLiteral("email")};
        // These addresses only have to pass the configuration check. No row gets as far as sending
        // a request to them.
        c.authorizationUrl = QUrl(QStringLiteral("https://127.0.0.1:1/oauth/authorize"));
        c.tokenUrl = QUrl(tokenUrl.isEmpty() ? QStringLiteral("https://127.0.0.1:1/oauth/token") : tokenUrl);
        GoogleSignIn google(c);
        int opened = 0;
        google.setBrowserOpener([&](const QUrl &) {
            ++opened;
            return browserOpens;
        });
        const auto outcomes = startSignIn(google);
        QVERIFY(QTest::qWaitFor([&] { return !outcomes->list.isEmpty(); }, waitMs));
        QCOMPARE(outcomes->list.size(), 1);
        QCOMPARE(outcomes->list.first().kind, Kind::ProviderError);
        QCOMPARE(outcomes->list.first().errorCode, code);
        QCOMPARE(outcomes->list.first().errorMessage, message);
        // The configuration is checked before the browser is opened, so the opener runs only in
        // the row where it reports failure itself.
        QCOMPARE(opened, code == QLatin1String("browser_unavailable") ? 1 : 0);
        QVERIFY(!google.isSigningIn());
    }

    // The provider's token endpoint, asked by hand.
    void tokenEndpointChecksTheExchange_data()
    {
        // "change" names the one thing that is wrong in the exchange; an empty value means that
        // all is correct. An unknown client is the only refusal with status 401, and the others
        // give 400.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("correct") << "" << 200 << "";
        QTest::newRow("wrong verifier") << "verifier" << 400 << "invalid_grant";
        QTest::newRow("no verifier") << "no-verifier" << 400 << "invalid_grant";
        QTest::newRow("the challenge as verifier") << "challenge" << 400 << "invalid_grant";
        QTest::newRow("other redirect_uri") << "redirect" << 400 << "invalid_grant";
        QTest::newRow("other client") << "client" << 401 << "invalid_client";
        QTest::newRow("code used twice") << "reuse" << 400 << "invalid_grant";
        QTest::newRow("unknown code") << "code" << 400 << "invalid_grant";
        QTest::newRow("other grant type") << "grant" << 400 << "unsupported_grant_type";
    }

    void tokenEndpointChecksTheExchange()
    {
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(QString, error);

        // The 48 fixed bytes alone encode to 64 characters, and the longest row name,
        // "no-verifier", brings it to 79, so the verifier stays within the 43 to 128 that PKCE
        // allows. Adding the row name gives each row a verifier of its own.
        const QString verifier = base64Url(QByteArray(48, 'v') + change.toUtf8());
        const QString redirectUri = QStringLiteral("http://127.0.0.1:5999/");
        const QString code = codeFor(s256(verifier), redirectUri);
        QVERIFY(!code.isEmpty());

        // Each condition changes a single field and leaves the rest correct, so the expected error
        // can be traced to that field.
        QList<std::pair<QString, QString>> fields{
            {QStringLiteral("grant_type"), change == QLatin1String("grant") ? QStringLiteral("refresh_token")
                                                                            : QStringLiteral("authorization_code")},
            {QStringLiteral("code"), change == QLatin1String("code") ? code + QStringLiteral("0") : code},
            {QStringLiteral("redirect_uri"),
             change == QLatin1String("redirect") ? QStringLiteral("http://127.0.0.1:6000/") : redirectUri},
            {QStringLiteral("client_id"), change == QLatin1String("client") ? QStringLiteral("other") : clientId},
        };
        // The last character is replaced, not added, so the wrong verifier has the right length:
        // 75 characters ending in "x" instead of "I". The "no-verifier" row matches no branch and
        // sends the field not at all.
        if (change == QLatin1String("verifier"))
            fields.append({QStringLiteral("code_verifier"), verifier.left(verifier.size() - 1) + QStringLiteral("x")});
        else if (change == QLatin1String("challenge"))
            fields.append({QStringLiteral("code_verifier"), s256(verifier)});
        else if (change != QLatin1String("no-verifier"))
            fields.append({QStringLiteral("code_verifier"), verifier});

        QNetworkAccessManager network;
        const QUrl tokenUrl = m_sandbox->baseUrl().resolved(QUrl(QStringLiteral("oauth/token")));
        Exchange reply = send(network, formRequest(tokenUrl), "POST", formBody(fields));
        if (change == QLatin1String("reuse")) {
            // The first exchange must succeed, otherwise the refusal of the second would not show
            // that the code was used up.
            QCOMPARE(reply.status, 200);
            reply = send(network, formRequest(tokenUrl), "POST", formBody(fields));
        }
        QCOMPARE(reply.status, status);
        const Json body = parseJson(reply.body);
        // A reply that is not JSON is parsed to a discarded value and stops here, with the raw
        // body in the test's output.
        QVERIFY2(body.is_object(), reply.body.constData());
        if (status == 200) {
            QCOMPARE(body.value("token_type", std::string()), std::string("Bearer"));
            QVERIFY(!body.value("access_token", std::string()).empty());
            QCOMPARE(QString::fromStdString(body.value("id_token", std::string())).count(QLatin1Char('.')), 2);
        } else {
            QCOMPARE(QString::fromStdString(body.value("error", std::string())), error);
            // A refusal must not carry tokens next to its error.
            QVERIFY(!body.contains("access_token"));
            QVERIFY(!body.contains("id_token"));
        }
    }

    // Requests the provider must not answer with a redirect.
    void authorizeRefusesBadRequests_data()
    {
        // A row replaces the parameter "key" by "value" in a request that is otherwise valid; an
        // empty key leaves the request as it is. The "no PKCE" row sends an empty challenge, not a
        // request without the parameter.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::newRow("valid") << "" << "" << 200;
        QTest::newRow("other client") << "client_id" << "other.apps.sandbox" << 400;
        QTest::newRow("remote redirect") << "redirect_uri" << "https://evil.example.com/cb" << 400;
        QTest::newRow("redirect without port") << "redirect_uri" << "http://127.0.0.1/" << 400;
        QTest::newRow("plain PKCE") << "code_challenge_method" << "plain" << 400;
        QTest::newRow("no PKCE") << "code_challenge" << "" << 400;
        QTest::newRow("token response type") << "response_type" << "token" << 400;
    }

    void authorizeRefusesBadRequests()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, status);

        QMap<QString, QString> params{{QStringLiteral("response_type"), QStringLiteral("code")},
                                      {QStringLiteral("client_id"), clientId},
                                      {QStringLiteral("redirect_uri"), QStringLiteral("http://localhost:5999/cb")},
                                      {QStringLiteral("scope"), QStringLiteral("email profile")},
                                      {QStringLiteral("state"), QStringLiteral("s1")},
                                      {QStringLiteral("code_challenge"), s256(QString(50, QLatin1Char('a')))},
                                      {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}};
        if (!key.isEmpty())
            params[key] = value;
        QUrlQuery query;
        // Encoding each value first keeps the ":" and "/" of the redirect address and the space in
        // the scope from being misread within the query.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            query.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
        QUrl url = m_sandbox->baseUrl().resolved(QUrl(QStringLiteral("oauth/authorize")));
        url.setQuery(query);

        QNetworkAccessManager network;
        const Exchange reply = send(network, QNetworkRequest(url), "GET");
        QCOMPARE(reply.status, status);
        // A redirect would carry the answer to an address that the provider has just rejected. The
        // refusal therefore has to be a page of its own, and the valid request gets the consent
        // page first.
        QVERIFY(reply.location.isEmpty());
        const QString html = QString::fromUtf8(reply.body);
        QVERIFY(html.contains(QStringLiteral("dir=\"rtl\"")));
        // keys() is sorted, so the expected list is in alphabetical order. A refusal page must
        // offer no form, as there is nothing left to decide.
        QCOMPARE(consentForms(html).keys(),
                 status == 200 ? QStringList({QStringLiteral("allow"), QStringLiteral("deny")}) : QStringList());
    }
};

// Runs on QCoreApplication, which is enough because Browser replaces the real one, and needs no
// display. The .moc is included below for the Q_OBJECT class in this .cpp file.
QTEST_GUILESS_MAIN(GoogleSignInTest)
#include "tst_googlesignin.moc"
