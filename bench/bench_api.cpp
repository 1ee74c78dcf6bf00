// Preparing a signed POST (encoding, headers, signature) against the floor of
// the bare HMAC over the same bytes.
#include "core/api/ApiClient.h"
#include "core/api/RequestSigner.h"

#include <benchmark/benchmark.h>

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

void BM_PrepareSignedPost(benchmark::State &state)
{
    const qelora::RequestBody body = typicalBody();
    const QNetworkRequest base(QUrl(QStringLiteral("https://127.0.0.1:8443/api/appointments/")));
    const std::optional<QString> token = QStringLiteral("a3f1c9e2b7d4a3f1c9e2b7d4a3f1c9e2b7d4a3f1c9e2b7d4a3f1c9e2b7d4a3f1");
    for (auto _ : state) {
        auto prepared = qelora::prepareRequest("POST", base, body, token, key, timestamp);
        benchmark::DoNotOptimize(prepared);
    }
    state.SetBytesProcessed(state.iterations() * qint64(typicalBody().dump().size()));
}
BENCHMARK(BM_PrepareSignedPost);

void BM_RawHmacFloor(benchmark::State &state)
{
    const QByteArray bytes = QByteArray::fromStdString(typicalBody().dump());
    for (auto _ : state) {
        auto signature = qelora::requestSignature(key, timestamp, bytes);
        benchmark::DoNotOptimize(signature);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_RawHmacFloor);

} // namespace
