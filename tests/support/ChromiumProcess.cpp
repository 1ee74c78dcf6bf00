#include "ChromiumProcess.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qelora::test {
namespace {

constexpr qsizetype kKeptErrorBytes = 32 * 1024;

} // namespace

ChromiumProcess::~ChromiumProcess()
{
    stop();
}

QString ChromiumProcess::executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

bool ChromiumProcess::start(const QUrl &url)
{
    stop();
    m_failure.clear();
    m_stderr.clear();
    const QString program = executable();
    if (program.isEmpty()) {
        m_failure = QStringLiteral("chromium is not installed (scripts/install-deps installs it)");
        return false;
    }
    if (!m_profile.isValid()) {
        m_failure = QStringLiteral("no temporary profile directory: ") + m_profile.errorString();
        return false;
    }
    m_process.setProgram(program);
    m_process.setArguments({QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
        QStringLiteral("--use-fake-device-for-media-stream"), QStringLiteral("--use-fake-ui-for-media-stream"),
        QStringLiteral("--allow-loopback-in-peer-connection"),
        QStringLiteral("--user-data-dir=") + m_profile.path(), QStringLiteral("--remote-debugging-port=0"),
        // Nothing of its own to fetch or set up: the page is all it does.
        QStringLiteral("--no-first-run"), QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"), QStringLiteral("--password-store=basic"),
        url.toString(QUrl::FullyEncoded)});
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // A group of its own, for stop(); and the browser dies with the test.
    m_process.setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process, [this] {
        m_stderr += m_process.readAllStandardError();
        if (m_stderr.size() > kKeptErrorBytes)
            m_stderr.remove(0, m_stderr.size() - kKeptErrorBytes);
    });
    // The browser's helpers outlive their parent for a moment when the group is
    // killed; as orphans they come to this process (not to an init that may
    // not reap them), and stop() collects them.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    m_process.start();
    if (!m_process.waitForStarted(30000)) {
        m_failure = QStringLiteral("chromium did not start: ") + m_process.errorString();
        return false;
    }
    m_group = m_process.processId();
    return true;
}

void ChromiumProcess::stop()
{
    const pid_t group = pid_t(m_group);
    m_group = 0;
    if (group > 0) {
        // The group outlives its leader while a child runs: kill it even when
        // the browser itself has ended.
        ::kill(-group, SIGKILL);
    }
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(15000);
    if (group > 0 && m_process.state() == QProcess::NotRunning) {
        // The browser itself was QProcess's to collect; the rest of the group
        // (orphans given to this process) are collected here.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            const pid_t collected = ::waitpid(-group, nullptr, WNOHANG);
            if (collected < 0 && errno != EINTR)
                break; // none left
            if (collected == 0)
                QThread::msleep(10);
        }
    }
    if (m_process.isOpen())
        m_stderr += m_process.readAllStandardError();
}

QString ChromiumProcess::errorText() const
{
    if (!m_failure.isEmpty())
        return m_failure;
    return QString::fromUtf8(m_stderr);
}

} // namespace qelora::test
