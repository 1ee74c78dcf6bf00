#include "app/StartupProbe.h"

#include "core/navigation/AppRouter.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace qelora {

namespace {

constexpr int tabCount = 5;
// Time for a tab's page to be built and its first loads to answer or fail.
constexpr int tabSettleMs = 800;
// Time for the last page's work to end before the quiet period starts.
constexpr int quietSettleMs = 2000;

void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Shows tab `index`, then the next after a pause; after the last, reports
// the memory and goes on to the quiet period (or quits).
void visitTabs(QPointer<AppRouter> router, int index, int idleSeconds)
{
    if (!router)
        return;
    if (index > 0)
        printLine("tab-rss-kb " + QByteArray::number(index - 1) + ' ' + QByteArray::number(qlonglong(residentKb())));
    if (index < tabCount) {
        router->goToTab(index);
        QTimer::singleShot(tabSettleMs, router, [router, index, idleSeconds] {
            visitTabs(router, index + 1, idleSeconds);
        });
        return;
    }
    printLine("peak-rss-kb " + QByteArray::number(qlonglong(peakResidentKb())));
    if (idleSeconds <= 0) {
        QCoreApplication::quit();
        return;
    }
    router->goToTab(0);
    QTimer::singleShot(quietSettleMs, router, [idleSeconds] {
        const long before = processorTicks();
        QTimer::singleShot(idleSeconds * 1000, qApp, [before, idleSeconds] {
            const long ticks = processorTicks() - before;
            printLine("idle-ticks " + QByteArray::number(qlonglong(ticks)) + " over "
                      + QByteArray::number(idleSeconds) + " s (" + QByteArray::number(qlonglong(sysconf(_SC_CLK_TCK)))
                      + " ticks a second)");
            QCoreApplication::quit();
        });
    });
}

} // namespace

namespace {

// A memory figure of /proc/self/status, in KiB ("VmHWM:", "VmRSS:").
long statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

long peakResidentKb()
{
    return statusKb("VmHWM:");
}

long residentKb()
{
    return statusKb("VmRSS:");
}

long processorTicks()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command name, which is in parentheses: utime and
    // stime are the 12th and 13th of them.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong();
}

void startStartupProbe(QQuickWindow *window, AppRouter *router, int idleSeconds)
{
    // The frame may be swapped on the render thread: only the first is told.
    auto *told = new std::atomic_bool(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [told] {
            if (told->exchange(true))
                return;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            printLine("first-frame-us "
                      + QByteArray::number(qlonglong(std::chrono::duration_cast<std::chrono::microseconds>(now).count())));
            printLine("first-frame-rss-kb " + QByteArray::number(qlonglong(residentKb())));
        },
        Qt::DirectConnection);
    QObject::connect(window, &QObject::destroyed, [told] { delete told; });

    // The tabs are visited once the splash has handed over to the shell.
    QPointer<AppRouter> guarded(router);
    auto *handOver = new QMetaObject::Connection;
    *handOver = QObject::connect(router, &AppRouter::baseChanged, router, [guarded, handOver, idleSeconds] {
        if (!guarded || !guarded->shellShown())
            return;
        QObject::disconnect(*handOver);
        delete handOver;
        printLine("handover-rss-kb " + QByteArray::number(qlonglong(residentKb())));
        QTimer::singleShot(tabSettleMs, guarded, [guarded, idleSeconds] { visitTabs(guarded, 0, idleSeconds); });
    });
    QTimer::singleShot(60000 + idleSeconds * 1000, qApp, [] { QCoreApplication::exit(2); });
}

} // namespace qelora
