#pragma once

#include "core/api/JsonRead.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace qelora {

// A reply of the platform server: its status and its body, decoded when the
// content type is JSON and the text parses.
struct ApiResponse
{
    int status = 0;
    QByteArray body;
    json::Json json; // null unless the body was decoded as JSON
    bool isJson = false;

    // The envelope says "success" exactly.
    bool isSuccessEnvelope() const;
    // The envelope's "data" (null when absent or not an envelope).
    const json::Json &data() const;
    // The envelope's "message" as text, when present and not null.
    std::optional<QString> message() const;
};

// The "data" of an envelope whose "status" is "success" (a null value when
// it has none); nullptr for any other reply.
const json::Json *successEnvelopeData(const json::Json &envelope);

// How a request of the HTTP client failed.
enum class HttpFailureKind {
    Connection,     // could not connect: refused, unknown host, TLS failure
    ConnectTimeout, // no connection within the connect time limit
    ReceiveTimeout, // the server went silent for longer than the receive time limit
    Cancelled,      // the caller cancelled the request
    BadResponse,    // the server answered with a status outside 200..299
    Unknown,        // anything else (connection dropped mid-reply, ...)
};

// A failure raised by the HTTP client; carries the reply when there was one.
struct HttpFailure
{
    HttpFailureKind kind = HttpFailureKind::Unknown;
    QString message; // the client's own description, for diagnostics only
    std::optional<ApiResponse> response;
};

// The server answered, but the envelope did not say "success".
struct ApiFailure
{
    QString message;

    // The envelope's "message", or the caller's default text when it has none.
    static ApiFailure fromEnvelope(const ApiResponse &response, const QString &defaultText);
    static ApiFailure fromEnvelope(const json::Json &envelope, const QString &defaultText);
};

// A network socket failure that did not come through the HTTP client.
struct SocketFailure
{
    QString message;
};

// Any other error met while handling a reply (a malformed record, an unreadable file).
struct OtherFailure
{
    QString message;
};

using Failure = std::variant<HttpFailure, ApiFailure, SocketFailure, OtherFailure>;

// The Arabic sentence shown to the patient for any failure.
QString describeFailure(const Failure &failure);

// The failure's own text: the message of an ApiFailure, or the description
// that the network layer gave of a transport failure (describeFailure's
// sentence when it gave none).
QString failureTextForm(const Failure &failure);

// The Arabic source texts, marked for translation; describeFailure gives them
// through translated(), at the time of the failure (these are initialised
// before any translator is installed).
namespace failure_texts {
inline const QString noInternet = QStringLiteral(QT_TRANSLATE_NOOP("qelora::failure_texts", "لا يوجد اتصال بالإنترنت."));
inline const QString cannotReachServer = QStringLiteral(QT_TRANSLATE_NOOP(
    "qelora::failure_texts", "تعذر الاتصال بخادم قيلورا. يرجى التحقق من اتصال الإنترنت أو إعدادات الخادم."));
inline const QString timedOut =
    QStringLiteral(QT_TRANSLATE_NOOP("qelora::failure_texts", "انتهت مهلة انتظار الخادم. يرجى المحاولة مرة أخرى."));
inline const QString serverError =
    QStringLiteral(QT_TRANSLATE_NOOP("qelora::failure_texts", "حدث خطأ في معالجة طلبك لدى الخادم."));

// One of the texts above in the installed language; the text itself when no
// installed bundle translates it.
QString translated(const QString &text);
} // namespace failure_texts

} // namespace qelora
