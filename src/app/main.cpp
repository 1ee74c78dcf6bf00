#include "app/Application.h"
#include "app/ErrorHook.h"
#include "app/StartupProbe.h"
#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

int main(int argc, char *argv[])
{
    // 1. The toolkit.
    QGuiApplication app(argc, argv);
    // 2. The error hook.
    qelora::installErrorHook();
    // 3. The stored access token.
    auto state = qelora::createApplicationState();
    qelora::loadStoredAccessToken(state->session());
    // 4. The root of the user interface, whose first location is the splash screen.
    qelora::configureApplication(app);
    QQmlApplicationEngine engine;
    if (!qelora::loadRootWindow(engine, *state))
        return 1;

    // --self-test: build the root, let the stored session be checked, and
    // quit. Used by the tests and the start-up probes.
    if (QCoreApplication::arguments().contains(QStringLiteral("--self-test"))) {
        QObject::connect(state->auth(), &qelora::AuthService::sessionChecked, &app,
                         [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    }
    // --probe [--probe-idle=SECONDS]: the start-up benchmark's measurements
    // (see StartupProbe.h); never used by a patient's run.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--probe"))) {
        int idleSeconds = 0;
        for (const QString &argument : arguments) {
            if (argument.startsWith(QStringLiteral("--probe-idle=")))
                idleSeconds = argument.section(QLatin1Char('='), 1).toInt();
        }
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        qelora::startStartupProbe(window, state->router(), idleSeconds);
    }
    return app.exec();
}
