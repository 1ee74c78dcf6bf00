#pragma once

// What the sandbox tests share: plain HTTPS requests to one started sandbox,
// signed the way the platform expects, and lookups in its request log and
// doctor directory.
#include "SandboxProcess.h"

#include <QByteArray>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

class QHttpMultiPart;

// Lets QCOMPARE print JSON values when they differ.
namespace nlohmann {
inline char *toString(const ordered_json &value)
{
    return qstrdup(value.dump().c_str());
}
} // namespace nlohmann

namespace qelora::test {

using Json = nlohmann::ordered_json;

// The demo patient of a seeded sandbox; its password is the same number.
inline const QString demoPhone = QStringLiteral("774234456");

struct Reply
{
    int status = 0; // 0: no HTTP reply at all
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;
    QByteArray body;
    Json json; // null unless the body is JSON

    QString message() const
    {
        return json.is_object() && json.contains("message") && json["message"].is_string()
            ? QString::fromStdString(json["message"].get<std::string>())
            : QString();
    }
};

// Plain HTTPS requests to one sandbox, signed the way the platform expects.
class Client
{
public:
    explicit Client(SandboxProcess &sandbox);

    QByteArray signature(qint64 timestamp, const QByteArray &body) const;
    QNetworkRequest request(const QString &path, const QByteArray &token = {}) const;

    Reply send(
        const QNetworkRequest &request, const QByteArray &method, const QByteArray &body = {}, int timeoutMs = 20000);
    Reply send(const QNetworkRequest &request, const QByteArray &method, QHttpMultiPart *form);

    Reply get(const QString &path, const QByteArray &token = {});

    // A JSON POST signed over the exact bytes sent, at `timestamp`.
    Reply post(const QString &path, const QByteArray &body, const QByteArray &token = {},
        qint64 timestamp = QDateTime::currentMSecsSinceEpoch());
    Reply post(const QString &path, const Json &body, const QByteArray &token = {});

    // Signs in and returns {access, refresh}; both empty when refused.
    std::pair<QByteArray, QByteArray> login(const QString &phone, const QString &password);

    // Opens a patient account; true when the server accepted it.
    bool registerPatient(
        const QString &phone, const QString &password, const QString &firstName = QStringLiteral("مريم"));

    // A multipart PATCH signed as the client signs it: over an empty body.
    Reply patchForm(const QString &path, QHttpMultiPart *form, const QByteArray &token);

    // The renewal as the client sends it: neither signed nor with a bearer token.
    Reply refresh(const QByteArray &refreshToken);

private:
    static Reply wait(QNetworkReply *reply);

    SandboxProcess &m_sandbox;
    QNetworkAccessManager m_network;
};

// The last entry of the request log whose path is `path`; null when none.
Json lastLogged(SandboxProcess &sandbox, const std::string &path);

bool hasArabic(const QString &text);

// The doctor directory.

inline const QString noSuchDoctor = QStringLiteral("الطبيب غير موجود");

// The directory's path with a search: a null `q` or `specialty` sends no key.
QString doctorsPath(const QString &q, const QString &specialty = {});
// Every doctor of the directory, following the "next" links; null when a page fails.
Json allDoctors(Client &client, const QString &path = QStringLiteral("api/public/doctors/"));
// The directory entry of the doctor with this Latin name; null when not found.
Json doctorNamed(Client &client, const QString &fullName);
// Its id; 0 when not found.
qint64 doctorIdNamed(Client &client, const QString &fullName);

} // namespace qelora::test
