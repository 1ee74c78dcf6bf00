// The demo catalogue: six stores across Yemen, ten categories and their
// listings (medicines, measuring devices, diabetes care, orthopaedic and
// first-aid supplies, ...) with quantity tiers, minimum quantities, some
// sold out, and simple generated pictures.
#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "MarketClock.h"
#include "SeedData.h"
#include "core/Db.h"
#include "core/MediaStore.h"
#include "core/Png.h"
#include "core/Reply.h"

namespace qelora::sandbox::marketplace {
namespace {

// Supplies the demo stores, categories and listings as compiled-in tables, writes them to the
// market tables and draws the listings' pictures. The three seed tables are tied together by
// slugs: a listing names its store and its category, and seedCatalogue() turns both names into row
// ids, so stores and categories go in before listings. seedCatalogue() stores picture paths but
// writes no image files. writeListingPictures() runs after it, reads those paths back from the
// database and creates the files that are not there yet. The category table is used by both, for
// its rows in the first and for its colours in the second.
struct StoreSeed {
  // The key that ListingSeed::store refers to. Renaming a store's slug means changing it in each
  // of its listings too, because idOf() finds the store by this text.
  const char *slug;
  const char *name;
  const char *headline;
  const char *description;
  const char *governorate;
  // Kept as text, as is whatsapp, so that a leading zero and the dash in a number survive.
  const char *phone;
  const char *whatsapp;
  // 0 is written to minimum_order_value as a plain 0, not as null, for the stores that set no
  // minimum.
  double minimumOrderValue;
  bool escrow;
  int dispatchHours;
  double rating;
  int completedOrders;
};

// The array size has to match the number of entries. With fewer entries than 6 the code would
// still compile, but the missing stores would hold null pointers, and seedCatalogue() builds a
// std::string from each text field, which must not be done from null. More than 6 entries do not
// compile.
const std::array<StoreSeed, 6> kStores = {{
    {"al-shifa-pharmacy", "صيدلية الشفاء المركزية", "أدوية أصلية بأسعار الجملة",
     "صيدلية مرخصة من وزارة الصحة منذ 1998، توفر الأدوية المزمنة وأدوية الأطفال مع التوصيل داخل صنعاء.",
     "أمانة العاصمة", "01-412200", "777120450", 0, true, 12, 4.8, 1320},
    {"al-razi-devices", "مؤسسة الرازي للأجهزة الطبية", "وكيل معتمد لأجهزة القياس المنزلية",
     "أجهزة ضغط وسكر وأكسجين أصلية بضمان الوكيل، مع صيانة وقطع غيار.", "أمانة العاصمة", "01-503344",
     "733456120", 10000, true, 24, 4.7, 860},
    {"aden-pharma-depot", "مستودع عدن للأدوية والمستلزمات", "توريد المستلزمات للمستشفيات والصيدليات",
     "مستودع أدوية ومستهلكات طبية يخدم المحافظات الجنوبية بأسعار الجملة.", "عدن", "02-256780", "771889900",
     50000, true, 48, 4.5, 540},
    {"ibn-sina-ortho", "مركز ابن سينا للمستلزمات الطبية والعظام", "جبائر ومشدات وكراسي متحركة",
     "مستلزمات العظام والعلاج الطبيعي وأدوات التنقل، مع قياس المقاسات في المركز.", "تعز", "04-218890",
     "735667788", 0, false, 36, 4.6, 410},
    {"al-amal-pharmacy", "صيدلية الأمل", "رعاية الأم والطفل والعناية بالبشرة",
     "صيدلية عائلية متخصصة في مستلزمات الأم والطفل ومستحضرات العناية بالبشرة.", "إب", "04-405566", "770223344",
     0, true, 24, 4.9, 980},
    {"hadramout-medical", "حضرموت للتجهيزات الطبية", "مستهلكات طبية للعيادات والمراكز",
     "توريد القفازات والكمامات والحقن والمستهلكات للعيادات والمراكز الصحية.", "حضرموت", "05-356612",
     "736990011", 25000, true, 72, 4.4, 215},
}};

// A category row together with the base colour of its pictures. seedCatalogue() stores the four
// texts and writeListingPictures() looks the colour up again by slug, so the slug in the database
// and the one here must stay the same.
struct CategorySeed {
  const char *slug;
  const char *nameAr;
  const char *nameEn;
  const char *icon;
  // Red, green, blue. It is not stored in the database, so a changed colour shows just in pictures
  // drawn afterwards: writeListingPictures() leaves files that already exist as they are.
  std::array<std::uint8_t, 3> colour;  // of the listings' pictures
};

// The position in this table is the display order: seedCatalogue() numbers the entries from 1, so
// medicines gets 1 and skin-care gets 10. Moving an entry therefore reorders the categories. As
// with kStores, the array size must match the number of entries.
const std::array<CategorySeed, 10> kCategories = {{
    {"medicines", "الأدوية", "Medicines", "fa-pills", {0x0E, 0xA5, 0xE9}},
    {"devices", "الأجهزة الطبية", "Medical devices", "fa-heartbeat", {0xE1, 0x1D, 0x48}},
    {"diabetes-care", "مستلزمات السكري", "Diabetes care", "fa-tint", {0x7C, 0x3A, 0xED}},
    {"orthopedic-supplies", "مستلزمات العظام والتجبير", "Orthopaedic supplies", "fa-bone", {0x3B, 0x82, 0xF6}},
    {"first-aid", "الإسعافات الأولية والضمادات", "First aid", "fa-first-aid", {0xEA, 0x58, 0x0C}},
    {"consumables", "المستهلكات الطبية", "Medical consumables", "fa-syringe", {0x47, 0x55, 0x69}},
    {"vitamins-supplements", "الفيتامينات والمكملات", "Vitamins and supplements", "fa-capsules", {0xF5, 0x9E, 0x0B}},
    {"mother-baby", "الأم والطفل", "Mother and baby", "fa-baby", {0xDB, 0x27, 0x77}},
    {"mobility-aids", "أدوات التنقل والرعاية المنزلية", "Mobility and home care", "fa-wheelchair", {0x05, 0x96, 0x69}},
    {"skin-care", "العناية بالبشرة", "Skin care", "fa-pump-soap", {0x08, 0x91, 0xB2}},
}};

// max 0: the tier has no upper bound.
struct TierSeed {
  // Stored as min_quantity and also used in the tier's label, so the text follows the numbers by
  // itself.
  int min;
  // Part of the tier, as in 1 to 4 followed by 5 to 9. A 0 here becomes null in max_quantity, and
  // the label then names the lower bound alone.
  int max;
  double price;
};

// One listing, filled in by position. A new field in the middle would shift the values of all
// entries, so add it at the end with a default. The entries stop after the last field that differs
// from its default; to set a later one, those before it must be spelled out. For example
// oxygen-concentrator-5l ends with {}, false, false, true, 5: no tiers, no prescription, not
// featured, with a picture, 5 lead days.
struct ListingSeed {
  const char *slug;
  // Slug of an entry in kCategories; store is likewise a slug of an entry in kStores. Both are
  // looked up when the listing is inserted, so a misspelt one is found at run time, not by the
  // compiler.
  const char *category;
  const char *store;
  const char *title;
  const char *description;
  const char *sku;
  // Becomes base_price. In the listings with tiers it equals the price of the first tier; nothing
  // enforces this, so change the two together.
  double price;
  int minimumQty;
  int stock;
  const char *packaging;
  const char *origin;
  // In order of rising quantity, since the index becomes the tier's position. Empty means one
  // price for any quantity, and it also clears volume_discount_available.
  std::vector<TierSeed> tiers;
  // Sets requires_prescription and adds a note to the product details, so both come from this one
  // flag.
  bool prescription = false;
  bool featured = false;
  // False leaves the listing with neither a thumbnail nor a gallery row, which gives the demo some
  // listings without a picture.
  bool picture = true;
  int leadDays = 2;
};

// Newest first: each listing was put on the market some hours after the next one.
const std::vector<ListingSeed> &listings() {
  // Built on the first call and kept until the program ends, so the reference returned below stays
  // valid and later calls cost nothing. The order of the entries matters: seedCatalogue() gives
  // each one an earlier created_at than the one before it, so a new entry at the top becomes the
  // newest and makes the others older by one step.
  static const std::vector<ListingSeed> all = {
      // Measuring devices
      {"omron-m3-bp-monitor", "devices", "al-razi-devices", "جهاز قياس ضغط الدم الرقمي أومرون M3 من الذراع",
       "جهاز أوتوماتيكي لقياس ضغط الدم ونبض القلب من أعلى الذراع، يكشف عدم انتظام ضربات القلب ويحفظ 60 قراءة. "
       "مناسب للمتابعة المنزلية اليومية لمرضى الضغط.",
       "DEV-BP-OM3", 32000, 1, 25, "علبة فيها الجهاز وكفة مقاس 22-42 سم و4 بطاريات وحقيبة حفظ", "اليابان",
       {{1, 4, 32000}, {5, 9, 30500}, {10, 0, 29000}}, false, true},
      {"omron-rs2-wrist-bp", "devices", "al-razi-devices", "جهاز قياس ضغط الدم من المعصم أومرون RS2",
       "جهاز صغير خفيف لقياس ضغط الدم من المعصم، سهل الحمل في السفر، بشاشة كبيرة وأرقام واضحة.", "DEV-BP-RS2",
       24500, 1, 18, "علبة فيها الجهاز وبطاريتان", "اليابان", {}},
      {"beurer-bm27-bp", "devices", "al-razi-devices", "جهاز ضغط رقمي بيورر BM27 مع كفة واسعة",
       "جهاز لقياس ضغط الدم من الذراع بكفة واسعة لأصحاب الذراع العريضة، مع مؤشر تصنيف القراءة بالألوان.",
       "DEV-BP-BM27", 27800, 1, 0, "علبة فيها الجهاز والكفة ومحول كهرباء", "ألمانيا", {}},
      {"aneroid-bp-stethoscope", "devices", "aden-pharma-depot", "جهاز ضغط يدوي (أنرويد) مع سماعة طبية",
       "جهاز قياس ضغط الدم اليدوي للأطباء والممرضين والعيادات، بمؤشر دائري معاير وسماعة طبية مرفقة.",
       "DEV-BP-ANR", 15500, 1, 40, "حقيبة فيها المقياس والكفة والسماعة", "الصين",
       {{1, 9, 15500}, {10, 49, 14200}, {50, 0, 13000}}},
      {"accu-chek-instant-meter", "devices", "al-razi-devices", "جهاز قياس السكر أكيو-تشك إنستنت",
       "جهاز لقياس سكر الدم يعطي النتيجة خلال 4 ثوانٍ، مع مؤشر نطاق القراءة واتصال بالهاتف عبر البلوتوث.",
       "DEV-GL-ACI", 18500, 1, 30, "علبة فيها الجهاز وقلم الوخز و10 شرائط و10 إبر", "ألمانيا", {}, false, true},
      {"contour-plus-glucose-meter", "devices", "al-razi-devices", "جهاز قياس السكر كونتور بلس",
       "جهاز دقيق لقياس سكر الدم بعينة دم صغيرة جداً، مع إمكانية إعادة وضع العينة على الشريط نفسه.",
       "DEV-GL-CTP", 21000, 1, 12, "علبة فيها الجهاز وقلم الوخز وحقيبة", "سويسرا", {}},
      {"pulse-oximeter-fingertip", "devices", "hadramout-medical",
       "جهاز قياس نسبة الأكسجين في الدم (أوكسيميتر) من الإصبع",
       "جهاز يقيس نسبة تشبع الأكسجين ونبض القلب من طرف الإصبع خلال ثوانٍ، بشاشة ملونة.", "DEV-OX-FT", 9500, 1, 60,
       "علبة فيها الجهاز وحبل تعليق وبطاريتان", "الصين", {{1, 9, 9500}, {10, 0, 8700}}},
      {"compressor-nebulizer", "devices", "al-razi-devices", "جهاز البخار (نيبولايزر) للأطفال والكبار",
       "جهاز استنشاق بالضاغط الهوائي لعلاج الربو والتهابات الصدر، مع قناعين للأطفال والكبار.", "DEV-NEB-01",
       26000, 1, 9, "علبة فيها الجهاز وكوب الدواء وقناعان وأنبوب", "إيطاليا", {}},
      {"digital-thermometer", "devices", "aden-pharma-depot", "ميزان حرارة رقمي برأس مرن",
       "ميزان حرارة رقمي للفم والإبط برأس مرن وإنذار صوتي عند الحمى، مناسب للأطفال.", "DEV-TH-DG", 2200, 1, 150,
       "ميزان في علبة بلاستيكية", "الصين", {{1, 11, 2200}, {12, 47, 1900}, {48, 0, 1650}}},
      {"infrared-forehead-thermometer", "devices", "al-razi-devices", "ميزان حرارة بالأشعة تحت الحمراء من الجبهة",
       "قياس الحرارة من الجبهة دون لمس خلال ثانية واحدة، بذاكرة 32 قراءة.", "DEV-TH-IR", 11500, 1, 0,
       "علبة فيها الجهاز وبطاريتان", "ألمانيا", {}},
      {"oxygen-concentrator-5l", "devices", "al-razi-devices", "جهاز مولد الأكسجين 5 لتر للاستخدام المنزلي",
       "جهاز يولد الأكسجين من هواء الغرفة بتدفق حتى 5 لتر في الدقيقة، هادئ ومناسب للاستخدام المتواصل.",
       "DEV-OXC-5", 420000, 1, 3, "صندوق فيه الجهاز وقنية أنفية وقارورة ترطيب", "الولايات المتحدة", {}, false,
       false, true, 5},
      {"stethoscope-classic", "devices", "aden-pharma-depot", "سماعة طبية كلاسيك بوجهين",
       "سماعة طبية بوجهين للبالغين والأطفال بصوت نقي، للأطباء وطلاب الطب.", "DEV-STH-02", 38000, 1, 7,
       "علبة فيها السماعة وقطع أذن إضافية", "الولايات المتحدة", {}},
      {"tens-unit", "devices", "ibn-sina-ortho", "جهاز تحفيز العضلات والأعصاب الكهربائي (TENS)",
       "جهاز لتخفيف آلام الظهر والمفاصل بالتحفيز الكهربائي، ببرامج متعددة ولصقات قابلة لإعادة الاستخدام.",
       "DEV-TENS", 19500, 1, 14, "علبة فيها الجهاز و4 لصقات وشاحن", "ألمانيا", {}},

      // Diabetes care
      {"accu-chek-strips-50", "diabetes-care", "al-razi-devices", "شرائط قياس السكر أكيو-تشك إنستنت (50 شريط)",
       "شرائط أصلية لجهاز أكيو-تشك إنستنت، صالحة حتى 18 شهراً.", "DIA-STR-ACI", 9800, 2, 200,
       "علبة فيها 50 شريطاً", "ألمانيا", {{2, 9, 9800}, {10, 49, 9200}, {50, 0, 8600}}},
      {"contour-plus-strips-50", "diabetes-care", "al-razi-devices", "شرائط قياس السكر كونتور بلس (50 شريط)",
       "شرائط أصلية لجهاز كونتور بلس وكونتور بلس ون.", "DIA-STR-CTP", 10500, 1, 80, "علبة فيها 50 شريطاً",
       "سويسرا", {}},
      {"lancets-100", "diabetes-care", "aden-pharma-depot", "إبر وخز الإصبع (100 إبرة)",
       "إبر معقمة رفيعة لوخز الإصبع تناسب معظم أقلام الوخز.", "DIA-LNC-100", 2500, 5, 300, "علبة فيها 100 إبرة",
       "الصين", {{5, 19, 2500}, {20, 0, 2100}}},
      {"insulin-pen-needles", "diabetes-care", "al-shifa-pharmacy", "إبر أقلام الأنسولين 4 ملم (100 إبرة)",
       "إبر قصيرة ورفيعة لأقلام الأنسولين تقلل ألم الحقن.", "DIA-PEN-4", 7800, 1, 45, "علبة فيها 100 إبرة",
       "الدنمارك", {}},
      {"insulin-cooler-bag", "diabetes-care", "al-shifa-pharmacy", "حقيبة تبريد الأنسولين للسفر",
       "حقيبة بجل تبريد تحفظ الأنسولين بارداً حتى 8 ساعات.", "DIA-COOL", 6500, 1, 20, "حقيبة مع كيسي جل",
       "الصين", {}},
      {"diabetic-socks", "diabetes-care", "al-amal-pharmacy", "جوارب طبية لمرضى السكري (3 أزواج)",
       "جوارب قطنية بدون خياطة ضاغطة تحافظ على الدورة الدموية في القدمين.", "DIA-SOCK", 4800, 1, 0,
       "كيس فيه 3 أزواج", "تركيا", {}},

      // Medicines
      {"amlodipine-5mg", "medicines", "al-shifa-pharmacy", "أملوديبين 5 ملغ (30 قرص)",
       "دواء لعلاج ارتفاع ضغط الدم والذبحة الصدرية، يؤخذ مرة واحدة يومياً حسب إرشاد الطبيب.", "MED-AML-5",
       1800, 1, 240, "شريطان في كل منهما 15 قرصاً", "الأردن", {{1, 9, 1800}, {10, 99, 1650}, {100, 0, 1500}},
       true},
      {"losartan-50mg", "medicines", "al-shifa-pharmacy", "لوسارتان 50 ملغ (28 قرص)",
       "لعلاج ضغط الدم المرتفع وحماية الكلى لدى مرضى السكري، يصرف بوصفة طبية.", "MED-LOS-50", 2600, 1, 120,
       "علبة فيها 28 قرصاً", "مصر", {}, true},
      {"metformin-850", "medicines", "aden-pharma-depot", "ميتفورمين 850 ملغ (30 قرص)",
       "لتنظيم سكر الدم لدى مرضى السكري من النوع الثاني، يؤخذ مع الطعام.", "MED-MET-850", 1500, 1, 300,
       "علبة فيها 30 قرصاً", "الهند", {{1, 19, 1500}, {20, 0, 1350}}, true},
      {"paracetamol-500", "medicines", "aden-pharma-depot", "باراسيتامول 500 ملغ (20 قرص)",
       "مسكن للألم وخافض للحرارة للكبار والأطفال فوق 12 سنة.", "MED-PAR-500", 600, 1, 1000,
       "علبة فيها 20 قرصاً", "اليمن", {{1, 49, 600}, {50, 199, 520}, {200, 0, 470}}},
      {"ibuprofen-400", "medicines", "al-shifa-pharmacy", "إيبوبروفين 400 ملغ (24 قرص)",
       "مسكن ومضاد للالتهاب لآلام الأسنان والعضلات والصداع.", "MED-IBU-400", 950, 1, 500,
       "علبة فيها 24 قرصاً", "اليمن", {}},
      {"amoxicillin-500", "medicines", "al-shifa-pharmacy", "أموكسيسيلين 500 ملغ (16 كبسولة)",
       "مضاد حيوي واسع المجال لالتهابات الحلق والأذن والجهاز التنفسي، يصرف بوصفة طبية.", "MED-AMX-500", 1400, 1,
       200, "علبة فيها 16 كبسولة", "الأردن", {}, true},
      {"azithromycin-500", "medicines", "aden-pharma-depot", "أزيثرومايسين 500 ملغ (3 أقراص)",
       "مضاد حيوي لالتهابات الجهاز التنفسي يؤخذ مرة يومياً لثلاثة أيام، بوصفة طبية.", "MED-AZI-500", 2100, 1, 0,
       "علبة فيها 3 أقراص", "مصر", {}, true},
      {"omeprazole-20", "medicines", "al-amal-pharmacy", "أوميبرازول 20 ملغ (14 كبسولة)",
       "لعلاج حموضة المعدة والارتجاع وقرحة المعدة.", "MED-OME-20", 1300, 1, 180, "علبة فيها 14 كبسولة",
       "السعودية", {}},
      {"salbutamol-inhaler", "medicines", "al-shifa-pharmacy", "بخاخ سالبوتامول للربو 100 ميكروغرام",
       "بخاخ موسع للشعب الهوائية لنوبات الربو وضيق التنفس، بوصفة طبية.", "MED-SAL-INH", 2900, 1, 60,
       "بخاخ فيه 200 جرعة", "بريطانيا", {}, true},
      {"ors-sachets", "medicines", "aden-pharma-depot", "أملاح الإرواء الفموية (10 أكياس)",
       "لتعويض السوائل والأملاح في حالات الإسهال والجفاف عند الأطفال والكبار.", "MED-ORS-10", 900, 10, 400,
       "علبة فيها 10 أكياس", "اليمن", {{10, 49, 900}, {50, 0, 780}}},
      {"insulin-glargine-pen", "medicines", "al-shifa-pharmacy", "أنسولين جلارجين قلم 100 وحدة/مل",
       "أنسولين طويل المفعول يعطى مرة يومياً، يشحن في حافظة مبردة.", "MED-INS-GLA", 14500, 1, 25,
       "علبة فيها قلم واحد 3 مل", "فرنسا", {}, true, false, true, 3},
      {"atorvastatin-20", "medicines", "al-shifa-pharmacy", "أتورفاستاتين 20 ملغ (30 قرص)",
       "لخفض الكوليسترول والدهون الثلاثية والوقاية من أمراض القلب، بوصفة طبية.", "MED-ATO-20", 3200, 1, 90,
       "علبة فيها 30 قرصاً", "الهند", {}, true},
      {"cough-syrup-children", "medicines", "al-amal-pharmacy", "شراب مهدئ للكحة للأطفال 100 مل",
       "شراب بخلاصة اللبلاب لتخفيف الكحة وطرد البلغم عند الأطفال.", "MED-CSY-100", 1100, 1, 70,
       "عبوة 100 مل مع كوب قياس", "ألمانيا", {}},
      {"clopidogrel-75", "medicines", "aden-pharma-depot", "كلوبيدوجريل 75 ملغ (28 قرص)",
       "مضاد لتجمع الصفائح للوقاية من الجلطات بعد القسطرة، بوصفة طبية.", "MED-CLO-75", 3800, 1, 40,
       "علبة فيها 28 قرصاً", "الهند", {}, true},
      {"diclofenac-gel", "medicines", "al-amal-pharmacy", "جل ديكلوفيناك لتخفيف آلام المفاصل 50 غ",
       "جل موضعي لتخفيف آلام المفاصل والعضلات والالتواءات.", "MED-DIC-GEL", 1600, 1, 110, "أنبوب 50 غ",
       "سويسرا", {}},

      // Orthopaedic supplies
      {"lumbar-support-belt", "orthopedic-supplies", "ibn-sina-ortho", "حزام دعم أسفل الظهر الطبي",
       "حزام بدعامات مرنة لتخفيف آلام أسفل الظهر والانزلاق الغضروفي، قابل للتعديل.", "ORT-LUM-01", 8500, 1, 35,
       "حزام بمقاسات S إلى XXL", "تركيا", {{1, 4, 8500}, {5, 0, 7900}}},
      {"knee-brace-hinged", "orthopedic-supplies", "ibn-sina-ortho", "ركبة طبية بمفصل لتثبيت الرباط",
       "ركبة طبية بمفاصل معدنية جانبية لتثبيت الركبة بعد إصابات الرباط الصليبي.", "ORT-KNE-HG", 14500, 1, 20,
       "قطعة واحدة بمقاس موحد قابل للتعديل", "ألمانيا", {}, false, true},
      {"cervical-collar", "orthopedic-supplies", "ibn-sina-ortho", "رقبة طبية (طوق عنقي) ناعمة",
       "طوق إسفنجي لتثبيت الرقبة وتخفيف آلام الفقرات العنقية.", "ORT-CRV-SF", 3900, 1, 50,
       "قطعة واحدة بمقاسات S وM وL", "مصر", {}},
      {"arm-sling", "orthopedic-supplies", "ibn-sina-ortho", "حمالة ذراع طبية",
       "حمالة لدعم الذراع بعد الكسور والجبس، بحزام كتف مبطن.", "ORT-SLG", 1800, 1, 80, "قطعة واحدة", "الصين",
       {}},
      {"ankle-support", "orthopedic-supplies", "ibn-sina-ortho", "مشد دعم الكاحل",
       "مشد مرن لدعم الكاحل بعد الالتواء وأثناء الرياضة.", "ORT-ANK", 3200, 1, 0, "قطعة واحدة", "تركيا", {}},
      {"compression-stockings", "orthopedic-supplies", "ibn-sina-ortho", "جوارب ضغط طبية للدوالي (درجة ثانية)",
       "جوارب بضغط متدرج لتحسين الدورة الدموية وعلاج الدوالي وتورم الساقين.", "ORT-CMP-2", 9200, 1, 28,
       "زوج واحد بمقاسات حسب محيط الساق", "ألمانيا", {}},
      {"plaster-of-paris-roll", "orthopedic-supplies", "aden-pharma-depot", "لفافة جبس طبي 10 سم (12 لفة)",
       "جبس سريع التصلب لتجبير الكسور في الطوارئ والعيادات.", "ORT-POP-10", 7200, 2, 90, "كرتون فيه 12 لفة",
       "الهند", {{1, 20, 7200}, {10, 50, 6600}, {40, 0, 6000}}},
      {"wrist-splint", "orthopedic-supplies", "ibn-sina-ortho", "جبيرة معصم لمتلازمة النفق الرسغي",
       "جبيرة بدعامة معدنية لتثبيت المعصم ليلاً وتخفيف الخدر والألم.", "ORT-WRS", 5400, 1, 22,
       "قطعة لليد اليمنى أو اليسرى", "تركيا", {}},
      {"orthopedic-insoles", "orthopedic-supplies", "ibn-sina-ortho", "فرش طبي للقدم المسطحة (زوج)",
       "فرش سيليكون بقوس داعم لتخفيف آلام القدم المسطحة والكعب.", "ORT-INS", 4600, 1, 40,
       "زوج بمقاسات 36 إلى 46", "الصين", {}},
      {"posture-corrector", "orthopedic-supplies", "ibn-sina-ortho", "مشد تعديل القوام للظهر",
       "مشد خفيف يشد الكتفين إلى الخلف لتعديل انحناء الظهر.", "ORT-PST", 6100, 1, 15, "قطعة واحدة", "الصين", {}},

      // First aid
      {"first-aid-kit-home", "first-aid", "aden-pharma-depot", "حقيبة إسعافات أولية منزلية متكاملة",
       "حقيبة فيها أكثر من 80 قطعة: شاش ولاصق ومقص ومطهر وضمادات ورباط ضاغط.", "FA-KIT-80", 12500, 1, 30,
       "حقيبة قماشية بسحاب", "الصين", {}, false, true},
      {"elastic-bandage-10cm", "first-aid", "aden-pharma-depot", "رباط ضاغط مرن 10 سم (12 لفة)",
       "رباط مرن لتثبيت الضمادات ودعم المفاصل بعد الالتواء.", "FA-BND-10", 4300, 1, 75, "كيس فيه 12 لفة",
       "باكستان", {{1, 9, 4300}, {10, 0, 3900}}},
      {"sterile-gauze-pads", "first-aid", "hadramout-medical", "شاش طبي معقم 10×10 سم (100 قطعة)",
       "قطع شاش قطنية معقمة لتضميد الجروح.", "FA-GAU-100", 3500, 2, 120, "علبة فيها 100 قطعة مغلفة", "مصر",
       {}},
      {"adhesive-plasters", "first-aid", "al-amal-pharmacy", "لاصق جروح طبي بأحجام متنوعة (100 قطعة)",
       "لاصق جروح مقاوم للماء بأحجام مختلفة للاستخدام المنزلي.", "FA-PLS-100", 1500, 1, 200,
       "علبة فيها 100 قطعة", "ألمانيا", {}},
      {"povidone-iodine", "first-aid", "aden-pharma-depot", "محلول بوفيدون اليود المطهر 120 مل",
       "مطهر للجروح والجلد قبل العمليات الصغيرة.", "FA-PVI-120", 1200, 1, 0, "عبوة 120 مل", "اليمن", {}},
      {"burn-gel", "first-aid", "al-amal-pharmacy", "جل الحروق المبرد 50 غ",
       "جل مبرد يخفف ألم الحروق البسيطة وحروق الشمس.", "FA-BRN-50", 2300, 1, 40, "أنبوب 50 غ", "أستراليا", {}},

      // Consumables
      {"nitrile-gloves-100", "consumables", "hadramout-medical", "قفازات نيتريل طبية (100 قفاز)",
       "قفازات نيتريل بدون بودرة مقاومة للتمزق، للعيادات والمختبرات.", "CON-GLV-NIT", 4200, 5, 500,
       "علبة فيها 100 قفاز بمقاسات S وM وL", "ماليزيا", {{5, 19, 4200}, {20, 99, 3800}, {100, 0, 3400}}},
      {"surgical-masks-50", "consumables", "hadramout-medical", "كمامات طبية ثلاثية الطبقات (50 كمامة)",
       "كمامات جراحية بثلاث طبقات وسلك أنف قابل للتشكيل.", "CON-MSK-50", 1500, 10, 800, "علبة فيها 50 كمامة",
       "الصين", {{10, 99, 1500}, {100, 0, 1200}}},
      {"syringes-5ml-100", "consumables", "aden-pharma-depot", "حقن طبية 5 مل (100 حقنة)",
       "حقن معقمة للاستعمال مرة واحدة مع إبرة 21G.", "CON-SYR-5", 5500, 2, 150, "علبة فيها 100 حقنة", "الصين",
       {{2, 9, 5500}, {10, 0, 5000}}},
      {"iv-cannula-20g", "consumables", "hadramout-medical", "كانيولا وريدية 20G (50 قطعة)",
       "كانيولا وريدية بجناحين وصمام حقن للمستشفيات والعيادات.", "CON-CAN-20", 9000, 1, 60,
       "علبة فيها 50 قطعة", "الهند", {}},
      {"alcohol-swabs", "consumables", "hadramout-medical", "مناديل كحولية معقمة (100 منديل)",
       "مناديل مشبعة بالكحول لتعقيم الجلد قبل الحقن وقياس السكر.", "CON-ALC-100", 900, 10, 0,
       "علبة فيها 100 منديل", "الصين", {}},
      {"urine-bags", "consumables", "aden-pharma-depot", "أكياس جمع البول 2 لتر (10 أكياس)",
       "أكياس بصمام تفريغ للمرضى طريحي الفراش.", "CON-URB-2L", 2800, 1, 70, "كيس فيه 10 قطع", "الصين", {}},
      {"n95-respirator", "consumables", "hadramout-medical", "كمامات N95 (20 كمامة)",
       "كمامات واقية بكفاءة ترشيح 95% للطواقم الطبية.", "CON-N95-20", 6000, 3, 40, "علبة فيها 20 كمامة",
       "كوريا الجنوبية", {}},

      // Vitamins and supplements
      {"vitamin-d3-5000", "vitamins-supplements", "al-shifa-pharmacy", "فيتامين د3 5000 وحدة (60 كبسولة)",
       "لعلاج نقص فيتامين د وتقوية العظام والمناعة.", "VIT-D3-5K", 3900, 1, 100, "عبوة فيها 60 كبسولة",
       "الولايات المتحدة", {{1, 5, 3900}, {6, 0, 3500}}},
      {"omega-3", "vitamins-supplements", "al-amal-pharmacy", "أوميغا 3 زيت السمك 1000 ملغ (100 كبسولة)",
       "مكمل لصحة القلب والدماغ والمفاصل.", "VIT-OMG-3", 5800, 1, 45, "عبوة فيها 100 كبسولة", "النرويج", {}},
      {"iron-folic", "vitamins-supplements", "al-amal-pharmacy", "حديد مع حمض الفوليك للحوامل (30 قرص)",
       "لعلاج فقر الدم والوقاية منه أثناء الحمل.", "VIT-FE-FA", 1700, 1, 90, "علبة فيها 30 قرصاً", "الأردن", {}},
      {"multivitamin-kids", "vitamins-supplements", "al-amal-pharmacy", "شراب فيتامينات متعددة للأطفال 150 مل",
       "شراب بطعم البرتقال يدعم نمو الأطفال وشهيتهم.", "VIT-KID-150", 2400, 1, 0, "عبوة 150 مل", "ألمانيا", {}},
      {"calcium-magnesium", "vitamins-supplements", "al-shifa-pharmacy", "كالسيوم مع مغنيسيوم وزنك (60 قرص)",
       "لتقوية العظام والأسنان والوقاية من هشاشة العظام.", "VIT-CMZ-60", 3100, 1, 55, "عبوة فيها 60 قرصاً",
       "الولايات المتحدة", {}},

      // Mother and baby
      {"baby-formula-stage1", "mother-baby", "al-amal-pharmacy", "حليب أطفال المرحلة الأولى 400 غ",
       "حليب رضع من الولادة حتى 6 أشهر، مدعم بالحديد والأوميغا.", "MB-FRM-1", 4500, 1, 60, "علبة 400 غ",
       "هولندا", {{1, 5, 4500}, {6, 23, 4300}, {24, 0, 4100}}},
      {"breast-pump-electric", "mother-baby", "al-amal-pharmacy", "جهاز شفط حليب الأم الكهربائي",
       "جهاز شفط هادئ بمستويات شفط متعددة وبطارية قابلة للشحن.", "MB-PMP-EL", 38000, 1, 6,
       "علبة فيها الجهاز وزجاجتان وشاحن", "بريطانيا", {}},
      {"baby-nasal-aspirator", "mother-baby", "al-amal-pharmacy", "شفاط أنف للأطفال",
       "شفاط لطيف لتنظيف أنف الرضع عند الزكام.", "MB-NAS", 1800, 1, 40, "قطعة واحدة مع رأسين", "تركيا", {}, false,
       false, false},
      {"diaper-rash-cream", "mother-baby", "al-amal-pharmacy", "كريم الحفاضات للأطفال 100 غ",
       "كريم بأكسيد الزنك يقي من التسلخات ويهدئ البشرة.", "MB-DRC-100", 1500, 1, 75, "أنبوب 100 غ", "فرنسا",
       {}},

      // Mobility and home care
      {"wheelchair-standard", "mobility-aids", "ibn-sina-ortho", "كرسي متحرك قابل للطي",
       "كرسي متحرك من الفولاذ بعجلات كبيرة ومساند قدم قابلة للإزالة، يتحمل حتى 100 كغ.", "MOB-WCH-01", 68000, 1,
       8, "كرتون فيه الكرسي مركباً", "الصين", {}, false, true, true, 4},
      {"walker-folding", "mobility-aids", "ibn-sina-ortho", "مشاية طبية قابلة للطي بعجلات",
       "مشاية من الألمنيوم بعجلتين أماميتين وارتفاع قابل للتعديل.", "MOB-WLK", 22000, 1, 0, "قطعة واحدة",
       "الصين", {}},
      {"crutches-pair", "mobility-aids", "ibn-sina-ortho", "عكازات إبطية ألمنيوم (زوج)",
       "عكازات خفيفة بارتفاع قابل للتعديل ومساند إبط مبطنة.", "MOB-CRT", 9800, 1, 25, "زوج واحد", "الصين", {}},
      {"medical-bed-manual", "mobility-aids", "hadramout-medical", "سرير طبي يدوي بحركتين",
       "سرير طبي برفع الظهر والقدمين يدوياً مع حواجز جانبية وعجلات.", "MOB-BED-2", 350000, 1, 2,
       "يشحن مفككاً مع التركيب", "الصين", {}, false, false, true, 7},
      {"anti-bedsore-mattress", "mobility-aids", "ibn-sina-ortho", "مرتبة هوائية ضد قرح الفراش مع جهاز ضخ",
       "مرتبة بخلايا هوائية متناوبة وجهاز ضخ هادئ للمرضى طريحي الفراش.", "MOB-MAT-AIR", 45000, 1, 5,
       "كرتون فيه المرتبة وجهاز الضخ", "تايوان", {}},

      // Skin care
      {"sunscreen-spf50", "skin-care", "al-amal-pharmacy", "واقي شمس طبي SPF 50 للبشرة الحساسة",
       "واقي شمس خفيف غير دهني لحماية البشرة الحساسة من الأشعة.", "SKN-SUN-50", 5200, 1, 40, "عبوة 50 مل",
       "فرنسا", {}},
      {"moisturizing-cream-eczema", "skin-care", "al-amal-pharmacy", "كريم مرطب لجفاف البشرة والإكزيما",
       "كريم مرطب عميق لعلاج جفاف البشرة وتهيجها.", "SKN-MST-200", 3800, 1, 35, "عبوة 200 مل", "فرنسا", {},
       false, false, false},
      {"antiseptic-hand-gel", "skin-care", "hadramout-medical", "جل معقم لليدين 500 مل",
       "جل بنسبة كحول 70% يقضي على الجراثيم دون ماء.", "SKN-HND-500", 1400, 6, 300, "عبوة 500 مل بمضخة",
       "اليمن", {{6, 23, 1400}, {24, 0, 1200}}, false, false, false},
  };
  return all;
}

// A 120 x 120 picture on the category's colour, a little lighter or darker
// from one listing to the next: a white disc with a cross in that colour.
RgbImage listingPicture(std::int64_t id, std::array<std::uint8_t, 3> colour) {
  // Width and height in pixels. The centre is at 60, so dx and dy below run from -60 to 59, and a
  // disc of radius 40 leaves a coloured margin of at least 19 pixels on each side.
  constexpr int size = 120;
  // One of five steps from -20 to 20, taken from the id so that the same listing gets the same
  // shade each time it is drawn. Id 5 gives 0 * 10 - 20 = -20, id 7 gives 2 * 10 - 20 = 0 and id 9
  // gives 4 * 10 - 20 = 20.
  const int shade = static_cast<int>(id % 5) * 10 - 20;
  // Changes the function's own copy of the colour, not the one in kCategories. The sum is done in
  // int and clamped before it goes back to a byte, as it would wrap round otherwise: for medicines
  // at shade -20 the red part is 14 - 20 = -6 and becomes 0, not 250; for vitamins at shade 20 it
  // is 245 + 20 = 265 and becomes 255, not 9.
  for (auto &c : colour)
    c = static_cast<std::uint8_t>(std::clamp(int(c) + shade, 0, 255));
  // Used as it is, without the shade, so the disc looks the same on all pictures.
  const std::array<std::uint8_t, 3> white = {0xF8, 0xFA, 0xFC};

  // Three bytes per pixel, row by row from the top, 120 * 120 * 3 = 43200 in all. The round
  // brackets matter: they give the vector its length, whereas braces would make a vector holding
  // that number as an element.
  RgbImage image{size, size, std::vector<std::uint8_t>(size * size * 3)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int dx = x - size / 2, dy = y - size / 2;
      // Compares squares, which avoids a square root: at dx 24, dy 32 the sum is 576 + 1024 =
      // 1600, just inside the edge.
      const bool inDisc = dx * dx + dy * dy <= 40 * 40;
      // Two crossing bars, each 17 pixels wide and 53 long. Their outermost corners, at 26 and 8
      // from the centre, give 676 + 64 = 740, well below 1600, so the cross lies wholly within the
      // disc. Longer arms would run into the background of the same colour and lose their ends.
      const bool inCross = (std::abs(dx) <= 8 && std::abs(dy) <= 26) || (std::abs(dy) <= 8 && std::abs(dx) <= 26);
      const auto &pixel = inDisc && !inCross ? white : colour;
      // The offset of a pixel is its number counted along the rows, times three. For x 2, y 1 that
      // is (120 + 2) * 3 = 366, and bytes 366 to 368 are written.
      std::copy(pixel.begin(), pixel.end(), image.pixels.begin() + (y * size + x) * 3);
    }
  }
  return image;
}

// Turns a slug from the seed tables into the id of its row. The row has to be there already, since
// the result is used without a test for a missing one; this is why seedCatalogue() fills stores
// and categories first.
std::int64_t idOf(Db &db, const char *table, const char *slug) {
  // A table name cannot be bound as a parameter in SQL, so it is joined into the statement, while
  // the slug is bound. Pass table as a fixed name from the code, as the calls below do, and not as
  // text from outside.
  return db.queryOne(std::string("SELECT id FROM ") + table + " WHERE slug = ?", {std::string(slug)})
      ->at("id")
      .get<std::int64_t>();
}

}  // namespace

// Fills the tables in the order the references need: stores, categories, then each listing with
// its gallery row and its tiers. These are plain inserts with no look for earlier rows, so call it
// on a database that does not hold the catalogue yet, and call writeListingPictures() afterwards
// to create the files that the stored paths point to.
void seedCatalogue(Db &db) {
  // Text goes in as std::string, whole numbers as std::int64_t and flags as 0 or 1, so that each
  // value is bound with a definite type. The values must follow the order of the column list,
  // since they are matched by position alone.
  for (const StoreSeed &s : kStores)
    db.execute(
        "INSERT INTO market_stores (slug, store_name, headline, description, governorate_name, contact_phone, "
        "whatsapp_sales_phone, minimum_order_value, offers_escrow, average_dispatch_hours, rating, "
        "total_completed_orders) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {std::string(s.slug), std::string(s.name), std::string(s.headline), std::string(s.description),
         std::string(s.governorate), std::string(s.phone), std::string(s.whatsapp), s.minimumOrderValue,
         std::int64_t{s.escrow ? 1 : 0}, std::int64_t{s.dispatchHours}, s.rating, std::int64_t{s.completedOrders}});

  // Raised before use, so the first category gets 1.
  std::int64_t order = 0;
  for (const CategorySeed &c : kCategories)
    db.execute(
        "INSERT INTO market_categories (slug, name_ar, name_en, icon_class, display_order) VALUES (?, ?, ?, ?, ?)",
        {std::string(c.slug), std::string(c.nameAr), std::string(c.nameEn), std::string(c.icon), ++order});

  // Read once, before the loop, so that the listings' times differ by exactly the step below
  // however long the inserts take.
  const std::int64_t now = MarketClock(db).now();
  std::int64_t age = 0;
  for (const ListingSeed &l : listings()) {
    // 5 hours and 17 minutes, or 19020 seconds, added before the insert: the first listing is
    // dated 19020 seconds before now, the second 38040, the third 57060. No two listings share a
    // created_at, so sorting by it gives one definite order, and none lies in the future.
    age += 5 * 3600 + 17 * 60;
    // A list of pairs that each start with a string becomes a JSON object, with the Arabic labels
    // for country of origin and packaging as its keys. Both values also go into columns of their
    // own in the insert below, from the same seed fields.
    Json productDetails = {{"بلد المنشأ", l.origin}, {"طريقة التعبئة", l.packaging}};
    if (l.prescription)
      productDetails["ملاحظة"] = "يصرف بوصفة طبية";
    // The id that execute() returns is needed for everything that follows: the barcode, the
    // picture path, the gallery row and the tiers. The barcode goes in as null at first because it
    // is worked out from that id, and the thumbnail is left out here for the same reason.
    const std::int64_t id = db.execute(
        "INSERT INTO market_listings (slug, store_id, category_id, title, description, sku_code, barcode, "
        "origin_country_name, product_details_json, base_price, minimum_order_qty, packaging_details, "
        "lead_time_days, available_stock, requires_prescription, is_featured, volume_discount_available, "
        "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {std::string(l.slug), idOf(db, "market_stores", l.store), idOf(db, "market_categories", l.category),
         std::string(l.title), std::string(l.description), std::string(l.sku), nullptr, std::string(l.origin),
         productDetails.dump(), l.price, std::int64_t{l.minimumQty}, std::string(l.packaging),
         std::int64_t{l.leadDays}, std::int64_t{l.stock}, std::int64_t{l.prescription ? 1 : 0},
         std::int64_t{l.featured ? 1 : 0}, std::int64_t{l.tiers.empty() ? 0 : 1}, now - age});
    // Different for each id, because the id is multiplied by a fixed number, and 13 digits long
    // for ids of this size. Id 1 gives 4100000000 + 37 and so 6284100000037; id 2 gives
    // 6284100000074.
    db.execute("UPDATE market_listings SET barcode = ? WHERE id = ?", {"628" + std::to_string(4100000000 + id * 37), id});
    if (l.picture) {
      // The id in the name keeps the files apart. The prefix is a contract with
      // writeListingPictures(), which selects rows by /media/market/ and cuts off /media/ to get
      // the place in the media store, so change it in both functions or in neither.
      const std::string picture = "/media/market/listing-" + std::to_string(id) + ".png";
      db.execute("UPDATE market_listings SET thumbnail_url = ? WHERE id = ?", {picture, id});
      // The gallery shows the same file as the thumbnail, with the listing's title as its
      // alternative text.
      db.execute("INSERT INTO market_gallery_images (listing_id, image_url, alt_text) VALUES (?, ?, ?)",
                 {id, picture, std::string(l.title)});
    }
    // Starts again for each listing, so the tiers of every listing are numbered from 1.
    std::int64_t position = 0;
    for (const TierSeed &t : l.tiers) {
      // The Arabic text says "from 1 to 4" for a tier with both bounds and "10 and above" for one
      // with max 0. For omron-m3-bp-monitor the three labels cover 1 to 4, 5 to 9, and 10 and
      // above.
      const std::string label = t.max ? "من " + std::to_string(t.min) + " إلى " + std::to_string(t.max)
                                      : std::to_string(t.min) + " فما فوق";
      // Both branches for max_quantity are wrapped in DbValue because the conditional operator
      // needs a common type, and a whole number and nullptr have none.
      db.execute(
          "INSERT INTO market_price_tiers (listing_id, position, min_quantity, max_quantity, unit_price, tier_label) "
          "VALUES (?, ?, ?, ?, ?, ?)",
          {id, ++position, std::int64_t{t.min}, t.max ? DbValue(std::int64_t{t.max}) : DbValue(nullptr), t.price,
           label});
    }
  }
}

// Draws the pictures that the database refers to and the media store does not hold. It works from
// the rows and not from listings(), since the ids that go into the names and shades are known just
// there. Running it again is harmless to existing files: they are skipped, and one that has been
// removed is drawn anew with the same look as long as its id and category are unchanged.
void writeListingPictures(Db &db, MediaStore &media) {
  // The LIKE pattern leaves out listings without a thumbnail, as null does not match, and those
  // whose picture lies elsewhere. The category's slug is fetched along with each row because the
  // colour is looked up by it.
  const auto rows = db.query(
      "SELECT l.id, l.thumbnail_url, c.slug FROM market_listings l JOIN market_categories c ON c.id = l.category_id "
      "WHERE l.thumbnail_url LIKE '/media/market/%'");
  for (const auto &row : rows) {
    const std::string path = row["thumbnail_url"].get<std::string>();
    // Cuts the public prefix off, which leaves the path within the media store:
    // /media/market/listing-7.png becomes market/listing-7.png.
    const std::string relative = path.substr(std::string("/media/").size());
    // A path that resolves already has its file, so it is neither drawn nor overwritten.
    if (media.resolve(relative))
      continue;
    // A blue that stays in use when the listing's category is not one of those in kCategories.
    std::array<std::uint8_t, 3> colour = {0x00, 0x66, 0xFF};
    // The left side of the comparison is a JSON value, so the texts are compared and not the
    // pointers.
    for (const CategorySeed &c : kCategories)
      if (row["slug"] == c.slug)
        colour = c.colour;
    // Found in every row, because the query accepts just paths that have a slash after market.
    const auto slash = relative.find('/');
    // Folder and file name are passed apart, here market and listing-7.png. Together they must
    // give back the path stored in thumbnail_url, or the listing would point to a file that does
    // not exist and the test above would not find it on the next run.
    media.saveAs(relative.substr(0, slash), relative.substr(slash + 1),
                 encodePng(listingPicture(row["id"].get<std::int64_t>(), colour)));
  }
}

}  // namespace qelora::sandbox::marketplace
