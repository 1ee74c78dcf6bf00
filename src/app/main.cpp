#include "app/Application.h"
#include "app/ErrorHook.h"
#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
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
    return app.exec();
}
