/*
 * Turns Qt's asynchronous network calls into blocking ones, so a test can send a request and check
 * the answer on the next line. request() resolves a path against the sandbox's base URL, post()
 * and patchForm() add a timestamp and a signature, and both send() overloads end in wait(), which
 * runs a local event loop and copies the result into a plain Reply. The free functions at the end
 * read the request log or page through the doctor directory on top of get(). A Client keeps only a
 * reference to its SandboxProcess, so the process must outlive it.
 */
#include "SandboxClient.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QMessageAuthenticationCode>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace qelora::test {

Client::Client(SandboxProcess &sandbox)
    : m_sandbox(sandbox)
{
}

QByteArray Client::signature(qint64 timestamp, const QByteArray &body) const
{
    // The key signs the decimal timestamp, a dot and the body, so timestamp 1700 with body {}
    // signs the text "1700.{}". The digest is returned as lower-case hex.
    const QByteArray message = QByteArray::number(timestamp) + '.' + body;
    return QMessageAuthenticationCode::hash(message, m_sandbox.signingKey().toUtf8(), QCryptographicHash::Sha256)
        .toHex();
}

QNetworkRequest Client::request(const QString &path, const QByteArray &token) const
{
    QNetworkRequest request(m_sandbox.baseUrl().resolved(QUrl(path)));
    request.setSslConfiguration(SandboxProcess::tlsConfiguration());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept", "application/json");
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    return request;
}

Reply Client::send(const QNetworkRequest &request, const QByteArray &method, const QByteArray &body, int timeoutMs)
{
    QNetworkRequest r = request;
    r.setTransferTimeout(timeoutMs);
    return wait(m_network.sendCustomRequest(r, method, body));
}

Reply Client::send(const QNetworkRequest &request, const QByteArray &method, QHttpMultiPart *form)
{
    QNetworkReply *reply = m_network.sendCustomRequest(request, method, form);
    // The form must live until the upload has finished. As a child of the reply it is deleted
    // along with it, so callers must not delete it themselves.
    form->setParent(reply);
    return wait(reply);
}

Reply Client::get(const QString &path, const QByteArray &token)
{
    return send(request(path, token), "GET");
}

Reply Client::post(const QString &path, const QByteArray &body, const QByteArray &token, qint64 timestamp)
{
    QNetworkRequest r = request(path, token);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    r.setRawHeader("X-Timestamp", QByteArray::number(timestamp));
    r.setRawHeader("X-Request-Signature", signature(timestamp, body));
    return send(r, "POST", body);
}

Reply Client::post(const QString &path, const Json &body, const QByteArray &token)
{
    return post(path, QByteArray::fromStdString(body.dump()), token);
}

std::pair<QByteArray, QByteArray> Client::login(const QString &phone, const QString &password)
{
    Reply reply = post(QStringLiteral("api/token/"),
        Json{{"username", phone.toStdString()}, {"password", password.toStdString()}});
    // A 200 without "data" counts as refused too; callers test for an empty access token.
    if (reply.status != 200 || !reply.json.contains("data"))
        return {};
    Json &data = reply.json["data"];
    return {QByteArray::fromStdString(data.value("access", std::string())),
        QByteArray::fromStdString(data.value("refresh", std::string()))};
}

bool Client::registerPatient(const QString &phone, const QString &password, const QString &firstName)
{
    const Json body = {{"role", "PATIENT"}, {"first_name", firstName.toStdString()}, {"last_name", "القدسي"},
        {"phone", phone.toStdString()}, {"phone_code", "+967"}, {"password", password.toStdString()},
        {"gender", "F"}};
    return post(QStringLiteral("api/auth/register/"), body).status == 201;
}

Reply Client::patchForm(const QString &path, QHttpMultiPart *form, const QByteArray &token)
{
    // Read once, because the header and the signature must carry the same timestamp.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest r = request(path, token);
    r.setRawHeader("X-Is-Multipart", "true");
    r.setRawHeader("X-Timestamp", QByteArray::number(now));
    r.setRawHeader("X-Request-Signature", signature(now, QByteArray()));
    return send(r, "PATCH", form);
}

Reply Client::refresh(const QByteArray &refreshToken)
{
    QNetworkRequest r = request(QStringLiteral("api/token/refresh/"));
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return send(r, "POST", QByteArray::fromStdString(Json{{"refresh", refreshToken.toStdString()}}.dump()));
}

Reply Client::wait(QNetworkReply *reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Longer than the default transfer timeout of 20 seconds, so this is the backstop, notably for
    // forms, which are sent without a transfer timeout here.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would sit out the
    // whole 30 seconds.
    if (!reply->isFinished())
        loop.exec();
    Reply out;
    if (!reply->isFinished()) {
        reply->abort();
        out.error = QNetworkReply::TimeoutError;
    } else {
        out.error = reply->error();
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (reply->isOpen())
        out.body = reply->readAll();
    // The last argument turns exceptions off: a body that is not JSON gives a discarded value,
    // which becomes null below.
    out.json = Json::parse(out.body.constData(), out.body.constData() + out.body.size(), nullptr, false);
    if (out.json.is_discarded())
        out.json = nullptr;
    reply->deleteLater();
    return out;
}

Json lastLogged(SandboxProcess &sandbox, const std::string &path)
{
    Json log = sandbox.requests();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if ((*it)["path"] == path)
            return *it;
    return nullptr;
}

bool hasArabic(const QString &text)
{
    // One character of the basic Arabic block is enough; the text may otherwise be mixed.
    return std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

QString doctorsPath(const QString &q, const QString &specialty)
{
    QStringList query;
    // Null and empty differ here: an empty `q` still sends "q=". A search for "a b" gives
    // "?q=a%20b".
    if (!q.isNull())
        query << QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(q));
    if (!specialty.isNull())
        query << QStringLiteral("specialty=") + QString::fromLatin1(QUrl::toPercentEncoding(specialty));
    return QStringLiteral("api/public/doctors/") + (query.isEmpty() ? QString() : QLatin1Char('?') + query.join('&'));
}

Json allDoctors(Client &client, const QString &path)
{
    Json doctors = Json::array();
    QString next = path;
    while (!next.isEmpty()) {
        Reply reply = client.get(next);
        // One failed page discards those already collected, so a partial list is never taken for
        // the whole directory.
        if (reply.status != 200)
            return nullptr;
        Json &data = reply.json["data"];
        for (auto &doctor : data["results"])
            doctors.push_back(doctor);
        // A "next" that is not a string ends the loop. Absolute links work as well as relative
        // ones, since request() resolves both.
        next = data["next"].is_string() ? QString::fromStdString(data["next"].get<std::string>()) : QString();
    }
    return doctors;
}

Json doctorNamed(Client &client, const QString &fullName)
{
    // The search only narrows the list; the exact comparison below picks the doctor, from the
    // first page of results.
    Reply reply = client.get(doctorsPath(fullName));
    for (auto &doctor : reply.json["data"]["results"])
        if (doctor["full_name"] == fullName.toStdString())
            return doctor;
    return nullptr;
}

qint64 doctorIdNamed(Client &client, const QString &fullName)
{
    const Json doctor = doctorNamed(client, fullName);
    return doctor.is_object() ? doctor["id"].get<qint64>() : 0;
}

} // namespace qelora::test
