#pragma once

#include <QByteArray>
#include <QDate>
#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <nlohmann/json.hpp>

#include "core/state/StateContainer.h"

class QNetworkAccessManager;
class QNetworkRequest;

namespace qelora::test {

// The sandbox platform server as a child process of a test: its own data
// directory, a free port, and a synchronous client for its admin channel.
class SandboxProcess
{
public:
    struct Options
    {
        int accessTtlSeconds = 300;
        bool seed = true;
        QString signingKey; // empty: the build setting requestSigningKey
        // The doctor's plain-HTTP listener (--doctor-port): -1 none, 0 a free port.
        int doctorPort = -1;
        QStringList extraArgs;
    };

    SandboxProcess();
    explicit SandboxProcess(Options options);
    ~SandboxProcess();
    SandboxProcess(const SandboxProcess &) = delete;
    SandboxProcess &operator=(const SandboxProcess &) = delete;

    // Starts the server and waits (at most 20 s) until it listens. On failure
    // the server's error output is written to the test's error output.
    bool start();

    QUrl baseUrl() const; // https://127.0.0.1:N/
    // http://127.0.0.1:N/ of the doctor's listener; empty without one.
    QUrl doctorBaseUrl() const;
    QString dataDir() const;
    QString signingKey() const { return m_options.signingKey; }

    // TLS settings that trust only the development CA.
    static QSslConfiguration tlsConfiguration();
    // The options of a state container that talks to this sandbox, with an
    // empty memory store.
    qelora::StateContainer::Options containerOptions() const;

    // Admin channel (synchronous). The parsed reply, or null when the request
    // failed or the reply was not JSON.
    nlohmann::ordered_json admin(
        const QByteArray &method, const QString &path, const nlohmann::ordered_json &body = nullptr);
    bool setFault(const nlohmann::ordered_json &fault);
    bool clearFault();
    nlohmann::ordered_json requests(); // the request log, a JSON list
    bool clearRequests();
    bool setBranding(const nlohmann::ordered_json &body);
    // The Google provider's test overrides (POST /__admin/oauth); {} restores it.
    bool setOAuth(const nlohmann::ordered_json &overrides);

    // Signs a patient in through POST api/token/ (signed with signingKey()) and
    // returns the reply's "data": {"access", "refresh", "user_profile"}; null
    // when the sign-in fails.
    nlohmann::ordered_json signIn(const QString &phone, const QString &password);

private:
    void dumpServerErrors();
    // Sends one request and waits for its end; the reply is parsed as JSON.
    QNetworkRequest request(const QString &path) const;
    nlohmann::ordered_json exchange(
        const QNetworkRequest &request, const QByteArray &method, const QByteArray &body, int *status = nullptr);

    Options m_options;
    QTemporaryDir m_dataDir;
    QProcess m_process;
    QByteArray m_stdout;
    QByteArray m_stderr;
    int m_port = 0;
    int m_doctorPort = 0;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

// The first day from today + `offset` on which the seeded sandbox's first
// doctor works (every evening but Friday's).
inline QDate workingDay(int offset)
{
    QDate day = QDate::currentDate().addDays(offset);
    while (day.dayOfWeek() == Qt::Friday)
        day = day.addDays(1);
    return day;
}

} // namespace qelora::test
