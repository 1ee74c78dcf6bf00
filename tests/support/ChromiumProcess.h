#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace qelora::test {

// Debian's Chromium, headless, as the doctor's side of a video visit: fake
// camera and microphone (a test pattern and a tone), the media permission
// granted without asking, loopback candidates allowed, a profile of its own
// in a temporary directory. The remote-debugging port keeps a headless
// browser running once its page has loaded (it would otherwise quit).
//
// The browser runs in a process group of its own, which stop() and the
// destructor kill as a whole: its zygotes, renderers and GPU process go with
// it, also when the test fails half-way.
class ChromiumProcess
{
public:
    ChromiumProcess() = default;
    ~ChromiumProcess();
    ChromiumProcess(const ChromiumProcess &) = delete;
    ChromiumProcess &operator=(const ChromiumProcess &) = delete;

    // The browser's path, or empty when it is not installed (scripts/install-deps installs it).
    static QString executable();

    // Starts the browser on `url`; false (with the reason in errorText()) when it cannot start.
    bool start(const QUrl &url);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Kills the browser's whole process group and waits for the browser itself.
    void stop();

    // Why start() failed, or the end of the browser's error output (for a failing test's log).
    QString errorText() const;

private:
    QTemporaryDir m_profile;
    QProcess m_process;
    QByteArray m_stderr; // its last 32 KB
    QString m_failure;
    qint64 m_group = 0;
};

} // namespace qelora::test
