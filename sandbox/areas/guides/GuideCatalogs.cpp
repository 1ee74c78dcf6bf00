/*
 * Builds three JSON catalogs, of medicines, diagnoses and procedures, from constant tables.
 * Medicines are generated: an index is split by remainders and quotients into a generic, a brand,
 * a form and a pack size, and chosen indexes then get missing, null or oddly typed fields.
 * Diagnoses join two tables by code prefix, while procedures map one table row to one entry.
 * Nothing is random and no mutable state is kept, so repeated calls give equal lists; ids follow
 * list order, which means that reordering or inserting table rows renumbers or changes entries.
 */
#include "GuideCatalogs.h"

#include <array>
#include <string>
#include <string_view>

namespace qelora::sandbox::guides {
namespace {

// One row supplies the medical part of many entries; brand, form and pack are added by
// medication(). The pointers refer to string literals, which live as long as the program, so
// copying a row is cheap and needs no ownership.
struct Generic {
  // Serves twice: as the start of the product name and, unchanged, as "active_ingredient".
  const char *name;
  const char *nameAr;
  // Free text with its unit, not a number: values such as "20/120 mg" and "3.3 g/5 ml" could not
  // be held in a numeric field.
  const char *strength;
  const char *category;
  // Becomes the first part of "description", before the pack size.
  const char *use;
};

// Real generic medicines with their Arabic names, a usual strength and use.
constexpr Generic kGenerics[] = {
    {"Paracetamol", "باراسيتامول", "500 mg", "مسكنات", "مسكن للألم وخافض للحرارة"},
    {"Amoxicillin", "أموكسيسيلين", "500 mg", "مضادات حيوية", "مضاد حيوي لعلاج الالتهابات البكتيرية"},
    {"Ibuprofen", "إيبوبروفين", "400 mg", "مسكنات", "مضاد للالتهاب ومسكن للألم"},
    {"Metformin", "ميتفورمين", "850 mg", "السكري", "لخفض سكر الدم في النوع الثاني"},
    {"Omeprazole", "أوميبرازول", "20 mg", "الجهاز الهضمي", "لعلاج حموضة المعدة والقرحة"},
    {"Amlodipine", "أملوديبين", "5 mg", "القلب والضغط", "لعلاج ارتفاع ضغط الدم"},
    {"Atorvastatin", "أتورفاستاتين", "20 mg", "القلب والضغط", "لخفض الكوليسترول"},
    {"Azithromycin", "أزيثرومايسين", "250 mg", "مضادات حيوية", "مضاد حيوي واسع الطيف"},
    {"Ciprofloxacin", "سيبروفلوكساسين", "500 mg", "مضادات حيوية", "لعلاج التهابات المسالك البولية"},
    {"Diclofenac", "ديكلوفيناك", "50 mg", "مسكنات", "مضاد للالتهاب غير ستيرويدي"},
    {"Loratadine", "لوراتادين", "10 mg", "الحساسية", "مضاد للهيستامين"},
    {"Cetirizine", "سيتريزين", "10 mg", "الحساسية", "لعلاج أعراض الحساسية"},
    {"Salbutamol", "سالبوتامول", "100 mcg", "الجهاز التنفسي", "موسع للشعب الهوائية"},
    {"Prednisolone", "بريدنيزولون", "5 mg", "الهرمونات", "كورتيزون لعلاج الالتهابات"},
    {"Losartan", "لوسارتان", "50 mg", "القلب والضغط", "لعلاج ارتفاع ضغط الدم"},
    {"Lisinopril", "ليسينوبريل", "10 mg", "القلب والضغط", "مثبط للإنزيم المحول للأنجيوتنسين"},
    {"Bisoprolol", "بيسوبرولول", "5 mg", "القلب والضغط", "حاصر لمستقبلات بيتا"},
    {"Furosemide", "فوروسيميد", "40 mg", "القلب والضغط", "مدر للبول"},
    {"Hydrochlorothiazide", "هيدروكلوروثيازيد", "25 mg", "القلب والضغط", "مدر للبول لعلاج الضغط"},
    {"Aspirin", "أسبرين", "81 mg", "القلب والضغط", "مضاد لتجلط الدم"},
    {"Clopidogrel", "كلوبيدوجريل", "75 mg", "القلب والضغط", "مضاد لتكدس الصفائح"},
    {"Warfarin", "وارفارين", "5 mg", "القلب والضغط", "مضاد للتخثر"},
    {"Insulin Glargine", "إنسولين جلارجين", "100 IU/ml", "السكري", "إنسولين طويل المفعول"},
    {"Gliclazide", "جليكلازيد", "80 mg", "السكري", "لخفض سكر الدم"},
    {"Glibenclamide", "جليبنكلاميد", "5 mg", "السكري", "لخفض سكر الدم"},
    {"Sitagliptin", "سيتاجليبتين", "100 mg", "السكري", "لعلاج السكري من النوع الثاني"},
    {"Levothyroxine", "ليفوثيروكسين", "50 mcg", "الهرمونات", "لعلاج قصور الغدة الدرقية"},
    {"Esomeprazole", "إيزوميبرازول", "40 mg", "الجهاز الهضمي", "لعلاج الارتجاع المريئي"},
    {"Pantoprazole", "بانتوبرازول", "40 mg", "الجهاز الهضمي", "مثبط لمضخة البروتون"},
    {"Ranitidine", "رانيتيدين", "150 mg", "الجهاز الهضمي", "لتقليل حمض المعدة"},
    {"Metronidazole", "ميترونيدازول", "500 mg", "مضادات حيوية", "لعلاج الالتهابات الطفيلية واللاهوائية"},
    {"Doxycycline", "دوكسيسيكلين", "100 mg", "مضادات حيوية", "مضاد حيوي من التتراسيكلينات"},
    {"Cefuroxime", "سيفوروكسيم", "500 mg", "مضادات حيوية", "مضاد حيوي من السيفالوسبورينات"},
    {"Ceftriaxone", "سيفترياكسون", "1 g", "مضادات حيوية", "مضاد حيوي بالحقن"},
    {"Clarithromycin", "كلاريثرومايسين", "500 mg", "مضادات حيوية", "مضاد حيوي لعلاج التهابات الصدر"},
    {"Amoxicillin Clavulanate", "أموكسيسيلين كلافولانات", "625 mg", "مضادات حيوية", "مضاد حيوي مدعم"},
    {"Fluconazole", "فلوكونازول", "150 mg", "مضادات الفطريات", "لعلاج الالتهابات الفطرية"},
    {"Acyclovir", "أسيكلوفير", "400 mg", "مضادات الفيروسات", "لعلاج الهربس"},
    {"Albendazole", "ألبيندازول", "400 mg", "طاردات الديدان", "طارد للديدان"},
    {"Mebendazole", "ميبيندازول", "100 mg", "طاردات الديدان", "لعلاج الديدان المعوية"},
    {"Artemether Lumefantrine", "أرتيميثر لوميفانترين", "20/120 mg", "مضادات الملاريا", "لعلاج الملاريا"},
    {"Chloroquine", "كلوروكين", "250 mg", "مضادات الملاريا", "لعلاج الملاريا والوقاية منها"},
    {"Tramadol", "ترامادول", "50 mg", "مسكنات", "مسكن للألم المتوسط والشديد"},
    {"Naproxen", "نابروكسين", "500 mg", "مسكنات", "مضاد للالتهاب"},
    {"Mefenamic Acid", "حمض الميفيناميك", "500 mg", "مسكنات", "مسكن لآلام الدورة"},
    {"Ketoprofen", "كيتوبروفين", "100 mg", "مسكنات", "مضاد للالتهاب"},
    {"Montelukast", "مونتيلوكاست", "10 mg", "الجهاز التنفسي", "للوقاية من نوبات الربو"},
    {"Budesonide", "بوديسونيد", "200 mcg", "الجهاز التنفسي", "كورتيزون استنشاقي"},
    {"Ambroxol", "أمبروكسول", "30 mg", "الجهاز التنفسي", "طارد للبلغم"},
    {"Dextromethorphan", "ديكستروميثورفان", "15 mg", "الجهاز التنفسي", "مهدئ للسعال"},
    {"Chlorpheniramine", "كلورفينيرامين", "4 mg", "الحساسية", "مضاد للهيستامين"},
    {"Fexofenadine", "فيكسوفينادين", "180 mg", "الحساسية", "مضاد للحساسية لا يسبب النعاس"},
    {"Domperidone", "دومبيريدون", "10 mg", "الجهاز الهضمي", "مضاد للغثيان"},
    {"Metoclopramide", "ميتوكلوبراميد", "10 mg", "الجهاز الهضمي", "مضاد للقيء"},
    {"Loperamide", "لوبيراميد", "2 mg", "الجهاز الهضمي", "لعلاج الإسهال"},
    {"Oral Rehydration Salts", "أملاح الإرواء الفموي", "20.5 g", "الجهاز الهضمي", "لتعويض السوائل"},
    {"Hyoscine Butylbromide", "هيوسين بيوتيل بروميد", "10 mg", "الجهاز الهضمي", "مضاد للتقلصات"},
    {"Lactulose", "لاكتولوز", "3.3 g/5 ml", "الجهاز الهضمي", "ملين"},
    {"Ferrous Sulfate", "كبريتات الحديدوز", "200 mg", "الفيتامينات والمعادن", "لعلاج فقر الدم"},
    {"Folic Acid", "حمض الفوليك", "5 mg", "الفيتامينات والمعادن", "مكمل للحوامل"},
    {"Vitamin D3", "فيتامين د3", "1000 IU", "الفيتامينات والمعادن", "لعلاج نقص فيتامين د"},
    {"Calcium Carbonate", "كربونات الكالسيوم", "500 mg", "الفيتامينات والمعادن", "مكمل للكالسيوم"},
    {"Vitamin B12", "فيتامين ب12", "1000 mcg", "الفيتامينات والمعادن", "لعلاج نقص فيتامين ب12"},
    {"Zinc Sulfate", "كبريتات الزنك", "20 mg", "الفيتامينات والمعادن", "مكمل للزنك"},
    {"Sertraline", "سيرترالين", "50 mg", "الأعصاب والنفسية", "مضاد للاكتئاب"},
    {"Fluoxetine", "فلوكستين", "20 mg", "الأعصاب والنفسية", "مضاد للاكتئاب"},
    {"Diazepam", "ديازيبام", "5 mg", "الأعصاب والنفسية", "مهدئ"},
    {"Carbamazepine", "كاربامازيبين", "200 mg", "الأعصاب والنفسية", "مضاد للصرع"},
    {"Sodium Valproate", "فالبروات الصوديوم", "500 mg", "الأعصاب والنفسية", "مضاد للصرع"},
    {"Gabapentin", "جابابنتين", "300 mg", "الأعصاب والنفسية", "لعلاج آلام الأعصاب"},
    {"Amitriptyline", "أميتريبتيلين", "25 mg", "الأعصاب والنفسية", "مضاد للاكتئاب ومسكن للأعصاب"},
    {"Tamsulosin", "تامسولوسين", "0.4 mg", "المسالك البولية", "لعلاج تضخم البروستاتا"},
    {"Sildenafil", "سيلدينافيل", "50 mg", "المسالك البولية", "موسع للأوعية"},
    {"Spironolactone", "سبيرونولاكتون", "25 mg", "القلب والضغط", "مدر للبول حافظ للبوتاسيوم"},
    {"Digoxin", "ديجوكسين", "0.25 mg", "القلب والضغط", "لعلاج قصور القلب"},
    {"Nitroglycerin", "نيتروجليسرين", "0.5 mg", "القلب والضغط", "لعلاج الذبحة الصدرية"},
    {"Enoxaparin", "إينوكسابارين", "40 mg", "القلب والضغط", "مضاد للتخثر بالحقن"},
    {"Hydrocortisone", "هيدروكورتيزون", "1 %", "الجلدية", "كريم للالتهابات الجلدية"},
    {"Clotrimazole", "كلوتريمازول", "1 %", "الجلدية", "مضاد للفطريات الموضعية"},
    {"Mupirocin", "موبيروسين", "2 %", "الجلدية", "مضاد حيوي موضعي"},
    {"Permethrin", "بيرميثرين", "5 %", "الجلدية", "لعلاج الجرب"},
    {"Tetracycline Eye Ointment", "مرهم تتراسيكلين للعين", "1 %", "العيون", "لعلاج التهابات العين"},
};

// Position decides which ids carry a brand. A brand is held for one full pass over the generics,
// so with 82 generics the first brand covers ids 1 to 82 and the second ids 83 to 164. The 32
// brands are used up after 82 * 32 = 2624 entries, and then the first one returns.
constexpr const char *kBrands[] = {
    "Shifa", "Yemen Drug", "Global Pharma", "Modern Pharma", "Pharmacare", "Hikma", "Julphar", "SPIMACO",
    "Tabuk", "Jamjoom", "Pfizer", "Novartis", "Sanofi", "GSK", "Bayer", "Abbott", "Sandoz", "Teva", "Cipla",
    "Sun Pharma", "EIPICO", "Pharco", "Amoun", "Dar Al Dawa", "Kuwait Saudi Pharma", "Riyadh Pharma",
    "Aja Pharma", "Jazeera Pharma", "Gulf Pharma", "Sabaa Pharma", "Aden Pharma", "Taiz Pharma",
};

// The two names go to different places: `name` is sent as "form", while `nameAr` is just a word
// inside the Arabic product name.
struct Form {
  const char *name;
  const char *nameAr;
};

// The order matters because the form is picked by position: index 0 gives Tablet, index 9
// Suppository, and index 10 comes round to Tablet again.
constexpr Form kForms[] = {
    {"Tablet", "أقراص"},    {"Capsule", "كبسولات"}, {"Syrup", "شراب"},       {"Injection", "حقن"},
    {"Suspension", "معلق"}, {"Cream", "كريم"},      {"Drops", "قطرة"},       {"Effervescent", "فوار"},
    {"Sachet", "أكياس"},    {"Suppository", "تحاميل"},
};

// The counts follow the tables, so a new row is picked up without further edits, but it also
// shifts later entries: with an 83rd generic, index 82 would be that new row with the first brand
// instead of Paracetamol with the second. The casts to int keep the arithmetic in medication()
// signed; std::size yields an unsigned type, which would convert `i` as well.
constexpr int kGenericCount = int(std::size(kGenerics));
constexpr int kBrandCount = int(std::size(kBrands));
constexpr int kFormCount = int(std::size(kForms));

// Builds the entry for a zero-based index, which must not be negative, since a negative remainder
// would index before the start of the tables. For i = 100: generic 100 % 82 = 18
// (Hydrochlorothiazide), round 1 and so the second brand, form 100 % 10 = 0 (Tablet), pack 30,
// price 4000 and id 101. The result depends on `i` and the tables alone, so an id keeps its
// content from run to run.
Json medication(int i) {
  const Generic &generic = kGenerics[i % kGenericCount];
  // The number of complete passes over the generics: 0 for i = 0 to 81, 1 for i = 82 to 163.
  // Moving to the next brand only after a full pass gives each generic and brand pair once before
  // pairs repeat.
  const int round = i / kGenericCount;
  const char *brand = kBrands[round % kBrandCount];
  // Adding `i` changes the form from one entry to the next; the quotient adds one more step each
  // time the brands have run out. At i = 2624 the generic and brand are those of i = 0, but the
  // form is (1 + 2624) % 10 = 5, Cream, where i = 0 has Tablet. Parentheses matter here: the sum
  // must be formed before the remainder to stay inside the table.
  const Form &form = kForms[(round / kBrandCount + i) % kFormCount];
  // Gives packs of 10, 20 or 30, changing every seven entries: i = 0 to 6 gives 10, 7 to 13 gives
  // 20, 14 to 20 gives 30, and 21 starts again at 10.
  const int pack = 10 + 10 * ((i / 7) % 3);
  // Every entry starts complete, and the steps below then take keys away or replace values. The
  // price stays between 300 and 9999: i = 262 gives 300 + 9694 = 9994, and i = 263 wraps to 300 +
  // 31 = 331. As 37 and 9700 share no factor, the computed price does not repeat within 9700
  // consecutive entries. The brand appears in "name" only; "name_ar" carries the form instead.
  Json entry = {{"id", i + 1},
                {"name", std::string(generic.name) + " " + brand + " " + std::to_string(pack)},
                {"name_ar", std::string(generic.nameAr) + " " + form.nameAr + " " + std::to_string(pack)},
                {"form", form.name},
                {"strength", generic.strength},
                {"active_ingredient", generic.name},
                {"price", 300 + (i * 37) % 9700},
                {"category", generic.category},
                {"description", std::string(generic.use) + " - عبوة " + std::to_string(pack)}};
  // Now and then the keys that real data leaves out.
  if (i % 97 == 5)
    entry.erase("active_ingredient");
  // First met at i = 7, id 8. The form's Arabic word stays in "name_ar", which was put together
  // before the key is removed. An index that also met the previous condition has already lost
  // "active_ingredient", and erasing an absent key does nothing.
  if (i % 211 == 7) {
    entry.erase("form");
    entry.erase("strength");
    entry.erase("active_ingredient");
  }
  // Missing and empty Arabic names are separate cases: i = 9 has no "name_ar" key, while i = 11
  // has the key with an empty string. The order settles an overlap: i = 2043 leaves remainder 9 by
  // 113 and 11 by 127, so the key would be erased here and put back empty by the next step.
  if (i % 113 == 9)
    entry.erase("name_ar");
  if (i % 127 == 11)
    entry["name_ar"] = "";
  // The key stays with a null value, as at i = 13, so a reader that merely tests for the key's
  // presence still finds it.
  if (i % 131 == 13)
    entry["price"] = nullptr;
  // Sends the price as text with decimals instead of an integer: i = 17 gives "267.50" and i = 154
  // gives "404.50". The remainder keeps the whole part between 250 and 1249. Coming after the null
  // case, this one wins where both conditions hold, as they do for i = 5908.
  if (i % 137 == 17)
    entry["price"] = std::to_string(250 + i % 1000) + ".50";
  // Here the free text moves to another key: i = 19, id 20, has "notes" and no "description".
  if (i % 149 == 19) {
    entry.erase("description");
    entry["notes"] = "يصرف بوصفة طبية";
  }
  return entry;
}

// Used for both the three-character categories and their sub-codes. No field links the two levels:
// diagnoses() finds the parent from the text of `code`, so a sub-code must be its parent's code, a
// dot and the rest, as in "J45" and "J45.0".
struct Disease {
  const char *code;
  const char *name;
  const char *nameAr;
};

// Real ICD-10 codes.
constexpr Disease kDiseases[] = {
    {"J45", "Asthma", "الربو"},
    {"E11", "Type 2 diabetes mellitus", "داء السكري من النوع الثاني"},
    {"E10", "Type 1 diabetes mellitus", "داء السكري من النوع الأول"},
    {"I10", "Essential (primary) hypertension", "ارتفاع ضغط الدم الأساسي"},
    {"I20", "Angina pectoris", "الذبحة الصدرية"},
    {"I21", "Acute myocardial infarction", "احتشاء عضلة القلب الحاد"},
    {"I50", "Heart failure", "قصور القلب"},
    {"I63", "Cerebral infarction", "السكتة الدماغية الإقفارية"},
    {"J00", "Acute nasopharyngitis (common cold)", "الزكام"},
    {"J02", "Acute pharyngitis", "التهاب البلعوم الحاد"},
    {"J03", "Acute tonsillitis", "التهاب اللوزتين الحاد"},
    {"J18", "Pneumonia, organism unspecified", "الالتهاب الرئوي"},
    {"J44", "Chronic obstructive pulmonary disease", "مرض الانسداد الرئوي المزمن"},
    {"A00", "Cholera", "الكوليرا"},
    {"A01", "Typhoid and paratyphoid fevers", "حمى التيفوئيد ونظيرة التيفوئيد"},
    {"A09", "Infectious gastroenteritis and colitis", "التهاب المعدة والأمعاء المعدي"},
    {"A15", "Respiratory tuberculosis", "السل الرئوي"},
    {"A90", "Dengue fever", "حمى الضنك"},
    {"A92", "Chikungunya virus disease", "حمى الشيكونغونيا"},
    {"B50", "Plasmodium falciparum malaria", "الملاريا المنجلية"},
    {"B54", "Unspecified malaria", "الملاريا"},
    {"B05", "Measles", "الحصبة"},
    {"B01", "Varicella (chickenpox)", "جدري الماء"},
    {"B15", "Acute hepatitis A", "التهاب الكبد الوبائي أ"},
    {"B16", "Acute hepatitis B", "التهاب الكبد الوبائي ب"},
    {"B18", "Chronic viral hepatitis", "التهاب الكبد الفيروسي المزمن"},
    {"D50", "Iron deficiency anaemia", "فقر الدم بعوز الحديد"},
    {"D57", "Sickle-cell disorders", "فقر الدم المنجلي"},
    {"E03", "Hypothyroidism", "قصور الغدة الدرقية"},
    {"E05", "Thyrotoxicosis", "فرط نشاط الغدة الدرقية"},
    {"E66", "Obesity", "السمنة"},
    {"E78", "Disorders of lipoprotein metabolism", "اضطرابات الدهون في الدم"},
    {"E43", "Severe protein-energy malnutrition", "سوء التغذية الحاد الوخيم"},
    {"F32", "Depressive episode", "نوبة اكتئاب"},
    {"F41", "Anxiety disorders", "اضطرابات القلق"},
    {"G40", "Epilepsy", "الصرع"},
    {"G43", "Migraine", "الصداع النصفي"},
    {"H10", "Conjunctivitis", "التهاب الملتحمة"},
    {"H66", "Suppurative otitis media", "التهاب الأذن الوسطى القيحي"},
    {"K21", "Gastro-oesophageal reflux disease", "مرض الارتجاع المعدي المريئي"},
    {"K25", "Gastric ulcer", "قرحة المعدة"},
    {"K29", "Gastritis and duodenitis", "التهاب المعدة والاثني عشر"},
    {"K35", "Acute appendicitis", "التهاب الزائدة الدودية الحاد"},
    {"K80", "Cholelithiasis", "حصوات المرارة"},
    {"L20", "Atopic dermatitis", "التهاب الجلد التأتبي"},
    {"L40", "Psoriasis", "الصدفية"},
    {"M54", "Dorsalgia (back pain)", "آلام الظهر"},
    {"M17", "Gonarthrosis", "خشونة الركبة"},
    {"M10", "Gout", "النقرس"},
    {"N18", "Chronic kidney disease", "مرض الكلى المزمن"},
    {"N20", "Calculus of kidney and ureter", "حصوات الكلى والحالب"},
    {"N39", "Urinary tract infection", "التهاب المسالك البولية"},
    {"O24", "Diabetes mellitus in pregnancy", "سكري الحمل"},
    {"R50", "Fever of other and unknown origin", "حمى مجهولة السبب"},
};

// A row becomes one catalog entry. The sign of `cost` selects the shape of the price fields, so a
// negative number is a marker and is not sent to the client.
struct Procedure {
  const char *name;
  const char *nameAr;
  // Sent as "procedure_type" and repeated at the end of "details".
  const char *type;
  int cost;  // rials; -1: cost null, price sent instead; 0: free
};

// Row order sets the ids, from 1 for Complete Blood Count to 30 for Endoscopy, so new rows belong
// at the end if existing ids are to stay. Both special costs occur here: -1, for example in Wound
// Dressing, and 0 in Blood Pressure Check.
constexpr Procedure kProcedures[] = {
    {"Complete Blood Count", "تعداد الدم الكامل", "تحاليل مخبرية", 3000},
    {"Fasting Blood Sugar", "سكر الدم الصائم", "تحاليل مخبرية", 1500},
    {"HbA1c", "السكر التراكمي", "تحاليل مخبرية", 6000},
    {"Lipid Profile", "دهون الدم", "تحاليل مخبرية", 8000},
    {"Liver Function Tests", "وظائف الكبد", "تحاليل مخبرية", 9000},
    {"Kidney Function Tests", "وظائف الكلى", "تحاليل مخبرية", 7000},
    {"Malaria Smear", "فحص الملاريا", "تحاليل مخبرية", 1000},
    {"Urinalysis", "تحليل البول", "تحاليل مخبرية", 1200},
    {"Chest X-Ray", "أشعة سينية للصدر", "أشعة", 5000},
    {"Abdominal Ultrasound", "موجات فوق صوتية للبطن", "أشعة", 10000},
    {"Pregnancy Ultrasound", "تصوير الحمل بالموجات فوق الصوتية", "أشعة", 8000},
    {"CT Scan of Head", "أشعة مقطعية للرأس", "أشعة", 45000},
    {"MRI of Knee", "رنين مغناطيسي للركبة", "أشعة", 90000},
    {"Electrocardiogram", "تخطيط القلب الكهربائي", "فحوصات القلب", 4000},
    {"Echocardiogram", "تخطيط صدى القلب", "فحوصات القلب", 25000},
    {"Wound Dressing", "غيار جرح", "إجراءات تمريضية", -1},
    {"Intramuscular Injection", "حقنة عضلية", "إجراءات تمريضية", -1},
    {"Blood Pressure Check", "قياس ضغط الدم", "إجراءات تمريضية", 0},
    {"Suturing of Wound", "خياطة جرح", "جراحة صغرى", 12000},
    {"Appendectomy", "استئصال الزائدة الدودية", "جراحة عامة", 350000},
    {"Cholecystectomy", "استئصال المرارة بالمنظار", "جراحة عامة", 500000},
    {"Caesarean Section", "ولادة قيصرية", "نساء وولادة", 400000},
    {"Normal Delivery", "ولادة طبيعية", "نساء وولادة", 150000},
    {"Cataract Surgery", "عملية المياه البيضاء", "جراحة العيون", 300000},
    {"Tooth Extraction", "خلع سن", "طب الأسنان", 8000},
    {"Dental Filling", "حشوة سن", "طب الأسنان", 15000},
    {"Hemodialysis Session", "جلسة غسيل كلوي", "الكلى", 35000},
    {"Physiotherapy Session", "جلسة علاج طبيعي", "العلاج الطبيعي", -1},
    {"Nebulizer Session", "جلسة بخار", "إجراءات تمريضية", 2500},
    {"Endoscopy", "منظار المعدة", "مناظير", 60000},
};

}  // namespace

// Generates the whole list anew on each call and hands it to the caller by value, so changing the
// result affects no later call. The loop starts at 0 while ids start at 1, which puts id n at
// array position n - 1.
Json medications() {
  Json list = Json::array();
  for (int i = 0; i < medicationCount; ++i)
    list.push_back(medication(i));
  return list;
}

// Real ICD-10 sub-codes of some of the diseases above, listed after them.
constexpr Disease kSubCodes[] = {
    {"J45.0", "Predominantly allergic asthma", "الربو التحسسي غالباً"},
    {"J45.1", "Nonallergic asthma", "الربو غير التحسسي"},
    {"J45.8", "Mixed asthma", "الربو المختلط"},
    {"J45.9", "Asthma, unspecified", "الربو غير المحدد"},
    {"E11.2", "Type 2 diabetes mellitus with renal complications", "داء السكري من النوع الثاني مع مضاعفات كلوية"},
    {"E11.3", "Type 2 diabetes mellitus with ophthalmic complications", "داء السكري من النوع الثاني مع مضاعفات عينية"},
    {"E11.4", "Type 2 diabetes mellitus with neurological complications", "داء السكري من النوع الثاني مع مضاعفات عصبية"},
    {"E11.9", "Type 2 diabetes mellitus without complications", "داء السكري من النوع الثاني دون مضاعفات"},
    {"E10.1", "Type 1 diabetes mellitus with ketoacidosis", "داء السكري من النوع الأول مع حماض كيتوني"},
    {"E10.9", "Type 1 diabetes mellitus without complications", "داء السكري من النوع الأول دون مضاعفات"},
    {"I20.0", "Unstable angina", "الذبحة الصدرية غير المستقرة"},
    {"I20.9", "Angina pectoris, unspecified", "الذبحة الصدرية غير المحددة"},
    {"I21.0", "Acute transmural myocardial infarction of anterior wall", "احتشاء حاد عبر جدار عضلة القلب الأمامي"},
    {"I21.1", "Acute transmural myocardial infarction of inferior wall", "احتشاء حاد عبر جدار عضلة القلب السفلي"},
    {"I21.4", "Acute subendocardial myocardial infarction", "احتشاء عضلة القلب الحاد تحت الشغاف"},
    {"I21.9", "Acute myocardial infarction, unspecified", "احتشاء عضلة القلب الحاد غير المحدد"},
    {"I50.0", "Congestive heart failure", "قصور القلب الاحتقاني"},
    {"I50.1", "Left ventricular failure", "قصور البطين الأيسر"},
    {"I50.9", "Heart failure, unspecified", "قصور القلب غير المحدد"},
    {"I63.9", "Cerebral infarction, unspecified", "السكتة الدماغية الإقفارية غير المحددة"},
    {"J02.0", "Streptococcal pharyngitis", "التهاب البلعوم العقدي"},
    {"J02.9", "Acute pharyngitis, unspecified", "التهاب البلعوم الحاد غير المحدد"},
    {"J03.0", "Streptococcal tonsillitis", "التهاب اللوزتين العقدي"},
    {"J03.9", "Acute tonsillitis, unspecified", "التهاب اللوزتين الحاد غير المحدد"},
    {"J18.0", "Bronchopneumonia, unspecified", "الالتهاب الرئوي القصبي غير المحدد"},
    {"J18.1", "Lobar pneumonia, unspecified", "الالتهاب الرئوي الفصي غير المحدد"},
    {"J18.9", "Pneumonia, unspecified", "الالتهاب الرئوي غير المحدد"},
    {"J44.0", "Chronic obstructive pulmonary disease with acute lower respiratory infection", "مرض الانسداد الرئوي المزمن مع عدوى حادة في الجهاز التنفسي السفلي"},
    {"J44.1", "Chronic obstructive pulmonary disease with acute exacerbation", "مرض الانسداد الرئوي المزمن مع تفاقم حاد"},
    {"J44.9", "Chronic obstructive pulmonary disease, unspecified", "مرض الانسداد الرئوي المزمن غير المحدد"},
    {"A01.0", "Typhoid fever", "حمى التيفوئيد"},
    {"A01.1", "Paratyphoid fever A", "حمى نظيرة التيفوئيد أ"},
    {"A15.0", "Tuberculosis of lung", "سل الرئة"},
    {"B18.1", "Chronic viral hepatitis B without delta-agent", "التهاب الكبد الفيروسي المزمن ب دون العامل دلتا"},
    {"B18.2", "Chronic viral hepatitis C", "التهاب الكبد الفيروسي المزمن ج"},
    {"B50.0", "Plasmodium falciparum malaria with cerebral complications", "الملاريا المنجلية مع مضاعفات دماغية"},
    {"B50.9", "Plasmodium falciparum malaria, unspecified", "الملاريا المنجلية غير المحددة"},
    {"D50.0", "Iron deficiency anaemia secondary to blood loss (chronic)", "فقر الدم بعوز الحديد التالي لنزف مزمن"},
    {"D50.9", "Iron deficiency anaemia, unspecified", "فقر الدم بعوز الحديد غير المحدد"},
    {"D57.0", "Sickle-cell anaemia with crisis", "فقر الدم المنجلي مع نوبة"},
    {"D57.1", "Sickle-cell anaemia without crisis", "فقر الدم المنجلي دون نوبة"},
    {"E03.9", "Hypothyroidism, unspecified", "قصور الغدة الدرقية غير المحدد"},
    {"E05.0", "Thyrotoxicosis with diffuse goitre", "فرط نشاط الغدة الدرقية مع دراق منتشر"},
    {"E66.0", "Obesity due to excess calories", "السمنة الناتجة عن فرط السعرات"},
    {"E66.9", "Obesity, unspecified", "السمنة غير المحددة"},
    {"E78.0", "Pure hypercholesterolaemia", "فرط كوليسترول الدم الصرف"},
    {"E78.5", "Hyperlipidaemia, unspecified", "فرط شحميات الدم غير المحدد"},
    {"F32.0", "Mild depressive episode", "نوبة اكتئاب خفيفة"},
    {"F32.1", "Moderate depressive episode", "نوبة اكتئاب متوسطة"},
    {"F32.2", "Severe depressive episode without psychotic symptoms", "نوبة اكتئاب شديدة دون أعراض ذهانية"},
    {"F41.0", "Panic disorder", "اضطراب الهلع"},
    {"F41.1", "Generalized anxiety disorder", "اضطراب القلق المعمم"},
    {"G40.9", "Epilepsy, unspecified", "الصرع غير المحدد"},
    {"G43.0", "Migraine without aura", "الصداع النصفي دون أورة"},
    {"G43.1", "Migraine with aura", "الصداع النصفي مع أورة"},
    {"H66.9", "Otitis media, unspecified", "التهاب الأذن الوسطى غير المحدد"},
    {"K21.0", "Gastro-oesophageal reflux disease with oesophagitis", "مرض الارتجاع المعدي المريئي مع التهاب المريء"},
    {"K21.9", "Gastro-oesophageal reflux disease without oesophagitis", "مرض الارتجاع المعدي المريئي دون التهاب المريء"},
    {"K29.7", "Gastritis, unspecified", "التهاب المعدة غير المحدد"},
    {"K80.2", "Calculus of gallbladder without cholecystitis", "حصوات المرارة دون التهاب المرارة"},
    {"L20.9", "Atopic dermatitis, unspecified", "التهاب الجلد التأتبي غير المحدد"},
};

// Walks the categories in table order and puts each one's sub-codes directly behind it, so one
// running id covers both levels. Asthma gets id 1, its four sub-codes 2 to 5, and Type 2 diabetes
// 6. The 54 categories and 61 sub-codes take ids 1 to 115, leaving 116 for the closing entry.
// Adding a sub-code therefore moves the id of everything listed after it.
Json diagnoses() {
  Json list = Json::array();
  int id = 1;
  for (const Disease &disease : kDiseases) {
    // Each inner pair begins with a string key, which is what makes the nested braces one JSON
    // object rather than an array of arrays. The std::string wrapper is needed because two
    // character pointers cannot be joined with +.
    list.push_back({{"id", id++},
                    {"name", disease.name},
                    {"name_ar", disease.nameAr},
                    {"icd_10_code", disease.code},
                    {"category", "ICD-10"},
                    {"description", std::string("رمز ") + disease.code + " في التصنيف الدولي للأمراض"}});
    // The dot is part of the prefix, so "J45." accepts "J45.0" but not the bare category code.
    // Building it here spares a new string for each sub-code tested.
    const std::string prefix = std::string(disease.code) + ".";
    for (const Disease &sub : kSubCodes) {
      // Compares the start of the sub-code without copying it. substr() shortens the count when
      // the code is shorter than the prefix, so short codes simply fail to match. The full table
      // is scanned for each category, so sub-codes need not be grouped by parent, but one whose
      // category is not in kDiseases would never be listed.
      if (std::string_view(sub.code).substr(0, prefix.size()) != prefix)
        continue;
      // Sub-codes have no "description", unlike their categories, so readers of this list must
      // cope with the key being absent.
      list.push_back({{"id", id++},
                      {"name", sub.name},
                      {"name_ar", sub.nameAr},
                      {"icd_10_code", sub.code},
                      {"category", "ICD-10"}});
    }
  }
  // One entry without a code.
  list.push_back({{"id", id}, {"name", "Unclassified condition"}, {"name_ar", "حالة غير مصنفة"}, {"icd_10_code", ""}});
  // The last entry takes the current id without advancing it, as nothing follows. It has neither
  // "category" nor "description", and its code is present but empty.
  return list;
}

// Produces one entry per table row in table order. The key "price" exists only on rows with a
// negative cost; on the others "cost" holds the amount.
Json procedures() {
  Json list = Json::array();
  int id = 1;
  for (const Procedure &procedure : kProcedures) {
    Json entry = {{"id", id},
                  {"name", procedure.name},
                  {"name_ar", procedure.nameAr},
                  {"procedure_type", procedure.type},
                  {"cost", procedure.cost}};
    // Strictly below zero, so that a free procedure keeps the number 0 and is not mistaken for one
    // without a cost. Wound Dressing, id 16, has -1 and is sent with "cost" null and "price"
    // 15000; Blood Pressure Check, id 18, is sent with "cost" 0 and no "price". The assignment
    // replaces the -1 already stored in the entry.
    if (procedure.cost < 0) {
      entry["cost"] = nullptr;
      entry["price"] = 15000;
    }
    entry["details"] = std::string("إجراء من نوع ") + procedure.type;
    // The entry is moved into the list to avoid copying its strings, so it must not be read after
    // this point; extra fields have to be set above.
    list.push_back(std::move(entry));
    ++id;
  }
  return list;
}

}  // namespace qelora::sandbox::guides
