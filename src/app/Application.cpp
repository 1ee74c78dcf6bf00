#include "app/Application.h"

#include "app/ErrorHook.h"
#include "app/Fonts.h"
#include "core/session/GoogleSignIn.h"
#include "core/session/KeychainSecureStore.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"

#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QTranslator>

#include <cstdio>

namespace qelora {

namespace {

void installTranslations(QGuiApplication &app)
{
    // The toolkit's own texts in Arabic; the application's texts are Arabic
    // in the sources, with bundles for "ar" and "en" when present.
    auto *qtbase = new QTranslator(&app);
    if (qtbase->load(QStringLiteral("qtbase_ar"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtbase);
    auto *own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/i18n/qelora_ar.qm")))
        QCoreApplication::installTranslator(own);
}

} // namespace

void configureApplication(QGuiApplication &app)
{
    QGuiApplication::setApplicationName(QStringLiteral("Qelora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Qelora"));
    // Arabic whatever the system's language: right to left everywhere.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Yemen));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    installTranslations(app);
    loadApplicationFonts();
    QFontDatabase::addApplicationFont(QStringLiteral(":/assets/icons/MaterialIcons-Regular.ttf"));
    // The style can be chosen once per process, before any control is loaded.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled);
}

std::unique_ptr<StateContainer> createApplicationState()
{
    StateContainer::Options options;
    options.makeGoogle = [](const ApiConfig &api, QObject *parent) -> GoogleAccountClient * {
        return new GoogleSignIn(GoogleSignInConfig::fromBuildSettings(api.tls), parent);
    };
    options.makeStore = [](QObject *parent) {
        return new KeychainSecureStore(QStringLiteral("org.qelora.patient"), parent);
    };
    return std::make_unique<StateContainer>(std::move(options));
}

void loadStoredAccessToken(SessionStore &session)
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

bool loadRootWindow(QQmlApplicationEngine &engine, StateContainer &state)
{
    watchQmlEngine(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("appState"), &state);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Qelora/app/qml/Main.qml")));
    return !engine.rootObjects().isEmpty();
}

} // namespace qelora
