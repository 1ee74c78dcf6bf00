#include "app/Application.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>
#include <QSslConfiguration>

#include "app/AppRoutes.h"
#include "app/ErrorHook.h"
#include "core/api/ApiClient.h"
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
#include <QQuickStyle>
#include <QTranslator>

#include <cstdio>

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

void configureApplication(QGuiApplication &app)
{
    QGuiApplication::setApplicationName(QStringLiteral("Qelora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Qelora"));
    // Arabic whatever the system's language: right to left everywhere.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Yemen));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    installTranslations(app, QLocale());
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
    options.routes = &applicationRoutes();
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

namespace {

// Images and other files that QML loads (doctors' pictures, the clinic's
// logo) are fetched with the same TLS settings as the API, so a server that
// the API trusts serves its media too.
class MediaNetworkAccessManager : public QNetworkAccessManager
{
public:
    MediaNetworkAccessManager(QSslConfiguration tls, QObject *parent)
        : QNetworkAccessManager(parent), m_tls(std::move(tls))
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        if (request.url().scheme() == QLatin1String("https"))
            request.setSslConfiguration(m_tls);
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QSslConfiguration m_tls;
};

class MediaNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit MediaNetworkFactory(QSslConfiguration tls) : m_tls(std::move(tls)) {}
    QNetworkAccessManager *create(QObject *parent) override { return new MediaNetworkAccessManager(m_tls, parent); }

private:
    QSslConfiguration m_tls;
};

} // namespace

bool loadRootWindow(QQmlApplicationEngine &engine, StateContainer &state)
{
    watchQmlEngine(engine);
    // The engine owns its factory only when told; it lives as long as the engine here.
    auto *factory = new MediaNetworkFactory(state.api().config().tls);
    engine.setNetworkAccessManagerFactory(factory);
    QObject::connect(&engine, &QObject::destroyed, [factory] { delete factory; });
    state.attachTo(engine);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Qelora/app/qml/Main.qml")));
    return !engine.rootObjects().isEmpty();
}

} // namespace qelora
