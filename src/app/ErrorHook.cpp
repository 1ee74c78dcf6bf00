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

void watchQmlEngine(QQmlEngine &engine)
{
    QObject::connect(&engine, &QQmlEngine::warnings, &engine, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            printLine(warning.toString());
    });
}

} // namespace qelora
