// The floor of the start-up probe (startup-probe.sh): the toolkit's own cost
// of showing a Qt Quick window with the application's controls style, fonts,
// locale and toolkit translations. Prints, like the application's --probe:
//   first-frame-us N   wall-clock time of the first frame, in microseconds since the epoch
//   peak-rss-kb N      peak resident memory a second after the first frame
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <cstdio>

namespace {

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void installTranslation(QCoreApplication &app, const QString &name)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Yemen));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    installTranslation(app, QStringLiteral("qtbase"));
    installTranslation(app, QStringLiteral("qtdeclarative"));
    QDirIterator fonts(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    QFontDatabase::addApplicationFont(QStringLiteral(":/assets/icons/MaterialIcons-Regular.ttf"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/floor/FloorWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    std::atomic_bool told = false;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&told] {
            if (told.exchange(true))
                return;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first-frame-us %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, [] {
                QTimer::singleShot(1000, qApp, [] {
                    std::printf("peak-rss-kb %ld\n", peakResidentKb());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    return app.exec();
}
