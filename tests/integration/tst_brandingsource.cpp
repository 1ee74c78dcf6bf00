// The branding load against a real sandbox server: what replaces the
// defaults, what keeps them, and what the one request looks like.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/branding/BrandingSource.h"
#include "core/session/MemorySecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// The sandbox logs paths without a leading slash. The same text is matched exactly against the log
// and passed to the API client in bareRequest().
const char *const brandingPath = "api/public/branding/";

// Filters the sandbox's log down to the branding calls, in logged order, so other traffic does not
// disturb the counts. An entry without a path reads as an empty string and is skipped.
Json brandingRequests(test::SandboxProcess &sandbox)
{
    Json found = Json::array();
    for (const Json &entry : sandbox.requests())
        if (entry.value("path", std::string()) == brandingPath)
            found.push_back(entry);
    return found;
}

// JSON written with single quotes, which reads better in C++ literals.
QByteArray quoted(const char *text)
{
    // Every single quote is replaced, so the text itself cannot contain an apostrophe: {'data':
    // null} becomes {"data": null}. Arabic passes through intact because no byte of a multi-byte
    // UTF-8 character equals a quote.
    return QByteArray(text).replace('\'', '"');
}

Json parse(const QByteArray &text)
{
    return Json::parse(text.cbegin(), text.cend());
}

} // namespace

// One sandbox process serves all the tests, and init() resets its branding and log before each
// data row. A source loads once, so each test builds its own StateContainer and sets the server's
// reply before doing so.
class TestBrandingSource : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

    // Builds a container aimed at the sandbox unless a base URL is given. An empty base cannot be
    // passed through, because it selects the sandbox. The stored values are what the secure store
    // holds from the start.
    std::unique_ptr<StateContainer> container(const QString &clinicId = QString(), const QUrl &base = {},
                                              const QMap<QString, QString> &stored = {})
    {
        StateContainer::Options options;
        options.api.baseUrl = base.isEmpty() ? m_sandbox.baseUrl() : base;
        options.api.signingKey = m_sandbox.signingKey().toUtf8();
        options.api.tls = test::SandboxProcess::tlsConfiguration();
        options.clinicId = clinicId;
        // The map is captured by value because the parameter may refer to a temporary that is gone
        // by the time the factory runs. The store belongs to the parent passed in.
        options.makeStore = [stored](QObject *parent) {
            auto *store = new MemorySecureStore(parent);
            store->setValues(stored);
            return store;
        };
        return std::make_unique<StateContainer>(std::move(options));
    }

    // Waits for the one load to end.
    static bool settled(BrandingSource *source)
    {
        // A load that has already ended sends no further signal, so waiting for one would run into
        // the timeout.
        if (!source->isLoading())
            return true;
        QSignalSpy spy(source, &BrandingSource::loadingChanged);
        // wait() returns on the first loadingChanged, and the second check makes sure that the
        // signal marked the end of loading.
        return spy.wait(20000) && !source->isLoading();
    }

private slots:
    // If the sandbox does not start, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(m_sandbox.start()); }

    void init()
    {
        // Qt Test calls init() before every data row, not just once per function. Clearing the log
        // comes second, so the counts start from nothing after the reset.
        QVERIFY(m_sandbox.setBranding(Json::object()));
        QVERIFY(m_sandbox.clearRequests());
    }

    void cleanupTestCase() { m_sandbox.setBranding(Json::object()); }

    void loadOutcome_data()
    {
        // Rows come in two shapes: a bare 'data' member, or a 'reply' with a 'status_code' where
        // the row controls the whole body and the HTTP status.
        QTest::addColumn<QByteArray>("admin"); // the sandbox's branding reply
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<Branding>("expected");

        Branding full;
        full.name = QStringLiteral("مجمع الشفاء الطبي | Al Shifa");
        full.slogan = QStringLiteral("نرعاك بأمان");
        full.subSlogan = QStringLiteral("رعاية متكاملة لكل الأسرة");
        full.logoUrl = QStringLiteral("https://cdn.example/shifa/logo.png");
        // An explicit null in the reply is expected to read as no value.
        full.iconUrl = std::nullopt;
        full.splashUrl = QStringLiteral("https://cdn.example/shifa/splash.png");
        full.primaryColor = QColor(0x12, 0x34, 0x56);
        full.accentColor = QColor(0xAB, 0xCD, 0xEF);
        full.phone = QStringLiteral("+967 1 234 567");
        QTest::newRow("clinic branding replaces the defaults")
            << quoted("{'data': {'name': 'مجمع الشفاء الطبي | Al Shifa', 'slogan': 'نرعاك بأمان', "
                 "'sub_slogan': 'رعاية متكاملة لكل الأسرة', 'logo_url': 'https://cdn.example/shifa/logo.png', "
                 "'icon_url': null, 'splash_url': 'https://cdn.example/shifa/splash.png', "
                 "'primary_color': '#123456', 'accent_color': '#abcdef', 'phone': '+967 1 234 567'}}")
            << true << full;

        // A successful reply replaces the whole record. Fields it leaves out take Branding's own
        // initial values, except the sub-slogan, which gets its fallback text.
        Branding onlyName;
        onlyName.name = QStringLiteral("مستوصف الأمل");
        onlyName.subSlogan = Branding::fallbackSubSlogan;
        QTest::newRow("only a name") << quoted("{'data': {'name': 'مستوصف الأمل'}}") << true << onlyName;

        // One bad colour must not reject the rest: the primary colour stays at its initial value
        // while '#112233' is still taken. QColor alone would accept '#0066FF80', reading it as
        // alpha 00 and colour 66FF80, so this row demands a stricter check.
        Branding badColour;
        badColour.name = QStringLiteral("X");
        badColour.subSlogan = Branding::fallbackSubSlogan;
        badColour.accentColor = QColor(0x11, 0x22, 0x33);
        QTest::newRow("one malformed colour")
            << quoted("{'data': {'name': 'X', 'primary_color': '#0066FF80', 'accent_color': '#112233'}}")
            << true << badColour;

        // Nearly all the rows below carry a 'Y' that would show up in the value if the reply were
        // wrongly accepted.
        const Branding defaults = Branding::defaults();
        QTest::newRow("error envelope")
            << quoted("{'reply': {'status': 'error', 'message': 'x', 'data': {'name': 'Y'}}, 'status_code': 200}")
            << false << defaults;
        QTest::newRow("status 500")
            << quoted("{'reply': {'status': 'success', 'data': {'name': 'Y'}}, 'status_code': 500}")
            << false << defaults;
        // The body is a valid success envelope, so only the status can cause the refusal: 200 is
        // accepted, but another 2xx is not.
        QTest::newRow("status 201")
            << quoted("{'reply': {'status': 'success', 'data': {'name': 'Y'}}, 'status_code': 201}")
            << false << defaults;
        QTest::newRow("status 404")
            << quoted("{'reply': {'status': 'success', 'data': {'name': 'Y'}}, 'status_code': 404}")
            << false << defaults;
        // The list holds a usable object, which must not be unwrapped.
        QTest::newRow("data is a list")
            << quoted("{'reply': {'status': 'success', 'data': [{'name': 'Y'}]}, 'status_code': 200}")
            << false << defaults;
        QTest::newRow("data is text") << quoted("{'data': 'Y'}") << false << defaults;
        QTest::newRow("data is null") << quoted("{'data': null}") << false << defaults;
        QTest::newRow("not an envelope")
            << quoted("{'reply': {'name': 'Y'}, 'status_code': 200}") << false << defaults;
    }

    void loadOutcome()
    {
        QFETCH(QByteArray, admin);
        QFETCH(bool, replaced);
        QFETCH(Branding, expected);
        QVERIFY(m_sandbox.setBranding(parse(admin)));

        auto state = container();
        BrandingSource *source = state->branding();
        // The spy is attached before the event loop runs, so it sees the change when the reply is
        // handled.
        QSignalSpy changed(source, &BrandingSource::changed);
        // Until the reply arrives, the built-in record.
        QVERIFY(source->isLoading());
        QVERIFY(source->value() == Branding::defaults());

        QVERIFY(settled(source));
        QVERIFY(source->value() == expected);
        // Replacing the record signals exactly once, and a refused reply does not signal at all.
        QCOMPARE(changed.count(), replaced ? 1 : 0);
        QCOMPARE(source->name(), expected.name);
        QCOMPARE(source->primaryColor(), expected.primaryColor);
        QCOMPARE(source->accentColor(), expected.accentColor);
        QCOMPARE(brandingRequests(m_sandbox).size(), std::size_t(1));
    }

    void clinicQuery_data()
    {
        QTest::addColumn<QString>("clinicId");
        QTest::addColumn<QByteArray>("query"); // as the sandbox logged it

        // Without a clinic the parameter is absent, rather than sent empty.
        QTest::newRow("none configured") << QString() << quoted("{}");
        QTest::newRow("number") << QStringLiteral("12") << quoted("{'clinic_id':'12'}");
        QTest::newRow("arabic text") << QStringLiteral("عيادة النور") << quoted("{'clinic_id':'عيادة النور'}");
        // Sent unescaped, this would arrive as two parameters, clinic_id=a and b=c. A single
        // logged value shows that it was encoded.
        QTest::newRow("reserved characters") << QStringLiteral("a&b=c") << quoted("{'clinic_id':'a&b=c'}");
    }

    void clinicQuery()
    {
        QFETCH(QString, clinicId);
        QFETCH(QByteArray, query);
        auto state = container(clinicId);
        QVERIFY(settled(state->branding()));
        const Json logged = brandingRequests(m_sandbox);
        QCOMPARE(logged.size(), std::size_t(1));
        QCOMPARE(logged[0].at("method").get<std::string>(), std::string("GET"));
        // Both sides go through the same dump(), so spacing in the expected text does not matter.
        QCOMPARE(QByteArray::fromStdString(logged[0].at("query").dump()), QByteArray::fromStdString(parse(query).dump()));
    }

    void bareRequest_data()
    {
        // Names are in lower case because the lookup in the logged headers is an exact match.
        QTest::addColumn<QString>("header");
        QTest::newRow("authorization") << "authorization";
        QTest::newRow("accept") << "accept";
        QTest::newRow("signature") << "x-request-signature";
        QTest::newRow("timestamp") << "x-timestamp";
        QTest::newRow("content type") << "content-type";
    }

    void bareRequest()
    {
        QFETCH(QString, header);
        const std::string name = header.toStdString();
        // A signed-in patient: the API client would send the bearer token.
        auto state = container({}, {}, {{SessionStore::accessTokenKey, QStringLiteral("stored-access-token")}});
        bool loaded = false;
        // The callback writes to a local variable, so the test waits here until it has run.
        state->session().loadAccessToken([&loaded](const QString &) { loaded = true; });
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 10000);
        // A missing authorization header proves something only if the session really holds a
        // token.
        QCOMPARE(state->session().accessToken(), std::optional<QString>(QStringLiteral("stored-access-token")));

        QVERIFY(settled(state->branding()));
        const Json logged = brandingRequests(m_sandbox);
        QCOMPARE(logged.size(), std::size_t(1));
        QVERIFY2(!logged[0].at("headers").contains(name), logged[0].at("headers").dump().c_str());

        // The same address through the API client does carry its headers, so
        // the log would show them.
        if (name == "authorization" || name == "accept") {
            // Drops the branding load's own entry, so the count below covers the API call alone.
            QVERIFY(m_sandbox.clearRequests());
            ApiCall *call = state->api().get(QString::fromLatin1(brandingPath));
            QSignalSpy done(call, &ApiCall::finished);
            QVERIFY(done.wait(20000));
            const Json viaApi = brandingRequests(m_sandbox);
            QCOMPARE(viaApi.size(), std::size_t(1));
            QVERIFY(viaApi[0].at("headers").contains(name));
        }
    }

    void oneLoadPerRun_data()
    {
        QTest::addColumn<QByteArray>("admin");
        QTest::newRow("after a success") << quoted("{'data': {'name': 'مستوصف'}}");
        QTest::newRow("after a failure")
            << quoted("{'reply': {'status': 'success', 'data': {'name': 'Y'}}, 'status_code': 500}");
    }

    void oneLoadPerRun()
    {
        QFETCH(QByteArray, admin);
        QVERIFY(m_sandbox.setBranding(parse(admin)));
        auto state = container();
        BrandingSource *source = state->branding();
        // Reads through the accessor, the value and the Qt property must all reach the same object
        // without starting another load.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(state->branding(), source);
            (void)source->value();
            (void)state->property("branding");
        }
        QVERIFY(settled(source));
        // A copy, so later changes in the source would show up as a difference.
        const Branding first = source->value();
        // Created after the load has settled, so its own signals are not counted.
        QSignalSpy changed(source, &BrandingSource::changed);
        QSignalSpy loading(source, &BrandingSource::loadingChanged);

        // The server's branding changes; reading again does not fetch it.
        QVERIFY(m_sandbox.setBranding(parse(quoted("{'data': {'name': 'آخر'}}"))));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(state->branding(), source);
            QVERIFY(source->value() == first);
            QVERIFY(!source->isLoading());
            // Gives queued work a chance to run, so a deferred reload would be caught. After the
            // failure row this also shows that there is no retry.
            QCoreApplication::processEvents();
        }
        // A round trip to the server lets any request sent meanwhile arrive first.
        QCOMPARE(brandingRequests(m_sandbox).size(), std::size_t(1));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(loading.count(), 0);
    }

    void unreachableServer_data()
    {
        QTest::addColumn<bool>("closedPort");
        QTest::newRow("nothing listens") << true;
        QTest::newRow("no usable base URL") << false;
    }

    void unreachableServer()
    {
        QFETCH(bool, closedPort);
        QUrl base;
        if (closedPort) {
            // Listening without a port number lets the system pick a free one. The probe closes at
            // the end of this block, leaving an address where connections are refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            base = QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(probe.serverPort()));
        } // else: left invalid, as ApiConfig leaves it for a refused setting
        // Filled in by hand because container() would replace the empty base URL with the
        // sandbox's.
        StateContainer::Options options;
        options.api.baseUrl = base;
        options.api.tls = test::SandboxProcess::tlsConfiguration();
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        StateContainer state(std::move(options));
        BrandingSource *source = state.branding();
        QSignalSpy changed(source, &BrandingSource::changed);
        // With a usable address the load is under way at this point. Without one nothing is
        // loading, and settled() returns at once.
        QCOMPARE(source->isLoading(), closedPort);
        QVERIFY(settled(source));
        QVERIFY(source->value() == Branding::defaults());
        QCOMPARE(changed.count(), 0);
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include below is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBrandingSource)
#include "tst_brandingsource.moc"
