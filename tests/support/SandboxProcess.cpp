/*
 * Runs the sandbox server as a child of a test and turns HTTPS requests to it into blocking calls.
 * start() launches the binary on a free port and reads that port from its standard output; the
 * URLs, the admin calls and signIn() depend on it, so start() must have succeeded first. Requests
 * are built by request() and sent by exchange(), which spins a local event loop until the reply or
 * a time limit. Error output gathers in m_stderr and is printed when the start fails or the server
 * ends badly.
 */
#include "SandboxProcess.h"

#include "core/session/MemorySecureStore.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

#include "BuildSettings.h"

namespace qelora::test {
namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kAdminTimeoutMs = 20000;

} // namespace

SandboxProcess::SandboxProcess()
    : SandboxProcess(Options{})
{
}

SandboxProcess::SandboxProcess(Options options)
    : m_options(std::move(options))
{
    // Resolved once here, so that the server's --signing-key argument, signingKey() and the
    // signature in signIn() use the same key.
    if (m_options.signingKey.isEmpty())
        m_options.signingKey = QString::fromUtf8(qelora::settings::requestSigningKey);
    QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
        [this] { m_stderr += m_process.readAllStandardError(); });
}

SandboxProcess::~SandboxProcess()
{
    // Closing the admin connections first lets the server stop without waiting
    // for their keep-alive to run out.
    m_network.reset();
    if (m_process.state() != QProcess::NotRunning) {
        // The server has to handle SIGTERM and exit with code 0. Death by a signal, this one or
        // the kill below, counts as CrashExit and fails the check further down.
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            std::fprintf(stderr, "qelora-sandbox did not stop on SIGTERM; killing it\n");
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    m_stderr += m_process.readAllStandardError();
    // m_port is set only once the server was listening, so a failed start, which start() has
    // already reported, does not abort the test here.
    if (m_port != 0 && (m_process.exitStatus() == QProcess::CrashExit || m_process.exitCode() != 0)) {
        std::fprintf(stderr, "qelora-sandbox ended with exit code %d%s\n", m_process.exitCode(),
            m_process.exitStatus() == QProcess::CrashExit ? " (crashed)" : "");
        dumpServerErrors();
        // A server that crashed, or that a sanitizer stopped (a leak is only
        // reported at exit), fails the test that used it.
        qFatal("the sandbox server did not end cleanly");
    }
}

void SandboxProcess::dumpServerErrors()
{
    if (!m_stderr.isEmpty())
        std::fprintf(
            stderr, "--- qelora-sandbox stderr ---\n%s\n-----------------------------\n", m_stderr.constData());
}

bool SandboxProcess::start()
{
    if (!m_dataDir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary data directory: %s\n", qPrintable(m_dataDir.errorString()));
        return false;
    }
    QStringList args{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), m_dataDir.path(),
        QStringLiteral("--signing-key"), m_options.signingKey, QStringLiteral("--access-ttl"),
        QString::number(m_options.accessTtlSeconds)};
    if (m_options.seed)
        args << QStringLiteral("--seed");
    if (m_options.doctorPort >= 0)
        args << QStringLiteral("--doctor-port") << QString::number(m_options.doctorPort);
    args << m_options.extraArgs;

    m_process.setProgram(QStringLiteral(QELORA_SANDBOX_BIN));
    m_process.setArguments(args);
    // A test that dies (a crash, a time-out's kill) takes its server with it
    // instead of leaving it running with the test's open files.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });

    static const QRegularExpression ready(
        QStringLiteral("^listening on https://127\\.0\\.0\\.1:(\\d+)/$"), QRegularExpression::MultilineOption);
    // Printed before the "listening on" line when the doctor's listener is open.
    static const QRegularExpression doctorReady(
        QStringLiteral("^doctor page on http://127\\.0\\.0\\.1:(\\d+)/doctor/$"), QRegularExpression::MultilineOption);
    QEventLoop loop;
    // Output may come in pieces that split a line, so the whole text so far is matched again each
    // time. Having `loop` as context ends these connections when start() returns, before the
    // locals they capture are gone.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, [&] {
        m_stdout += m_process.readAllStandardOutput();
        const QString out = QString::fromUtf8(m_stdout);
        const auto match = ready.match(out);
        if (match.hasMatch()) {
            if (const auto doctor = doctorReady.match(out); doctor.hasMatch())
                m_doctorPort = doctor.captured(1).toInt();
            m_port = match.captured(1).toInt();
            loop.quit();
        }
    });
    // The loop ends on the ready line, an exit, a failed launch or the time limit. Which one it
    // was is worked out afterwards from m_port and the process state.
    QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer::singleShot(kStartTimeoutMs, &loop, &QEventLoop::quit);

    m_process.start();
    loop.exec();

    if (m_port == 0) {
        m_stderr += m_process.readAllStandardError();
        QString reason;
        // Checked first because a program that never launched is also NotRunning, and its exit
        // code would say nothing.
        if (m_process.error() == QProcess::FailedToStart)
            reason = m_process.errorString();
        else if (m_process.state() == QProcess::NotRunning)
            reason = QStringLiteral("it exited with code %1").arg(m_process.exitCode());
        else
            reason = QStringLiteral("no \"listening on\" line within %1 s").arg(kStartTimeoutMs / 1000);
        std::fprintf(stderr, "qelora-sandbox did not start (%s): %s\n", QELORA_SANDBOX_BIN, qPrintable(reason));
        dumpServerErrors();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return false;
    }
    // Created only after a successful start: exchange() takes a null m_network to mean that the
    // server is not there.
    m_network = std::make_unique<QNetworkAccessManager>();
    return true;
}

QUrl SandboxProcess::baseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(m_port));
}

QUrl SandboxProcess::doctorBaseUrl() const
{
    return m_doctorPort ? QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_doctorPort)) : QUrl();
}

QString SandboxProcess::dataDir() const
{
    return m_dataDir.path();
}

// Call it after start(): the base URL is copied with the port known at that moment. The store is
// made by a factory, so each call of it yields a fresh, empty one.
qelora::StateContainer::Options SandboxProcess::containerOptions() const
{
    qelora::StateContainer::Options options;
    options.api.baseUrl = baseUrl();
    options.api.signingKey = signingKey().toUtf8();
    options.api.tls = tlsConfiguration();
    options.makeStore = [](QObject *parent) { return new qelora::MemorySecureStore(parent); };
    return options;
}

QSslConfiguration SandboxProcess::tlsConfiguration()
{
    // Built on the first call and shared from then on, so the CA file is read once. The list
    // replaces the default authorities instead of adding to them.
    static const QSslConfiguration configuration = [] {
        const auto certificates = QSslCertificate::fromPath(QStringLiteral(QELORA_DEV_CA_PEM), QSsl::Pem);
        if (certificates.isEmpty())
            std::fprintf(stderr, "no development CA at %s\n", QELORA_DEV_CA_PEM);
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setCaCertificates(certificates);
        c.setPeerVerifyMode(QSslSocket::VerifyPeer);
        return c;
    }();
    return configuration;
}

// Gives null when the server has not started, the time runs out or the reply is not JSON. An HTTP
// error with a JSON body is still returned, so callers who care must look at `status`; it is
// written only once a reply has finished, and is 0 if no HTTP status came.
nlohmann::ordered_json SandboxProcess::exchange(
    const QNetworkRequest &request, const QByteArray &method, const QByteArray &body, int *status)
{
    const QString what = QString::fromLatin1(method) + QLatin1Char(' ') + request.url().path();
    if (!m_network) {
        std::fprintf(stderr, "%s: the sandbox has not started\n", qPrintable(what));
        return nullptr;
    }
    std::unique_ptr<QNetworkReply> reply(m_network->sendCustomRequest(request, method, body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kAdminTimeoutMs, &loop, &QEventLoop::quit);
    // Waiting for a reply that has already finished would miss its signal and last until the
    // timer. The second check tells a time-out from a finished reply.
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        std::fprintf(stderr, "%s: no reply in time\n", qPrintable(what));
        return nullptr;
    }
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    const QByteArray text = reply->readAll();
    // With exceptions off, bad input gives a discarded value instead of a throw. An empty body, as
    // after a refused connection, ends up here too.
    auto json = nlohmann::ordered_json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (json.is_discarded()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(reply->errorString()));
        return nullptr;
    }
    return json;
}

QNetworkRequest SandboxProcess::request(const QString &path) const
{
    QString relative = path;
    // "/api/token/" and "api/token/" lead to the same URL. Without this, a path starting with "//"
    // would be resolved as a host name.
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    QNetworkRequest request(baseUrl().resolved(QUrl(relative)));
    request.setSslConfiguration(tlsConfiguration());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

nlohmann::ordered_json SandboxProcess::admin(
    const QByteArray &method, const QString &path, const nlohmann::ordered_json &body)
{
    QNetworkRequest request = this->request(path);
    QByteArray data;
    // A null body sends neither data nor a content type, which the GET and DELETE helpers use. An
    // empty JSON object is not null and goes out as "{}".
    if (!body.is_null()) {
        data = QByteArray::fromStdString(body.dump());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    }
    int status = 0;
    auto json = exchange(request, method, data, &status);
    // Anything but 200 is printed yet still returned, so a test can examine the refusal. For null,
    // exchange() has already printed the reason.
    if (status != 200 && !json.is_null())
        std::fprintf(stderr, "admin %s %s: %d %s\n", method.constData(), qPrintable(path), status, json.dump().c_str());
    return json;
}

nlohmann::ordered_json SandboxProcess::signIn(const QString &phone, const QString &password)
{
    const QByteArray body = QByteArray::fromStdString(
        nlohmann::ordered_json{{"username", phone.toStdString()}, {"password", password.toStdString()}}.dump());
    const QByteArray timestamp = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    QNetworkRequest request = this->request(QStringLiteral("api/token/"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Timestamp", timestamp);
    // HMAC-SHA256 in hex over the timestamp, a dot and the body, such as `5000.{"username":...}`.
    // The timestamp and body must be the very bytes that are sent, so both are built once and
    // reused; dumping the JSON again with other spacing would break the signature.
    request.setRawHeader("X-Request-Signature",
        QMessageAuthenticationCode::hash(
            timestamp + '.' + body, m_options.signingKey.toUtf8(), QCryptographicHash::Sha256)
            .toHex());
    auto reply = exchange(request, "POST", body);
    // The order matters: contains() goes before [], which would insert a missing key into this
    // non-const object.
    if (!reply.is_object() || !reply.contains("status") || reply["status"] != "success" || !reply.contains("data")) {
        std::fprintf(stderr, "sign-in of %s failed: %s\n", qPrintable(phone), reply.dump().c_str());
        return nullptr;
    }
    return reply["data"];
}

// Goes by the "status" field of the reply, not the HTTP status. The null of a failed call is no
// object, so the setters below return false for it.
static bool isSuccess(const nlohmann::ordered_json &reply)
{
    return reply.is_object() && reply.contains("status") && reply["status"] == "success";
}

bool SandboxProcess::setFault(const nlohmann::ordered_json &fault)
{
    return isSuccess(admin("POST", QStringLiteral("__admin/fault"), fault));
}

bool SandboxProcess::clearFault()
{
    return isSuccess(admin("DELETE", QStringLiteral("__admin/fault")));
}

nlohmann::ordered_json SandboxProcess::requests()
{
    // Handed on as received, because isSuccess() would turn down a list.
    return admin("GET", QStringLiteral("__admin/requests"));
}

bool SandboxProcess::clearRequests()
{
    return isSuccess(admin("DELETE", QStringLiteral("__admin/requests")));
}

bool SandboxProcess::setBranding(const nlohmann::ordered_json &body)
{
    return isSuccess(admin("POST", QStringLiteral("__admin/branding"), body));
}

bool SandboxProcess::setOAuth(const nlohmann::ordered_json &overrides)
{
    return isSuccess(admin("POST", QStringLiteral("__admin/oauth"), overrides));
}

} // namespace qelora::test
