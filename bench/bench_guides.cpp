// Searching a guide of 10,240 medications (the sandbox's own) as the patient
// types, one keystroke at a time: the guide's filter (joined lower-cased keys
// built once per load, narrowing on a query that extends the last) against a
// plain scan that lower-cases every entry's texts and compares them on each
// keystroke, in the same run. Each figure is the time per keystroke
// ("per_keystroke"); divide the plain scan's by the filter's for the ratio.
#include "areas/guides/GuideCatalogs.h"
#include "features/guides/GuideItem.h"
#include "features/guides/GuideSearch.h"

#include <benchmark/benchmark.h>

using namespace qelora;

namespace {

const QList<GuideItem> &medications()
{
    static const QList<GuideItem> items = [] {
        const json::Json list = sandbox::guides::medications();
        return readGuideItems(list, guideMedication);
    }();
    return items;
}

const GuideCatalogPtr &catalog()
{
    static const GuideCatalogPtr built = std::make_shared<const GuideCatalog>(medications());
    return built;
}

// The queries of typing `word` letter by letter, then clearing the field.
QStringList typing(const QString &word)
{
    QStringList queries;
    for (qsizetype length = 1; length <= word.size(); ++length)
        queries.append(word.left(length));
    queries.append(QString());
    return queries;
}

// The queries of deleting `word` letter by letter from its whole text: no
// query extends the one before it.
QStringList deleting(const QString &word)
{
    QStringList queries;
    for (qsizetype length = word.size(); length >= 0; --length)
        queries.append(word.left(length));
    return queries;
}

// The plain scan of one query over every entry's raw texts.
size_t plainScan(const QList<GuideItem> &items, const QString &query)
{
    size_t kept = 0;
    for (const GuideItem &item : items) {
        if (query.isEmpty() || item.name.toLower().contains(query) || (item.nameAr && item.nameAr->contains(query))
            || (item.subtitle && item.subtitle->toLower().contains(query)))
            ++kept;
    }
    return kept;
}

void perKeystroke(benchmark::State &state, qsizetype keystrokes)
{
    state.counters["per_keystroke"] = benchmark::Counter(double(state.iterations()) * double(keystrokes),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void filterRun(benchmark::State &state, const QStringList &queries)
{
    GuideFilter filter;
    filter.setCatalog(catalog());
    size_t kept = 0;
    for (auto _ : state) {
        for (const QString &query : queries) {
            filter.setQuery(query);
            kept += filter.rows().size();
        }
        benchmark::DoNotOptimize(kept);
    }
    perKeystroke(state, queries.size());
}

void plainRun(benchmark::State &state, const QStringList &queries)
{
    const QList<GuideItem> &items = medications();
    size_t kept = 0;
    for (auto _ : state) {
        for (const QString &query : queries)
            kept += plainScan(items, query);
        benchmark::DoNotOptimize(kept);
    }
    perKeystroke(state, queries.size());
}

const QString arabicWord = QStringLiteral("باراسيتامول");
const QString latinWord = QStringLiteral("paracetamol");

void BM_GuideFilter_TypingArabic(benchmark::State &state) { filterRun(state, typing(arabicWord)); }
void BM_PlainScan_TypingArabic(benchmark::State &state) { plainRun(state, typing(arabicWord)); }
void BM_GuideFilter_TypingLatin(benchmark::State &state) { filterRun(state, typing(latinWord)); }
void BM_PlainScan_TypingLatin(benchmark::State &state) { plainRun(state, typing(latinWord)); }
void BM_GuideFilter_DeletingLatin(benchmark::State &state) { filterRun(state, deleting(latinWord)); }
void BM_PlainScan_DeletingLatin(benchmark::State &state) { plainRun(state, deleting(latinWord)); }

// Building the keys once per load.
void BM_GuideCatalog_Build(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GuideCatalog(medications()).size());
}

} // namespace

BENCHMARK(BM_GuideFilter_TypingArabic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainScan_TypingArabic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuideFilter_TypingLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainScan_TypingLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuideFilter_DeletingLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainScan_DeletingLatin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuideCatalog_Build)->Unit(benchmark::kMillisecond);
