#pragma once

#include "core/api/ApiFailure.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <variant>

class QNetworkReply;

namespace qelora {

struct FilePart
{
    QString field;
    QString path; // streamed from disk; sent under the last component of the path
};

struct MultipartForm
{
    QList<std::pair<QString, QString>> fields;
    QList<FilePart> files;
};

// No body, a JSON value (sent as application/json), or a multipart form.
using RequestBody = std::variant<std::monostate, json::Json, MultipartForm>;
using QueryItems = QList<std::pair<QString, QString>>;

// One call of the ApiClient, with its renewal and repeat. It emits finished()
// exactly once (never from inside the call that created it) and then deletes
// itself; read the outcome in a slot connected to finished().
class ApiCall : public QObject
{
    Q_OBJECT
public:
    bool isFinished() const { return m_finished; }
    bool succeeded() const { return std::holds_alternative<ApiResponse>(m_result); }
    const ApiResponse &response() const { return std::get<ApiResponse>(m_result); }
    const Failure &failure() const { return std::get<Failure>(m_result); }

    const QByteArray &method() const { return m_method; }
    const QString &path() const { return m_path; }

    // Stops the call; it finishes with a failure of the cancelled kind.
    void cancel();

    // Runs `handler` when the call finishes, unless `context` is gone by then.
    void onFinished(QObject *context, std::function<void(const ApiCall &)> handler);

signals:
    void finished();

private:
    friend class ApiClient;
    explicit ApiCall(QObject *parent) : QObject(parent) {}

    QByteArray m_method;
    QString m_path;
    QueryItems m_query;
    RequestBody m_body;
    bool m_isRepeat = false;
    bool m_finished = false;
    std::optional<Failure> m_firstFailure;
    std::optional<QString> m_sentToken; // the access token of the latest attempt
    QPointer<QNetworkReply> m_reply;
    std::optional<HttpFailureKind> m_abortKind;
    std::variant<std::monostate, ApiResponse, Failure> m_result;
};

} // namespace qelora
