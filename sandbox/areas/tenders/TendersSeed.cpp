// Open requests of other buyers (hospitals, pharmacies and patients' families)
// for rare oncology and paediatric medicines, insulin pens and a wheelchair,
// with none to three quotes each from the marketplace's stores, in Yemeni
// rials; and one request already awarded, which the list leaves out.
#include "TendersArea.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/Dates.h"
#include "core/Db.h"
#include "core/Seeding.h"

namespace qelora::sandbox::tenders {
namespace {

// One offer on a request. The store is named by slug because its row id is only known once seed()
// looks it up.
struct QuoteSeed {
  const char *store;  // the store's slug
  double unitPrice;
  int leadDays;
  // Counted from the request's day, not from today: 10 days on a request made 2 days ago leaves 8
  // days from today.
  int validDays;  // after the request was made
  const char *notes;
  bool accepted;
};

// One request with its quotes inline. Ages are relative to today, so the seeded dates stay current
// whenever the seed runs.
struct RequestSeed {
  int daysAgo;
  const char *buyer;
  const char *title;
  const char *category;
  int quantity;
  double targetPrice;  // 0: none
  const char *city;
  const char *specifications;
  const char *status;
  // Always three slots; only the first quoteCount are read, and the empty ones hold null pointers
  // that must not be turned into strings.
  std::array<QuoteSeed, 3> quotes;
  int quoteCount;
};

// quoteCount has to match the filled slots by hand: too low drops quotes, too high reaches an
// empty slot.
const std::array<RequestSeed, 6> kRequests = {{
    {1, "مستشفى الأمل لعلاج الأورام", "إيماتينيب 400 ملغ (Imatinib) أقراص", "أدوية الأورام", 120, 9500, "صنعاء",
     "أقراص 400 ملغ، عبوة 30 قرصاً، من شركة نوفارتس أو بديل معتمد من الهيئة العليا للأدوية، صلاحية لا تقل عن 18 شهراً.",
     "open",
     {{{"aden-pharma-depot", 9200, 10, 20, "متوفر من وكيل معتمد، التسليم على دفعتين خلال عشرة أيام.", false},
       {"al-shifa-pharmacy", 9800, 5, 14, "الكمية كاملة متوفرة بالمستودع مع شهادة منشأ.", false},
       {"hadramout-medical", 10500, 14, 21, "", false}}},
     3},
    {2, "أم محمد (تعز)", "شراب فينوباربيتال للأطفال 15 ملغ/5 مل", "أدوية الأطفال", 10, 0, "تعز",
     "شراب لعلاج التشنجات عند الأطفال، عبوة 100 مل.", "open",
     {{{"al-amal-pharmacy", 4200, 3, 10, "متوفر بفرعنا في إب ويمكن الشحن إلى تعز.", false}, {}, {}}},
     1},
    {3, "مركز السكري التخصصي", "أقلام إنسولين غلارجين (لانتوس سولوستار)", "مستلزمات السكري", 200, 6000, "عدن",
     "أقلام 100 وحدة/مل سعة 3 مل، مع إبر مناسبة، نقل مبرد إلزامي.", "open",
     {{{"aden-pharma-depot", 6300, 4, 15, "نقل مبرد بصناديق معزولة وسجل حرارة.", false},
       {"al-shifa-pharmacy", 6800, 7, 12, "", false}, {}}},
     2},
    {4, "جمعية رعاية المعاقين", "كرسي متحرك يدوي قابل للطي للبالغين", "أدوات التنقل", 15, 0, "الحديدة",
     "عرض المقعد 46 سم، عجلات خلفية قابلة للفك، حمولة حتى 120 كغ.", "open", {{{}, {}, {}}}, 0},
    {6, "صيدلية النور", "ميثوتريكسات حقن 50 ملغ/2 مل", "أدوية الأورام", 40, 0, "إب", "", "open",
     {{{"hadramout-medical", 3500, 9, 20, "يشترط الدفع المسبق لنصف القيمة.", false}, {}, {}}},
     1},
    {20, "مستشفى الثورة العام", "محاليل وريدية رينجر لاكتات 500 مل", "المستهلكات الطبية", 3000, 450, "صنعاء", "",
     "awarded",
     {{{"hadramout-medical", 430, 5, 25, "", true}, {"aden-pharma-depot", 470, 3, 25, "", false}, {}}},
     2},
}};

// Negative values give past days, positive ones future days.
std::string dayText(int daysFromToday) {
  return formatDate(localToday() + std::chrono::days(daysFromToday));
}

}  // namespace

// Inserts each request, completes it with two updates, then adds its quotes, which need the
// request's id.
void seed(Seeding &seeding) {
  // Rows are added only when the table was empty, so existing requests are not mixed with or
  // doubled by the samples.
  if (!seeding.wasEmpty("rfq_requests"))
    return;
  Db &db = seeding.db;
  for (const RequestSeed &r : kRequests) {
    const std::string created = dayText(-r.daysAgo) + "T10:30:00";
    // buyer_id is left null, as these buyers have no account here, and the currency takes the
    // column default. The expiry falls 30 days after creation: a request made 6 days ago expires
    // 24 days from today.
    const std::int64_t id = db.execute(
        "INSERT INTO rfq_requests (buyer_display_name, title, category_name, required_quantity, "
        "destination_city, specifications_description, status, expiry_date, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {std::string(r.buyer), std::string(r.title), std::string(r.category), std::int64_t(r.quantity),
         std::string(r.city), std::string(r.specifications), std::string(r.status), dayText(30 - r.daysAgo),
         created});
    // A target of 0 means none was given, so the column stays null instead of showing a price of
    // zero.
    if (r.targetPrice > 0)
      db.execute("UPDATE rfq_requests SET target_unit_price = ? WHERE id = ?", {r.targetPrice, id});
    char number[32];
    // The year is the first four characters of the creation time, and the id is padded to four
    // digits: id 7 ends in -0007. Larger ids simply print longer, and the unique id keeps the
    // number unique.
    std::snprintf(number, sizeof number, "RFQ-%s-%04lld", created.substr(0, 4).c_str(), static_cast<long long>(id));
    db.execute("UPDATE rfq_requests SET rfq_number = ? WHERE id = ?", {std::string(number), id});
    for (int q = 0; q < r.quoteCount; ++q) {
      const QuoteSeed &quote = r.quotes[std::size_t(q)];
      // A quote whose store is not in the marketplace is skipped and its request stays, so the
      // stores must be seeded earlier for the quotes to appear.
      const auto store = db.queryOne("SELECT id FROM market_stores WHERE slug = ?", {std::string(quote.store)});
      if (!store)
        continue;
      // The quote is dated the morning after its request, so it never precedes what it answers.
      db.execute(
          "INSERT INTO rfq_quotes (rfq_id, store_id, offered_unit_price, available_lead_time_days, "
          "quote_valid_until, proposal_notes, is_accepted, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {id, (*store)["id"].get<std::int64_t>(), quote.unitPrice, std::int64_t(quote.leadDays),
           dayText(quote.validDays - r.daysAgo), std::string(quote.notes), std::int64_t(quote.accepted ? 1 : 0),
           dayText(-r.daysAgo + 1) + "T09:00:00"});
    }
  }
}

}  // namespace qelora::sandbox::tenders
