#include "app/ErrorHook.h"
#include "core/session/AuthService.h"
#include "core/session/KeychainSecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

namespace {

// Reads the stored access token before the first screen, so that the first
// requests already carry it. A store that cannot be read leaves the
// application signed out, with one console line saying why.
void loadStoredAccessToken(qelora::SessionStore &session)
{
    QEventLoop loop;
    QString failure;
    bool done = false;
    session.loadAccessToken([&](const QString &error) {
        failure = error;
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "Session initialization fallback on Windows: %s\n", qUtf8Printable(failure));
        std::fflush(stderr);
    }
}

void installTranslations(QGuiApplication &app)
{
    // The toolkit's own texts in Arabic; the application's texts are Arabic
    // in the sources, with an English bundle for an English build.
    auto *qtbase = new QTranslator(&app);
    if (qtbase->load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtbase);
    auto *own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/i18n/qelora_ar.qm")))
        QCoreApplication::installTranslator(own);
}

} // namespace

int main(int argc, char *argv[])
{
    // 1. The toolkit.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Qelora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Qelora"));

    // 2. The error hook.
    qelora::installErrorHook();

    // 3. The stored access token.
    qelora::StateContainer::Options options;
    options.makeStore = [](QObject *parent) { return new qelora::KeychainSecureStore(QStringLiteral("org.qelora.patient"), parent); };
    qelora::StateContainer state(std::move(options));
    loadStoredAccessToken(state.session());

    // 4. The root of the user interface: Arabic, right to left.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Yemen));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    installTranslations(app);

    QQmlApplicationEngine engine;
    qelora::watchQmlEngine(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("appState"), &state);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Qelora/app/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    // --self-test: load every screen of the root, let the stored session be
    // checked, and quit. Used by the tests and the start-up probes.
    if (QCoreApplication::arguments().contains(QStringLiteral("--self-test"))) {
        QObject::connect(state.auth(), &qelora::AuthService::sessionChecked, &app,
                         [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    }
    return app.exec();
}
