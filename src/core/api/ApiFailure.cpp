/*
 * Reads server envelopes and turns failures into text. A reply's JSON is checked for a "success"
 * status, and its "message" feeds an ApiFailure or the text of an HTTP failure. The sentence for
 * the patient is picked by the kind of failure first, then by the server's own words, then by a
 * general sentence. The failure's own text prefers the server's message, then the stored
 * description, and falls back on that sentence.
 */
#include "core/api/ApiFailure.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace qelora {

namespace {
const json::Json &nullJson()
{
    static const json::Json value;
    return value;
}

std::optional<QString> keyText(const json::Json &object, std::string_view key)
{
    if (!object.is_object())
        return std::nullopt;
    // A key holding null ends as nullopt too, because null has no text form, so callers fall back
    // as if it were missing. A number is accepted: a message of 404 reads as "404".
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    return json::textForm(*it);
}

// The network layer's description of a failure without the addresses it
// names: Qt writes the request's URL into its texts ("Error transferring
// https://host/path?query - server replied: ..."), and a host name or a query
// value must not decide which sentence the patient reads.
QString withoutAddresses(const QString &text)
{
    static const QRegularExpression address(QStringLiteral(R"([a-z][a-z0-9+.\-]*://\S*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(address);
}
} // namespace

const json::Json *successEnvelopeData(const json::Json &envelope)
{
    if (!envelope.is_object())
        return nullptr;
    const auto status = envelope.find("status");
    // The type test must come before get_ref, which throws when the value is not a string.
    if (status == envelope.end() || !status->is_string() || status->get_ref<const std::string &>() != "success")
        return nullptr;
    const auto data = envelope.find("data");
    // The result points into the envelope, which must outlive it. Without "data" it points to the
    // shared null value, since nullptr already means "not a success".
    return data == envelope.end() ? &nullJson() : &*data;
}

bool ApiResponse::isSuccessEnvelope() const
{
    return successEnvelopeData(json) != nullptr;
}

const json::Json &ApiResponse::data() const
{
    // The status is not looked at here, so the data of a refused reply can be read as well.
    if (!json.is_object())
        return nullJson();
    const auto it = json.find("data");
    return it == json.end() ? nullJson() : *it;
}

std::optional<QString> ApiResponse::message() const
{
    return keyText(json, "message");
}

ApiFailure ApiFailure::fromEnvelope(const ApiResponse &response, const QString &defaultText)
{
    return fromEnvelope(response.json, defaultText);
}

ApiFailure ApiFailure::fromEnvelope(const json::Json &envelope, const QString &defaultText)
{
    return ApiFailure{keyText(envelope, "message").value_or(defaultText)};
}

QString failure_texts::translated(const QString &text)
{
    // The context must stay identical to the one in the QT_TRANSLATE_NOOP marks, or no translation
    // is found.
    return QCoreApplication::translate("qelora::failure_texts", text.toUtf8().constData());
}

QString describeFailure(const Failure &failure)
{
    using namespace failure_texts;
    if (const auto *http = std::get_if<HttpFailure>(&failure)) {
        const QString own = withoutAddresses(http->message).toLower();
        // The kind is tested before the reply, so a connection failure gives this sentence even if
        // a response is attached.
        if (http->kind == HttpFailureKind::Connection || own.contains(QLatin1String("xmlhttprequest"))
            || own.contains(QLatin1String("cors")))
            return translated(cannotReachServer);
        if (http->kind == HttpFailureKind::ConnectTimeout || http->kind == HttpFailureKind::ReceiveTimeout)
            return translated(timedOut);
        if (http->response && http->response->json.is_object()) {
            if (const auto message = keyText(http->response->json, "message"))
                return *message;
            if (const auto detail = keyText(http->response->json, "detail"))
                return *detail;
        }
        return translated(serverError);
    }
    if (std::holds_alternative<SocketFailure>(failure))
        return translated(noInternet);
    const QString text = std::visit(
        [](const auto &f) -> QString {
            // Http failures have returned above, but std::visit needs a result for every
            // alternative.
            if constexpr (std::is_same_v<std::decay_t<decltype(f)>, HttpFailure>)
                return {};
            else
                return f.message;
        },
        failure);
    return QString(text).remove(QStringLiteral("Exception: ")).trimmed();
}

QString failureTextForm(const Failure &failure)
{
    // A refusal that came with the server's own words is told in them.
    if (const auto *http = std::get_if<HttpFailure>(&failure);
        http && http->response && http->response->json.is_object()) {
        if (const auto message = keyText(http->response->json, "message"))
            return *message;
    }
    // Every alternative of Failure must keep a QString message for this visitor to compile.
    const QString text = std::visit([](const auto &f) { return f.message; }, failure);
    return text.isEmpty() ? describeFailure(failure) : text;
}

} // namespace qelora
