// Preparing a signed POST (encoding, headers, signature) and the signature
// alone, against the floors of the bare HMAC over the same bytes and of
// encoding plus the bare HMAC.
#include "core/api/ApiClient.h"
#include "core/api/RequestSigner.h"

#include <benchmark/benchmark.h>

#include <QMessageAuthenticationCode>

using qelora::json::Json;

namespace {

// A typical booking-sized body of about 1 KB with Arabic text.
Json typicalBody()
{
    Json body = {{"doctor_id", 17},
                 {"appointment_date", "2026-12-20"},
                 {"appointment_time", "10:30"},
                 {"patient_name", "أحمد عبدالله العبسي"},
                 {"patient_phone", "774234456"},
                 {"chief_complaint", "ألم في الصدر عند المجهود منذ أسبوعين مع ضيق في التنفس أحياناً"},
                 {"notes", std::string(300, 'x')},
                 {"fee", 5000.0},
                 {"is_first_visit", true}};
    Json items = Json::array();
    for (int i = 0; i < 6; ++i)
        items.push_back({{"code", "LAB-" + std::to_string(i)}, {"name", "تحليل دم شامل"}, {"qty", i + 1}});
    body["items"] = items;
    return body;
}

const QByteArray key = QByteArrayLiteral("qelora-sandbox-key-21");
constexpr qint64 timestamp = 1765800000123;

const std::optional<QString> token = QStringLiteral("a3f1c9e2b7d4a3f1c9e2b7d4a3f1c9e2b7d4a3f1c9e2b7d4a3f1c9e2b7d4a3f1");

// The bytes signed for the typical body: "<timestamp>.<body>".
QByteArray signedMessage()
{
    return QByteArray::number(timestamp) + '.' + QByteArray::fromStdString(typicalBody().dump());
}

// The whole step of a signed POST, as the client does it with its signer:
// encoding the body, the headers, the timestamp and the signature.
void BM_PrepareSignedPost(benchmark::State &state)
{
    const qelora::RequestBody body = typicalBody();
    const QNetworkRequest base(QUrl(QStringLiteral("https://127.0.0.1:8443/api/appointments/")));
    const qelora::RequestSigner signer(key);
    for (auto _ : state) {
        auto prepared = qelora::prepareRequest("POST", base, body, token, signer, timestamp);
        benchmark::DoNotOptimize(prepared);
    }
    state.SetBytesProcessed(state.iterations() * qint64(typicalBody().dump().size()));
}
BENCHMARK(BM_PrepareSignedPost);

// The signature alone over the encoded body, timestamp digits included.
void BM_SignRequest(benchmark::State &state)
{
    const QByteArray bytes = QByteArray::fromStdString(typicalBody().dump());
    const qelora::RequestSigner signer(key);
    for (auto _ : state) {
        auto signature = signer.sign(timestamp, bytes);
        benchmark::DoNotOptimize(signature);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SignRequest);

// Floor: the bare HMAC-SHA256 of the same bytes, already assembled.
void BM_RawHmacFloor(benchmark::State &state)
{
    const QByteArray message = signedMessage();
    for (auto _ : state) {
        auto mac = QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
        benchmark::DoNotOptimize(mac);
    }
    state.SetBytesProcessed(state.iterations() * message.size());
}
BENCHMARK(BM_RawHmacFloor);

// Floor of the whole step: encoding the body, and the bare HMAC of the
// signed bytes (work that a signed POST cannot skip).
void BM_EncodeAndRawHmacFloor(benchmark::State &state)
{
    const Json body = typicalBody();
    const QByteArray prefix = QByteArray::number(timestamp) + '.';
    for (auto _ : state) {
        const std::string encoded = body.dump();
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
        mac.addData(prefix);
        mac.addData(encoded.data(), qsizetype(encoded.size()));
        auto digest = mac.result();
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * qint64(typicalBody().dump().size()));
}
BENCHMARK(BM_EncodeAndRawHmacFloor);

} // namespace
