#include "app/ErrorHook.h"

#include <QQmlEngine>
#include <QQmlError>

#include <cstdio>

namespace qelora {

namespace {

QtMessageHandler previousHandler = nullptr;

void printLine(const QString &error)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(toolkitErrorLine(error)));
    std::fflush(stderr);
}

void errorHook(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printLine(message);
}

} // namespace

QString toolkitErrorLine(const QString &error)
{
    return QString::fromLatin1(toolkitErrorPrefix) + error;
}

void installErrorHook()
{
    previousHandler = qInstallMessageHandler(errorHook);
}

bool isHandledImageFailure(const QQmlError &warning)
{
    // A network image that cannot be loaded is replaced by its fallback
    // (the logo asset, the avatar's letter); it is not an error of the toolkit.
    const QString text = warning.description();
    return text.startsWith(QLatin1String("QML Image:")) || text.startsWith(QLatin1String("QML QQuickImage:"));
}

void watchQmlEngine(QQmlEngine &engine)
{
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            if (isHandledImageFailure(warning))
                continue;
            // The standard report first, then the application's own line.
            std::fprintf(stderr, "%s\n", qUtf8Printable(warning.toString()));
            printLine(warning.toString());
        }
    });
}

} // namespace qelora
