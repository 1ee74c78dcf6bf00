// The screenshot tour: starts the application as usual, visits every route of
// the table at each window size, and writes one PNG per screen and size.
//   qelora-tour OUTDIR [WIDTHxHEIGHT ...]
#include "app/AppRoutes.h"
#include "core/navigation/AppRouter.h"
#include "app/Application.h"
#include "app/ErrorHook.h"
#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"
#include "features/appointments/PatientAppointments.h"


#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

namespace {

struct Step
{
    QString name;               // file name without the size
    std::function<void()> show; // brings the screen up
    int settleMs;               // time for loads and animations
    bool capture = true;        // false: a step that only changes state
};

QString fileNameOf(const QString &pattern)
{
    QString name = pattern;
    name.remove(QRegularExpression(QStringLiteral("/:[A-Za-z]+")));
    name.remove(0, 1);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    qelora::installErrorHook();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: qelora-tour OUTDIR [WIDTHxHEIGHT ...]\n");
        return 2;
    }
    const QString outDir = args.at(1);
    QDir().mkpath(outDir);
    QList<QSize> sizes;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const QStringList wh = args.at(i).split(QLatin1Char('x'));
        if (wh.size() == 2)
            sizes.append(QSize(wh.at(0).toInt(), wh.at(1).toInt()));
    }
    if (sizes.isEmpty())
        sizes = {QSize(420, 800), QSize(1280, 800)};

    auto state = qelora::createApplicationState();
    qelora::loadStoredAccessToken(state->session());
    qelora::configureApplication(app);
    QQmlApplicationEngine engine;
    if (!qelora::loadRootWindow(engine, *state))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    qelora::AppRouter *router = state->router();

    QList<Step> steps;
    steps.append({QStringLiteral("splash"), [router] { router->go(QStringLiteral("/splash")); }, 2200});
    for (const QString &pattern : qelora::routePatterns()) {
        if (pattern == QLatin1String("/splash"))
            continue;
        const QString location = qelora::sampleLocation(pattern);
        const bool tab = qelora::tabPaths.contains(pattern);
        steps.append({fileNameOf(pattern),
                      [router, location, tab] {
                          router->go(QStringLiteral("/home"));
                          if (!tab)
                              router->push(location);
                          else
                              router->go(location);
                      },
                      1200});
    }
    steps.append({QStringLiteral("not-found"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/no-such-page"));
                  },
                  900});

    // The same places signed in as the demo patient of the sandbox, with
    // the appointments the sandbox holds for it.
    qelora::StateContainer *container = state.get();
    steps.append({QStringLiteral("sign-in"),
                  [container] {
                      container->router()->go(QStringLiteral("/home"));
                      container->auth()->login(QStringLiteral("774234456"), QStringLiteral("774234456"));
                      container->shared<qelora::PatientAppointments>()->appointments()->watch();
                  },
                  2500, false});
    for (const QString &tab : {QStringLiteral("/home"), QStringLiteral("/my-appointments"), QStringLiteral("/profile")}) {
        steps.append({fileNameOf(tab) + QStringLiteral("-signed-in"), [router, tab] { router->go(tab); }, 1500});
    }
    steps.append({QStringLiteral("appointment-confirmation-signed-in"),
                  [container] {
                      const auto &appointments =
                          container->shared<qelora::PatientAppointments>()->appointments()->value().items;
                      container->router()->go(QStringLiteral("/home"));
                      container->router()->push(
                          QStringLiteral("/appointment-confirmation"),
                          appointments.isEmpty() ? QVariant() : QVariant::fromValue(appointments.constFirst()));
                  },
                  1200});
    steps.append({QStringLiteral("sign-out"),
                  [container] {
                      container->shared<qelora::PatientAppointments>()->appointments()->unwatch();
                      container->auth()->logout();
                      container->router()->go(QStringLiteral("/home"));
                  },
                  1200, false});

    // Runs every step at every size, one after the other on the event loop.
    auto index = std::make_shared<qsizetype>(0);
    auto next = std::make_shared<std::function<void()>>();
    *next = [=, &app] {
        const qsizetype total = steps.size() * sizes.size();
        if (*index >= total) {
            app.quit();
            return;
        }
        const QSize size = sizes.at(*index / steps.size());
        const Step step = steps.at(*index % steps.size());
        ++*index;
        window->resize(size);
        step.show();
        QTimer::singleShot(step.settleMs, window, [=] {
            if (!step.capture) {
                (*next)();
                return;
            }
            const QString file = QStringLiteral("%1/%2-%3x%4.png")
                                     .arg(outDir, step.name)
                                     .arg(size.width())
                                     .arg(size.height());
            window->grabWindow().save(file);
            (*next)();
        });
    };
    // Let the first frame and the start-up loads settle.
    QTimer::singleShot(800, window, [next] { (*next)(); });
    return app.exec();
}
