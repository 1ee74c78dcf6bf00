// Every location of the route table opened in the application's root window
// over the sandbox, signed out and signed in, at the phone and the wide size:
// each screen is built, and nothing (QML, bindings, layouts, images) warns.
#include "QuickHarness.h"
#include "SandboxProcess.h"

#include "app/AppRoutes.h"
#include "app/ErrorHook.h"
#include "core/navigation/AppRouter.h"
#include "core/session/AuthService.h"
#include "core/session/SessionStore.h"

#include <QQmlApplicationEngine>
#include <QQmlError>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Walks the route table twice, once as a visitor and once with tokens from a real sandbox sign-in,
// and opens each location at two window sizes. Warnings come in by two ways, the message handler
// and the engine's warnings signal, and both end in one shared list, which must still be empty
// after each screen has settled. The list is emptied once per row, when the harness has been
// built, and is not emptied between locations. The previous message handler is put back at the
// end.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// Keeps everything above info level, so critical messages count as well as warnings, and passes
// each message on so that the test log still shows it.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
    previousHandler(type, context, message);
}

} // namespace

class TestRoutes : public QObject
{
    Q_OBJECT

    test::SandboxProcess m_sandbox;

private slots:
    void initTestCase()
    {
        QVERIFY(m_sandbox.start());
        // The returned handler is kept both for recordWarnings() to forward to and for
        // cleanupTestCase() to restore.
        previousHandler = qInstallMessageHandler(recordWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void everyScreenBuildsWithoutWarnings_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("signed out") << false;
        QTest::newRow("signed in") << true;
    }
    void everyScreenBuildsWithoutWarnings()
    {
        QFETCH(bool, signedIn);
        QMap<QString, QString> stored;
        if (signedIn) {
            // The tokens come from the sandbox itself, so requests made by the signed-in screens
            // carry a session that the server has issued.
            const auto session = m_sandbox.signIn(QStringLiteral("774234456"), QStringLiteral("774234456"));
            QVERIFY(session.is_object());
            stored = {{SessionStore::accessTokenKey, QString::fromStdString(session.at("access").get<std::string>())},
                      {SessionStore::refreshTokenKey, QString::fromStdString(session.at("refresh").get<std::string>())}};
        }
        test::QuickHarness h(m_sandbox.baseUrl(), stored, m_sandbox.signingKey().toUtf8(),
                             test::SandboxProcess::tlsConfiguration());
        // Messages from the sign-in and from building the harness do not count; those from load()
        // onwards do.
        warnings.clear();
        QVERIFY(h.load());
        // The root window's QML warnings reach the engine's signal rather
        // than the message handler; failed network images have their fallback.
        connect(&h.engine(), &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors) {
                if (!isHandledImageFailure(error))
                    warnings.append(error.toString());
            }
        });
        // The stored session is restored asynchronously. Both rows then wait for loading to end,
        // and the comparison below also catches a visitor who turns out signed in.
        if (signedIn)
            QTRY_VERIFY_WITH_TIMEOUT(h.state().auth()->isAuthenticated(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!h.state().auth()->isLoading(), 10000);
        QCOMPARE(h.state().auth()->isAuthenticated(), signedIn);

        const QStringList patterns = routePatterns();
        // Guards the loop: an empty table would otherwise pass without opening anything. This
        // pattern also has a parameter, which sampleLocation() must turn into a location that the
        // router finds.
        QVERIFY(patterns.contains(QStringLiteral("/doctor/:id")));
        for (const QString &pattern : patterns) {
            const QString location = sampleLocation(pattern);
            const Route route = h.router()->routeOf(location);
            QVERIFY2(route.found(), qPrintable(location));
            // One width on each side of 800, where the shell changes between its bottom bar and
            // its side panel.
            for (const QSize &size : {QSize(420, 800), QSize(1280, 800)}) {
                h.resize(size.width(), size.height());
                // Going home first gives each opening the same starting point. Without it the
                // second size would push a location that is already on top.
                h.router()->go(QStringLiteral("/home"));
                if (route.isTab())
                    h.router()->go(location);
                else
                    h.router()->push(location);
                // The screen may still be null or the previous one while the new one loads, so the
                // check is repeated until its route matches.
                QTRY_VERIFY2_WITH_TIMEOUT(h.screen() && h.screen()->property("route").value<Route>() == route,
                                          qPrintable(location), 5000);
                // Time for the screen's loads and their views.
                QTest::qWait(700);
                // A warning that arrives after the wait is still in the list at the next check,
                // and is then reported under the next location.
                QVERIFY2(warnings.isEmpty(), qPrintable(location + u'\n' + warnings.join(u'\n')));
            }
        }
    }
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
