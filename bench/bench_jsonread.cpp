// Cost of the lenient readers on top of parsing: a catalogue reply of 2,000
// listings (about 1 MB) parsed alone, and parsed then read into records.

#include "core/api/JsonRead.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

using qelora::json::Json;
using qelora::json::ObjectReader;

namespace {

// The two benchmarks work on one generated reply, built on first use and kept for the life of the
// process. One times parsing its text, the other parses the same text and then walks the document
// into records: the envelope's list runs readListing on its entries, and that runs readTier on
// each listing's price tiers. The generator starts from a fixed seed, so separate runs parse
// identical bytes and their figures can be compared.
constexpr int kListings = 2000;

struct BenchTier
{
  qint64 id = 0;
  qint64 minQuantity = 1;
  std::optional<qint64> maxQuantity;
  double unitPrice = 0;
  bool active = true;
};

// readListing assigns every field, so the initial values here do not outlast a read; a changed
// default has to be changed in the reader call too.
struct BenchListing
{
  QString id;
  QString title;
  QString slug;
  std::optional<QString> sku;
  std::optional<QString> thumbnail;
  QString description;
  double basePrice = 0;
  QString currencyDisplay;
  qint64 minimumOrderQty = 1;
  qint64 leadTimeDays = 2;
  qint64 availableStock = 0;
  bool inStock = true;
  bool requiresPrescription = false;
  bool featured = false;
  bool volumeDiscount = false;
  QString storeName;
  double storeRating = 5.0;
  qint64 dispatchHours = 24;
  bool escrow = true;
  QList<BenchTier> tiers;
};

BenchTier readTier(const ObjectReader &r)
{
  BenchTier t;
  t.id = r.integer("id");
  t.minQuantity = r.integer("min_quantity", 1);
  t.maxQuantity = r.optInteger("max_quantity");
  t.unitPrice = r.decimal("unit_price");
  t.active = r.trueUnlessFalse("is_active");
  return t;
}

BenchListing readListing(const ObjectReader &r)
{
  BenchListing l;
  l.id = r.text("id");
  l.title = r.text("title");
  l.slug = r.text("slug");
  l.sku = r.optText("sku_code");
  l.thumbnail = r.optText("thumbnail_url");
  l.description = r.text("description");
  l.basePrice = r.decimal("base_price");
  l.currencyDisplay = r.text("currency_display", QStringLiteral("ريال يمني"));
  l.minimumOrderQty = r.integer("minimum_order_qty", 1);
  l.leadTimeDays = r.integer("lead_time_days", 2);
  l.availableStock = r.integer("available_stock");
  l.inStock = r.trueUnlessFalse("in_stock");
  l.requiresPrescription = r.trueOnlyWhenTrue("requires_prescription");
  l.featured = r.trueOnlyWhenTrue("is_featured");
  l.volumeDiscount = r.trueOnlyWhenTrue("volume_discount_available");
  // The generated store has no offers_escrow key, just as the listings have no is_featured and the
  // tiers no id or is_active, so the run also covers reads of absent keys.
  const ObjectReader store = r.objectOrEmpty("store");
  l.storeName = store.text("store_name", QStringLiteral("متجر معتمد"));
  l.storeRating = store.decimal("rating", 5.0);
  l.dispatchHours = store.integer("average_dispatch_hours", 24);
  l.escrow = store.trueUnlessFalse("offers_escrow");
  l.tiers = r.list("price_tiers", readTier);
  return l;
}

// The reply the way the server writes it: compact, Arabic unescaped, numbers
// sometimes as numbers and sometimes as text.
std::string buildReply()
{
  static const std::array<const char *, 6> titles = {
      "بانادول أقراص ٥٠٠ ملغ",       "جهاز قياس ضغط الدم الرقمي", "مشد ظهر طبي قابل للتعديل",
      "أموكسيسيلين كبسولات ٢٥٠ ملغ", "شرائط فحص السكر (٥٠ شريط)", "كرسي متحرك قابل للطي"};
  static const std::array<const char *, 4> stores = {"صيدلية النور", "مستودع الشفاء الطبي", "متجر الحكمة",
                                                     "الأمل للمستلزمات الطبية"};
  std::uint32_t seed = 12345;
  auto next = [&seed]() {
    // Unsigned arithmetic wraps modulo 2^32, which is well defined. The low bits of such a
    // generator repeat quickly, so bits 16 to 30 are used, giving 0 to 32767. An added or removed
    // call shifts the values drawn after it.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };

  Json data = Json::array();
  for (int i = 0; i < kListings; ++i) {
    Json l = Json::object();
    l["id"] = "lst-" + std::to_string(100000 + i);
    l["title"] = titles[next() % titles.size()];
    l["slug"] = "listing-" + std::to_string(i);
    if (i % 4 == 0) // mostly left out, as the server does for listings without one
      l["sku_code"] = "SKU" + std::to_string(next());
    l["thumbnail_url"] = "/media/l/" + std::to_string(i) + ".jpg";
    l["description"] = "عبوة أصلية";
    // Even listings carry the price as text such as "1200.75", odd ones as a number such as
    // 1200.5, so both forms of decimal are read equally often.
    if (i % 2 == 0)
      l["base_price"] = std::to_string(next() % 5000) + ".75";
    else
      l["base_price"] = double(next() % 5000) + 0.5;
    l["currency_display"] = "ريال يمني";
    l["minimum_order_qty"] = (i % 3 == 0) ? Json(std::to_string(1 + next() % 20)) : Json(1 + next() % 20);
    l["lead_time_days"] = std::to_string(next() % 7);
    l["available_stock"] = next() % 900;
    l["in_stock"] = (i % 5 != 0);
    l["requires_prescription"] = (i % 4 == 0);
    l["volume_discount_available"] = (i % 2 == 1);
    l["store"] = {{"store_name", stores[i % stores.size()]},
                  {"rating", "4.5"},
                  {"average_dispatch_hours", 24}};
    Json tiers = Json::array();
    // Odd listings get two tiers, "1" to "10" at 1000.0 and "11" upwards at 950.0; even ones get a
    // single tier from "1". The last tier's max_quantity is null.
    const int tierCount = 1 + i % 2;
    for (int t = 0; t < tierCount; ++t) {
      tiers.push_back({{"min_quantity", std::to_string(1 + t * 10)},
                       {"max_quantity", t + 1 < tierCount ? Json(std::to_string(10 + t * 10)) : Json()},
                       {"unit_price", 1000.0 - t * 50.0}});
    }
    l["price_tiers"] = std::move(tiers);
    data.push_back(std::move(l));
  }
  const Json envelope = {{"status", "success"}, {"message", ""}, {"data", std::move(data)}};
  return envelope.dump();
}

// The function-local static keeps the text across the repeated calls the benchmark library makes
// while choosing an iteration count. Both benchmarks call this before their loop, which keeps the
// building out of the timing.
const std::string &reply()
{
  static const std::string text = buildReply();
  return text;
}

void BM_ParseOnly(benchmark::State &state)
{
  const std::string &text = reply();
  for (auto _ : state) {
    // The document is declared inside the loop, so freeing it is timed as well, here and in
    // BM_ParseAndRead.
    Json doc = Json::parse(text);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
  state.SetLabel(std::to_string(text.size()) + " bytes");
}

void BM_ParseAndRead(benchmark::State &state)
{
  const std::string &text = reply();
  for (auto _ : state) {
    const Json doc = Json::parse(text);
    const ObjectReader envelope(doc);
    QList<BenchListing> listings = envelope.list("data", readListing);
    // A read that stopped early would look fast, so a failed or short result is reported as an
    // error.
    if (!envelope.ok() || listings.size() != kListings)
      state.SkipWithError("the reply did not read");
    benchmark::DoNotOptimize(listings);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
  // Counts listings, 2,000 per iteration, so the report also gives listings per second.
  state.SetItemsProcessed(int64_t(state.iterations()) * kListings);
}

} // namespace

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndRead)->Unit(benchmark::kMillisecond);
