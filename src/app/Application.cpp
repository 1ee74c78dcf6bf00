#include "app/Application.h"

#include "app/AppRoutes.h"
#include "app/ErrorHook.h"
#include "core/api/ApiClient.h"
#include "core/platform/MediaNetwork.h"
#include "app/Fonts.h"
#include "core/session/GoogleSignIn.h"
#include "core/session/KeychainSecureStore.h"
#include "core/session/AuthService.h"
#include "core/ui/EnterKeyActivation.h"
#include "core/session/SessionStore.h"
#include "core/state/StateContainer.h"

#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace qelora {

QList<QTranslator *> installTranslations(QCoreApplication &app, const QLocale &locale)
{
    QList<QTranslator *> installed;
    // Loads NAME_<language>.qm for the locale from the directory, when it is there.
    const auto install = [&](const QString &name, const QString &directory) {
        auto *translator = new QTranslator(&app);
        if (translator->load(locale, name, QStringLiteral("_"), directory)
            && QCoreApplication::installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    };
    // The toolkit's own texts (text field menus, dialogs, Qt Quick Controls),
    // from the system's Qt translations.
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    install(QStringLiteral("qtbase"), qtTranslations);
    install(QStringLiteral("qtdeclarative"), qtTranslations);
    // The application's texts: Arabic in the sources, with the bundles
    // qelora_ar.qm and qelora_en.qm in the resources.
    install(QStringLiteral("qelora"), QStringLiteral(":/i18n"));
    return installed;
}

namespace {

// The names also decide the folders of the application's own files (the
// pictures' cache), so they are set before the state container is made.
void setApplicationNames()
{
    QGuiApplication::setApplicationName(QStringLiteral("Qelora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Qelora"));
}

} // namespace

void configureApplication(QGuiApplication &app)
{
    setApplicationNames();
    // Arabic whatever the system's language: right to left everywhere.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Yemen));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    installTranslations(app, QLocale());
    loadApplicationFonts();
    // Cairo is also the default for what does not inherit the window's font
    // (a plain Text, a popup's own items): no system fallback face is loaded
    // for them. The desktop's size is kept: the text scale is read from it.
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Cairo"));
    QGuiApplication::setFont(font);
    // The style can be chosen once per process, before any control is loaded.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    Q_UNUSED(styled);
}

std::unique_ptr<StateContainer> createApplicationState(ApiConfig api)
{
    setApplicationNames();
    StateContainer::Options options;
    options.api = std::move(api);
    options.mediaCacheDirectory =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/media");
    options.routes = &applicationRoutes();
    options.makeGoogle = [](const ApiConfig &api, QObject *parent) -> GoogleAccountClient * {
        return new GoogleSignIn(GoogleSignInConfig::fromBuildSettings(api.tls), parent);
    };
    options.makeStore = [](QObject *parent) {
        return new KeychainSecureStore(QStringLiteral("org.qelora.patient"), parent);
    };
    return std::make_unique<StateContainer>(std::move(options));
}

namespace {

void reportUnreadableSession(const QString &error)
{
    std::fprintf(stderr, "Session initialization fallback on Windows: %s\n", qUtf8Printable(error));
    std::fflush(stderr);
}

} // namespace

void readStoredAccessToken(SessionStore &session, std::function<void()> done)
{
    session.loadAccessToken([done = std::move(done)](const QString &error) {
        if (!error.isEmpty())
            reportUnreadableSession(error);
        if (done)
            done();
    });
}

void loadStoredAccessToken(SessionStore &session)
{
    QEventLoop loop;
    bool done = false;
    readStoredAccessToken(session, [&] {
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
}

void finishStartupAfterFirstFrame(QQuickWindow *window, StateContainer &state)
{
    // The frame may be swapped on the render thread: the rest runs on this
    // one, once, however many frames were queued meanwhile.
    auto started = std::make_shared<bool>(false);
    QPointer<StateContainer> guarded(&state);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &state,
        [guarded, started] {
            if (*started || !guarded)
                return;
            *started = true;
            guarded->setInterfaceShown();
            // The session check, which starts by reading the stored token.
            QObject::connect(guarded->auth(), &AuthService::storedSessionUnreadable, guarded,
                             &reportUnreadableSession);
        },
        Qt::QueuedConnection);
}

bool loadRootWindow(QQmlApplicationEngine &engine, StateContainer &state)
{
    watchQmlEngine(engine);
    // The engine owns its factory only when told; it lives as long as the engine here.
    auto *factory = new MediaNetworkFactory(state.api().config().tls, state.mediaCacheDirectory());
    engine.setNetworkAccessManagerFactory(factory);
    QObject::connect(&engine, &QObject::destroyed, [factory] { delete factory; });
    state.attachTo(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Qelora/app/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return false;
    activateButtonsWithEnter(qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    return true;
}

} // namespace qelora
