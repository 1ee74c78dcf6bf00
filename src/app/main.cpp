#include "app/Application.h"
#include "app/ErrorHook.h"
#include "app/StartupProbe.h"
#include "features/telemedicine/TelemedicineSession.h"
#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <future>
#include <malloc.h>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

int main(int argc, char *argv[])
{
    // 0. The memory allocator. By default glibc gives each thread that finds
    // the arenas busy an arena of its own, up to eight per core, and Qt's
    // threads (the QML type loader, the network, picture and key ring
    // threads) each keep one, partly used. Two arenas shared by all keep
    // what one thread frees usable by the others and lower the resident
    // memory by about a megabyte; those threads allocate seldom, so they
    // rarely wait for an arena. Set before any thread starts.
    mallopt(M_ARENA_MAX, 2);
    // 1. The toolkit.
    QGuiApplication app(argc, argv);
    // 2. The error hook.
    qelora::installErrorHook();
    // The server's settings, whose TLS roots take a while to read, are made
    // on a worker thread while the toolkit is configured.
    auto api = std::async(std::launch::async, [] { return qelora::ApiConfig::fromBuildSettings(); });
    qelora::configureApplication(app);
    auto state = qelora::createApplicationState(api.get());
    // 3. The root of the user interface, whose first location is the splash
    // screen: only the splash is built before the first frame.
    QQmlApplicationEngine engine;
    if (!qelora::loadRootWindow(engine, *state))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // 4. While the splash shows: the stored access token, the session check
    // and the tabs behind the splash.
    qelora::finishStartupAfterFirstFrame(window, *state);

    // --self-test: build the root, show the first frame, let the stored
    // session be checked, and quit. Used by the tests.
    if (QCoreApplication::arguments().contains(QStringLiteral("--self-test"))) {
        qelora::StateContainer *container = state.get();
        QObject::connect(container, &qelora::StateContainer::interfaceShownChanged, &app, [container] {
            QObject::connect(container->auth(), &qelora::AuthService::sessionChecked, qApp,
                             [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
        });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    }
    // --test-media: video visits capture test patterns instead of the camera
    // and microphone (trying a call with the sandbox's doctor page on a
    // machine without a camera).
    if (QCoreApplication::arguments().contains(QStringLiteral("--test-media")))
        qelora::setMediaEngineFactory(qelora::testMediaEngine);
    // --probe [--probe-idle=SECONDS]: the start-up benchmark's measurements
    // (see StartupProbe.h); never used by a patient's run.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--probe"))) {
        int idleSeconds = 0;
        for (const QString &argument : arguments) {
            if (argument.startsWith(QStringLiteral("--probe-idle=")))
                idleSeconds = argument.section(QLatin1Char('='), 1).toInt();
        }
        qelora::startStartupProbe(window, state->router(), idleSeconds);
    }
    return app.exec();
}
