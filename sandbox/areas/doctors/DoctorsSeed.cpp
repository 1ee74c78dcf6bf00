// The demo doctor directory: doctors of every specialty in clinics across
// Yemen, their working hours, and simple generated pictures.
#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "DoctorsArea.h"
#include "core/Db.h"
#include "core/MediaStore.h"
#include "core/Png.h"
#include "core/Seeding.h"

namespace qelora::sandbox::doctors {
namespace {

// The pointers refer to string literals, which live as long as the program. There is no table of
// clinics: seedDoctors copies these texts into the row of each doctor who works there, so a later
// change to one doctor's clinic does not touch the others.
struct Clinic {
  const char *name;
  const char *address;
  const char *phone;
};

// DoctorSeed::clinic is a position in this array, counted from 0, so 9 is the centre in المكلا and
// 13 the last valid index. New clinics belong at the end: one inserted in the middle would move
// the doctors of the later entries to the wrong clinic.
const std::array<Clinic, 14> kClinics = {{
    {"مجمع الشفاء الطبي التخصصي", "صنعاء - شارع الزبيري، جوار جولة كنتاكي", "01-412345"},
    {"مستشفى السلام التخصصي", "صنعاء - شارع حدة، جوار مجمع حدة التجاري", "01-441122"},
    {"مركز القلب التخصصي", "صنعاء - شارع الستين الشمالي", "01-503060"},
    {"عيادات الأمل التخصصية", "عدن - كريتر، شارع الملكة أروى", "02-255310"},
    {"مستشفى الوفاء الأهلي", "عدن - المنصورة، شارع التسعين", "02-346718"},
    {"مجمع الرازي الطبي", "تعز - شارع جمال، جوار مكتب البريد", "04-215678"},
    {"مركز النور لطب وجراحة العيون", "صنعاء - شارع تعز، جوار جامعة العلوم والتكنولوجيا", "01-620514"},
    {"عيادات ابتسامة لطب الأسنان", "صنعاء - شارع الخمسين، قرب جولة الرويشان", "777345120"},
    {"مستشفى الحكمة الأهلي", "إب - شارع العدين، بجوار جامعة إب", "04-412233"},
    {"مركز حضرموت الطبي", "المكلا - حي الشرج، الشارع العام", "05-302145"},
    {"عيادة الطفل السعيد", "الحديدة - شارع صنعاء، جوار دوار الساعة", "03-218844"},
    {"مجمع ابن سينا الطبي", "ذمار - شارع رداع، مقابل المستشفى العام", "06-503377"},
    {"عيادات الجلدية والتجميل الحديثة", "عدن - خور مكسر، شارع العريش", "733118240"},
    {"مركز المخ والأعصاب التخصصي", "صنعاء - شارع الجزائر، جوار مستشفى الكويت", "01-460980"},
}};

// Weekly working hours; days count from Monday = 0 (Saturday 5, Sunday 6).
struct HoursRow {
  // From 0 to 6; the CHECK on doctor_schedules refuses any other value.
  int day;
  // Zero-padded "HH:MM". The text is stored as it stands and sorted as text, so "9:00" would come
  // after "17:00".
  const char *start;
  const char *end;
};
// The day names in a value are read in two ways. EveningSatThu and MorningSunWed are spans,
// Saturday to Thursday and Sunday to Wednesday, while the other patterns list single days:
// SplitSatMonWed is Saturday, Monday and Wednesday only.
enum class Hours { Usual, EveningSatThu, MorningSunWed, SplitSatMonWed, AfternoonSatTueThu, ThuFri };

// Gives one row for each opening period, not for each day, so a day with a break in it has two
// rows. The order of the rows carries no meaning, because Doctors::hours sorts them when it reads.
std::vector<HoursRow> hoursRows(Hours hours) {
  switch (hours) {
    case Hours::Usual:
      // An empty list is meaningful here: a doctor without schedule rows counts as working the
      // usual evening hours.
      return {};
    // The span crosses the end of the numbering: Saturday 5 and Sunday 6 are followed by Monday 0
    // up to Thursday 3. Friday, 4, is the day off.
    case Hours::EveningSatThu:
      return {{5, "17:00", "21:00"}, {6, "17:00", "21:00"}, {0, "17:00", "21:00"},
              {1, "17:00", "21:00"}, {2, "17:00", "21:00"}, {3, "17:00", "21:00"}};
    case Hours::MorningSunWed:
      return {{6, "09:00", "13:00"}, {0, "09:00", "13:00"}, {1, "09:00", "13:00"}, {2, "09:00", "13:00"}};
    // Three days with a morning and an afternoon period each, so six rows.
    case Hours::SplitSatMonWed:
      return {{5, "09:00", "12:00"}, {5, "16:00", "20:00"}, {0, "09:00", "12:00"},
              {0, "16:00", "20:00"}, {2, "09:00", "12:00"}, {2, "16:00", "20:00"}};
    case Hours::AfternoonSatTueThu:
      return {{5, "16:00", "20:00"}, {1, "16:00", "20:00"}, {3, "16:00", "20:00"}};
    // The one pattern with a row for Friday (4).
    case Hours::ThuFri:
      return {{3, "15:00", "19:00"}, {4, "15:00", "19:00"}};
  }
  // Reached only with a value that is none of the enumerators. The switch has no default label, so
  // a compiler can warn when a new pattern lacks its case.
  return {};
}

// Biographies: Markdown, Arabic and English sections under "## [AR]" and
// "### [EN]" headings, Arabic alone, or (once) English alone.
constexpr const char *kBioMaqtari = R"md(## [AR]
استشاري جراحة العظام والمفاصل والإصابات الرياضية، حاصل على البورد العربي في جراحة العظام.

- تبديل مفصل الركبة والورك
- مناظير المفاصل وإصلاح الرباط الصليبي
- علاج كسور الأطفال والتشوهات

### [EN]
Consultant orthopaedic surgeon (Arab Board), specialised in sports injuries.

- Knee and hip replacement
- Arthroscopy and ACL reconstruction
- Paediatric fractures and deformities)md";

// With the md delimiter only the sequence )md" ends the literal, so the closing parentheses of
// links can stand in the text. Line breaks and leading spaces are stored too; indenting these
// lines to match the code would change the Markdown. This biography combines bold text, web links
// in both languages and a tel: link.
constexpr const char *kBioHakimi = R"md(## [AR]
استشاري أمراض القلب والقسطرة التداخلية، زميل الجمعية الأوروبية لأمراض القلب.

يستقبل حالات **ارتفاع ضغط الدم** وقصور القلب واضطرابات النظم، ويجري تخطيط وإيكو القلب في العيادة.

للاستفسار: [موقع المركز](https://example.org/heart-center) أو [اتصل بالعيادة](tel:01503060)

### [EN]
Consultant cardiologist and interventional cardiologist, Fellow of the European Society of Cardiology.

Hypertension, heart failure and arrhythmia clinics; ECG and echocardiography on site.
See the [centre's page](https://example.org/heart-center).)md";

// Arabic alone, without a heading. The two literals are joined with no line break, and the blank
// at the end of the first keeps the words apart.
constexpr const char *kBioAhdal =
    "أخصائية الباطنية العامة، خبرة في متابعة مرضى السكري والضغط وأمراض الغدة الدرقية، "
    "وعلاج التهابات الجهاز الهضمي والكبد.";

// A list without any section heading. The phone link shows its number in groups, while the tel:
// target holds digits only.
constexpr const char *kBioHubaishi = R"md(أخصائي طب الأطفال وحديثي الولادة.

- متابعة النمو والتطعيمات
- علاج الإسهال والجفاف والتهابات الصدر عند الأطفال

للطوارئ الليلية: [777 112 233](tel:777112233))md";

constexpr const char *kBioDhabbi = R"md(## [AR]
استشاري الجراحة العامة والمناظير: استئصال المرارة والزائدة بالمنظار، وإصلاح الفتق، وجراحات الغدة الدرقية.

### [EN]
Consultant general and laparoscopic surgeon: gallbladder and appendix surgery, hernia repair and thyroid surgery.)md";

constexpr const char *kBioJunaid = R"md(## [AR]
استشارية النساء والولادة وعلاج العقم، ومتابعة الحمل الحرج والولادة الطبيعية والقيصرية.

### [EN]
Consultant obstetrician and gynaecologist: infertility, high-risk pregnancy, normal and caesarean delivery.)md";

// The link forms a paragraph of its own after Arabic text that has no heading.
constexpr const char *kBioShami = R"md(أخصائي طب وجراحة العيون: تصحيح النظر بالليزك، وعمليات المياه البيضاء (الساد)، ومتابعة اعتلال الشبكية السكري.

[موقع العيادة](https://example.org/alnoor-eye))md";

constexpr const char *kBioQubati =
    "أخصائي الأنف والأذن والحنجرة: التهابات الجيوب الأنفية، اللحمية واللوزتين، وضعف السمع عند الأطفال والكبار.";

// The English part starts with a plain line, "Biography [EN]", and not with a Markdown heading.
// Code that splits biographies at headings alone would take both languages as one section.
constexpr const char *kBioZubairi = R"md(أخصائية الأمراض الجلدية والتجميل والليزر: حب الشباب، الأكزيما، الصدفية، وتساقط الشعر.

Biography [EN]
Dermatologist: acne, eczema, psoriasis, hair loss and laser treatments.)md";

constexpr const char *kBioSayani = R"md(## [AR]
استشاري المخ والأعصاب: الصرع، الصداع النصفي، الجلطات الدماغية، وتخطيط الدماغ والأعصاب.

### [EN]
Consultant neurologist: epilepsy, migraine, stroke, EEG and nerve conduction studies.)md";

constexpr const char *kBioHarazi =
    "أخصائي المسالك البولية والذكورة: حصوات الكلى والحالب، تضخم البروستاتا، والتهابات المسالك البولية.";

// Here the link sits inside a sentence, with the full stop after its closing parenthesis.
constexpr const char *kBioKhamiri = R"md(طبيبة أسنان وأخصائية تقويم: تقويم الأسنان الثابت والشفاف، تبييض الأسنان، وحشوات تجميلية.

احجز استشارتك الأولى عبر [صفحة العيادة](https://example.org/ebtisama-dental).)md";

constexpr const char *kBioSaqqaf = R"md(## [AR]
استشارية أمراض القلب عند الكبار، متابعة أمراض الصمامات وارتفاع الكوليسترول، وتخطيط القلب بالجهد.

### [EN]
Consultant cardiologist: valvular heart disease, lipid disorders and exercise stress testing.)md";

constexpr const char *kBioShaibani = R"md(## [AR]
استشارية طب الأطفال وحديثي الولادة، زميلة الكلية الملكية لطب الأطفال.

### [EN]
Consultant paediatrician and neonatologist, Fellow of the Royal College of Paediatrics and Child Health.)md";

// There is no Arabic section to fall back on: the text begins with the English heading.
constexpr const char *kBioQadasiEnglishOnly = R"md(### [EN]
General internist: diabetes, hypertension and routine check-ups.)md";

constexpr const char *kBioSallal =
    "استشارية النساء والولادة، متابعة الحمل والولادة، وعلاج اضطرابات الدورة الشهرية وتكيس المبايض.";

constexpr const char *kBioAghbari = R"md(## [AR]
أخصائي جراحة العيون وأمراض الشبكية والجلوكوما (المياه الزرقاء).

### [EN]
Ophthalmic surgeon: retina and glaucoma.)md";

constexpr const char *kBioKaf = "أخصائي الأنف والأذن والحنجرة وجراحة الرأس والرقبة، ومناظير الجيوب الأنفية.";

constexpr const char *kBioAttas = R"md(## [AR]
استشاري أمراض المخ والأعصاب، علاج آلام الظهر والأعصاب الطرفية والتصلب المتعدد.

### [EN]
Consultant neurologist: back pain, peripheral neuropathy and multiple sclerosis.)md";

constexpr const char *kBioAwlaqi = "أخصائي المسالك البولية وتفتيت الحصوات بالمنظار والموجات التصادمية.";

// The link belongs to the Arabic section, since it stands before the English heading. A display of
// the English part alone does not show it.
constexpr const char *kBioShargabi = R"md(## [AR]
استشاري جراحة الفم والأسنان وزراعة الأسنان.

[صفحة العيادة](https://example.org/ebtisama-dental)

### [EN]
Oral surgeon and dental implantologist.)md";

// The label of this link is itself a phone number, written with a dash that the tel: target leaves
// out.
constexpr const char *kBioMutawakel = R"md(استشاري أمراض القلب وأستاذ مشارك في كلية الطب، خبرة تتجاوز عشرين عاماً في علاج أمراض الشرايين التاجية.

للحجز الهاتفي: [01-503060](tel:01503060))md";

constexpr const char *kBioKibsi = "أخصائي الجراحة العامة وجراحة الأورام، وعمليات السمنة بالمنظار.";

constexpr const char *kBioBaharoon = R"md(## [AR]
أخصائية طب الأطفال: أمراض الجهاز التنفسي والحساسية والربو عند الأطفال.

### [EN]
Paediatrician: childhood asthma, allergies and respiratory infections.)md";

constexpr const char *kBioWazir = "استشاري الباطنية والجهاز الهضمي والمناظير، علاج قرحة المعدة والتهاب الكبد الفيروسي.";

constexpr const char *kBioBamatraf = "أخصائي العظام والعمود الفقري، علاج الانزلاق الغضروفي وهشاشة العظام.";

constexpr const char *kBioHamdani = R"md(## [AR]
أخصائية النساء والولادة والموجات فوق الصوتية، متابعة الحمل بالسونار رباعي الأبعاد.

### [EN]
Obstetrician and gynaecologist with 4D obstetric ultrasound.)md";

constexpr const char *kBioYafei = "أخصائية طب عيون الأطفال والحول وضعف النظر.";

constexpr const char *kBioMikhlafi = R"md(## [AR]
أخصائية السمعيات والتخاطب وأمراض الأذن عند الأطفال.

### [EN]
Audiology and paediatric ear disorders.)md";

constexpr const char *kBioMaswari = R"md(أخصائية الجلدية والتجميل: البوتوكس والفيلر، علاج الكلف والتصبغات، وإزالة الشعر بالليزر.

تابعونا على [صفحة العيادة](https://example.org/modern-derma).)md";

constexpr const char *kBioJabri = "أخصائية الأعصاب، علاج الصداع المزمن والدوار واضطرابات النوم.";

constexpr const char *kBioQirshi = R"md(## [AR]
استشاري جراحة المسالك البولية وأمراض الكلى عند الأطفال والكبار.

### [EN]
Consultant urologist, adult and paediatric.)md";

constexpr const char *kBioBashraheel = "طبيب أسنان عام: علاج العصب، التركيبات الثابتة والمتحركة، وطب أسنان الأطفال.";

constexpr const char *kBioBinBreak = R"md(## [AR]
أخصائي أمراض القلب وتخطيط صدى القلب، متابعة مرضى القلب بعد العمليات.

### [EN]
Cardiologist and echocardiographer; follow-up after cardiac surgery.)md";

constexpr const char *kBioSharabi = "استشاري جراحة العظام والكسور، تثبيت الكسور المعقدة وتطويل العظام.";

constexpr const char *kBioSanabani = "أخصائي طب الأطفال، التغذية ومتابعة النمو، وعلاج فقر الدم عند الأطفال.";

constexpr const char *kBioBaWazir = R"md(## [AR]
استشاري الجراحة العامة وجراحة الجهاز الهضمي، رئيس قسم الجراحة سابقاً في أحد مستشفيات المكلا.

### [EN]
Consultant general and gastrointestinal surgeon, former head of surgery.)md";

constexpr const char *kBioKhulaidi = "أخصائية النساء والولادة، رعاية ما قبل الولادة وما بعدها.";

constexpr const char *kBioGhaithi = R"md(طبيبة أسنان أطفال: علاج تسوس الأسنان اللبنية، والفلورايد، والحشوات الوقائية.

[تعرف على العيادة](https://example.org/aden-kids-dental))md";

using Number = std::variant<std::int64_t, double, const char *>;

// One doctor before the database gives it an id. The entries of kDoctors are initialised by
// position, so a field that is moved or inserted here shifts the meaning of the values in every
// entry.
struct DoctorSeed {
  const char *fullName;
  const char *fullNameAr;
  // Also selects the picture's colour, by an exact comparison in specialtyColour. The search
  // ignores letter case, but the colour table does not.
  const char *specialty;
  Number rating;  // text ("4.5") for some doctors, a number for others
  int experienceYears;
  // The way the literal is written decides the type that is bound: I{7000} is an integer and
  // 10000.0 a floating-point number.
  Number fee;  // rials; whole or with a fraction
  // Only decides whether the row gets a picture path; the file is drawn later, in
  // writeDoctorPictures. When false, the column stays NULL.
  bool picture;
  int clinic;  // index into kClinics, -1: none
  // When false, replies carry just the clinic's name. Address and phone are stored all the same.
  bool clinicNested;
  // Hours::Usual writes no schedule rows.
  Hours hours;
  // One of "day_name", "day_of_week" or "formatted". The table does not check it, and a misspelt
  // value behaves like "day_of_week".
  const char *scheduleKeys;
  // May be nullptr, which is stored as NULL; three of the doctors have no biography.
  const char *bio;
};

using I = std::int64_t;

// Ids follow this order in a new database.
const std::array<DoctorSeed, 42> kDoctors = {{
    {"Khaled Al-Maqtari", "خالد المقطري", "orthopedics", "4.8", 15, I{7000}, true, 0, true, Hours::EveningSatThu, "day_of_week", kBioMaqtari},
    {"Mohammed Al-Hakimi", "محمد الحكيمي", "cardiology", 4.9, 22, 10000.0, true, 2, true, Hours::SplitSatMonWed, "formatted", kBioHakimi},
    {"Huda Al-Ahdal", "هدى الأهدل", "internal_medicine", "4.6", 12, I{5000}, true, 3, true, Hours::MorningSunWed, "day_name", kBioAhdal},
    {"Waleed Al-Hubaishi", "وليد الحبيشي", "pediatrics", 4.7, 10, 5000.0, false, 10, true, Hours::EveningSatThu, "day_of_week", kBioHubaishi},
    {"Hamoud Al-Dhabbi", "حمود الضبي", "general_surgery", "4.5", 18, I{8000}, true, 1, true, Hours::AfternoonSatTueThu, "day_name", kBioDhabbi},
    {"Arwa Al-Junaid", "أروى الجنيد", "obgyn", 4.9, 16, 8000.0, true, 4, true, Hours::MorningSunWed, "formatted", kBioJunaid},
    {"Majed Al-Shami", "ماجد الشامي", "ophthalmology", "4.4", 9, I{6000}, true, 6, true, Hours::SplitSatMonWed, "day_of_week", kBioShami},
    {"Faisal Al-Qubati", "فيصل القباطي", "ent_otolaryngology", 4.3, 11, I{6000}, false, 5, false, Hours::EveningSatThu, "day_name", kBioQubati},
    {"Nadia Al-Zubairi", "نادية الزبيري", "dermatology", "4.7", 8, 7000.0, true, 12, true, Hours::AfternoonSatTueThu, "day_of_week", kBioZubairi},
    {"Ahmed Al-Sayani", "أحمد الصياني", "neurology", 4.8, 20, I{9000}, true, 13, true, Hours::Usual, "day_of_week", kBioSayani},
    {"Jamal Al-Harazi", "جمال الحرازي", "urology", "4.2", 14, I{7000}, false, 8, true, Hours::SplitSatMonWed, "formatted", kBioHarazi},
    {"Dina Al-Khamiri", "دينا الخامري", "dentistry_orthodontics", 4.6, 7, 4000.0, true, 7, true, Hours::EveningSatThu, "day_of_week", kBioKhamiri},
    {"Amal Al-Saqqaf", "أمل السقاف", "cardiology", "4.7", 13, I{9000}, true, 3, true, Hours::AfternoonSatTueThu, "day_name", kBioSaqqaf},
    {"Abdulrahman Al-Eryani", "عبدالرحمن الإرياني", "orthopedics", 4.5, 25, 8000.0, false, 1, true, Hours::MorningSunWed, "day_of_week", nullptr},
    {"Samira Al-Shaibani", "سميرة الشيباني", "pediatrics", "4.9", 17, I{6000}, true, 0, true, Hours::SplitSatMonWed, "formatted", kBioShaibani},
    {"Tawfiq Al-Qadasi", "توفيق القدسي", "internal_medicine", 4.1, 6, I{3000}, false, 5, false, Hours::Usual, "day_of_week", kBioQadasiEnglishOnly},
    {"Fatima Al-Sallal", "فاطمة السلال", "obgyn", "4.6", 19, I{7000}, true, 0, true, Hours::EveningSatThu, "day_name", kBioSallal},
    {"Hisham Al-Aghbari", "هشام الأغبري", "ophthalmology", 4.5, 12, 6500.0, true, 6, true, Hours::AfternoonSatTueThu, "day_of_week", kBioAghbari},
    {"Omar Al-Kaf", "عمر الكاف", "ent_otolaryngology", "4.4", 10, I{5000}, false, 9, true, Hours::ThuFri, "day_of_week", kBioKaf},
    {"Basem Al-Haddad", "باسم الحداد", "dermatology", I{4}, 5, I{5000}, false, -1, true, Hours::Usual, "day_of_week", nullptr},
    {"Ghassan Al-Attas", "غسان العطاس", "neurology", "4.6", 16, I{8000}, true, 9, true, Hours::SplitSatMonWed, "day_name", kBioAttas},
    {"Saleh Al-Awlaqi", "صالح العولقي", "urology", 4.3, 11, 6000.0, true, 4, true, Hours::EveningSatThu, "formatted", kBioAwlaqi},
    {"Hani Al-Shargabi", "هاني الشرجبي", "dentistry_orthodontics", "4.8", 12, I{5000}, true, 7, true, Hours::AfternoonSatTueThu, "day_of_week", kBioShargabi},
    {"Yahya Al-Mutawakel", "يحيى المتوكل", "cardiology", 4.6, 28, I{12000}, false, 2, true, Hours::MorningSunWed, "day_of_week", kBioMutawakel},
    {"Anwar Al-Kibsi", "أنور الكبسي", "general_surgery", "4.3", 9, 7000.0, true, 11, false, Hours::EveningSatThu, "day_name", kBioKibsi},
    {"Nisreen Baharoon", "نسرين باهارون", "pediatrics", 4.8, 14, I{6000}, true, 9, true, Hours::MorningSunWed, "formatted", kBioBaharoon},
    {"Ali Al-Wazir", "علي الوزير", "internal_medicine", "4.5", 21, I{6000}, true, 1, true, Hours::AfternoonSatTueThu, "day_of_week", kBioWazir},
    {"Fuad Bamatraf", "فؤاد بامطرف", "orthopedics", 4.4, 13, I{7000}, false, 9, true, Hours::SplitSatMonWed, "day_name", kBioBamatraf},
    {"Ibtisam Al-Hamdani", "ابتسام الهمداني", "obgyn", "4.8", 11, 7500.0, true, 8, true, Hours::EveningSatThu, "day_of_week", kBioHamdani},
    {"Rasha Al-Yafei", "رشا اليافعي", "ophthalmology", 4.7, 8, I{6000}, true, 3, true, Hours::Usual, "day_of_week", kBioYafei},
    {"Laila Al-Mikhlafi", "ليلى المخلافي", "ent_otolaryngology", "4.6", 15, I{6000}, true, 5, true, Hours::MorningSunWed, "day_name", kBioMikhlafi},
    {"Reem Al-Maswari", "ريم المسوري", "dermatology", 4.5, 9, 8000.0, true, 12, true, Hours::SplitSatMonWed, "formatted", kBioMaswari},
    {"Sumaya Al-Jabri", "سمية الجابري", "neurology", "4.4", 10, I{7000}, false, 11, true, Hours::AfternoonSatTueThu, "day_of_week", kBioJabri},
    {"Murad Al-Qirshi", "مراد القرشي", "urology", 4.6, 17, I{7000}, true, 0, false, Hours::EveningSatThu, "day_name", kBioQirshi},
    {"Marwan Bashraheel", "مروان باشراحيل", "dentistry_orthodontics", "4.5", 10, 4500.0, true, 9, true, Hours::MorningSunWed, "day_of_week", kBioBashraheel},
    {"Salem Bin Break", "سالم بن بريك", "cardiology", 4.4, 12, I{8000}, true, 4, true, Hours::Usual, "day_of_week", kBioBinBreak},
    {"Nabil Al-Sharabi", "نبيل الشرعبي", "orthopedics", "4.7", 19, I{8000}, true, 5, true, Hours::AfternoonSatTueThu, "formatted", kBioSharabi},
    {"Abdullah Al-Ansi", "عبدالله العنسي", "internal_medicine", 4.2, 8, 4000.0, false, 11, true, Hours::EveningSatThu, "day_of_week", nullptr},
    {"Adel Al-Sanabani", "عادل السنباني", "pediatrics", "4.3", 7, I{5000}, true, 8, true, Hours::SplitSatMonWed, "day_name", kBioSanabani},
    {"Mansour Ba-Wazir", "منصور باوزير", "general_surgery", 4.8, 24, I{10000}, true, 9, true, Hours::MorningSunWed, "day_of_week", kBioBaWazir},
    {"Raja Al-Khulaidi", "رجاء الخليدي", "obgyn", "4.5", 13, I{7000}, false, 5, true, Hours::AfternoonSatTueThu, "day_name", kBioKhulaidi},
    {"Eman Al-Ghaithi", "إيمان الغيثي", "dentistry_orthodontics", 4.9, 6, 5000.0, true, 3, true, Hours::EveningSatThu, "formatted", kBioGhaithi},
}};

// Hands the held value on with its own type, so that the text "4.8" and the number 4.9 stay
// different in the untyped columns. The declared return type gives every alternative the same
// result type, which std::visit requires.
DbValue toDb(const Number &number) {
  return std::visit([](auto value) -> DbValue {
    if constexpr (std::is_same_v<decltype(value), const char *>)
      return std::string(value);
    else
      return value;
  }, number);
}

// The null test protects the conversion: building a std::string from a null pointer is undefined
// behaviour.
DbValue textOrNull(const char *text) {
  if (text)
    return std::string(text);
  return nullptr;
}

// A picture's colour by specialty, so that the directory reads at a glance.
std::array<std::uint8_t, 3> specialtyColour(const std::string &specialty) {
  // Built once, on the first call. The specialties used in kDoctors all have an entry here; a new
  // one needs its own line to get a colour of its own.
  static const std::array<std::pair<const char *, std::array<std::uint8_t, 3>>, 12> colours = {{
      {"orthopedics", {0x3B, 0x82, 0xF6}},
      {"cardiology", {0xE1, 0x1D, 0x48}},
      {"internal_medicine", {0x0E, 0xA5, 0xE9}},
      {"pediatrics", {0xF5, 0x9E, 0x0B}},
      {"general_surgery", {0x47, 0x55, 0x69}},
      {"obgyn", {0xDB, 0x27, 0x77}},
      {"ophthalmology", {0x08, 0x91, 0xB2}},
      {"ent_otolaryngology", {0x7C, 0x3A, 0xED}},
      {"dermatology", {0xEA, 0x58, 0x0C}},
      {"neurology", {0x4F, 0x46, 0xE5}},
      {"urology", {0x05, 0x96, 0x69}},
      {"dentistry_orthodontics", {0x00, 0xC4, 0x8C}},
  }};
  // `specialty` is a std::string, so == compares the characters and not the addresses of two
  // literals.
  for (const auto &[key, colour] : colours)
    if (specialty == key)
      return colour;
  // A specialty outside the table still gets a picture, in this blue.
  return {0x00, 0x66, 0xFF};
}

// A 96 x 96 portrait placeholder: a light head and shoulders on the
// specialty's colour, a little darker or lighter from one doctor to the next.
RgbImage doctorPicture(std::int64_t id, const std::string &specialty) {
  // The centres and radii below are fixed numbers for a 96-pixel square. Changing the size alone
  // would leave the figure small and off centre.
  constexpr int size = 96;
  auto background = specialtyColour(specialty);
  // id % 5 runs from 0 to 4, which gives a shade of -16, -8, 0, 8 or 16. Doctor 1 gets 1 * 8 - 16
  // = -8, a little darker, and doctor 7 gets 2 * 8 - 16 = 0, the plain colour.
  const int shade = static_cast<int>(id % 5) * 8 - 16;
  // The sum is made in int and clamped before it is narrowed. The blue of orthopedics, 0xF6 or
  // 246, plus 16 is 262; clamping gives 255, while a bare cast would wrap round to 6.
  for (auto &c : background)
    c = static_cast<std::uint8_t>(std::clamp(int(c) + shade, 0, 255));
  const std::array<std::uint8_t, 3> figure = {0xF8, 0xFA, 0xFC};

  // Three bytes for each pixel, row after row: 96 * 96 * 3 = 27648 bytes.
  RgbImage image{size, size, std::vector<std::uint8_t>(size * size * 3)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The head is a circle of radius 18 round (48, 38), so it reaches from row 20 to row 56.
      const double hx = x - 48.0, hy = y - 38.0;
      // The shoulders are a circle of radius 34 round (48, 100). Its centre lies below the last
      // row, 95, so just the upper part shows, from row 66 down. Dividing by the radius first
      // turns the test into a comparison with 1.
      const double sx = (x - 48.0) / 34.0, sy = (y - 100.0) / 34.0;
      // Pixel (48, 20) is on the edge of the head, as 18 * 18 = 324 is still allowed. Pixel (48,
      // 60) is in neither shape: 22 * 22 = 484 is over 324, and (-40 / 34) squared is about 1.38.
      // The rows between head and shoulders therefore keep the background.
      const bool inFigure = hx * hx + hy * hy <= 18.0 * 18.0 || sx * sx + sy * sy <= 1.0;
      const auto &colour = inFigure ? figure : background;
      // The offset of the pixel's first byte: for x = 1 and y = 2 it is (2 * 96 + 1) * 3 = 579.
      std::copy(colour.begin(), colour.end(), image.pixels.begin() + (y * size + x) * 3);
    }
  }
  return image;
}

// Adds each doctor with the picture path and hours that depend on the new id. It does not look for
// existing rows, and the table has no unique name, so a second run would add the whole directory
// again; seed() guards against that.
void seedDoctors(Db &db) {
  for (const DoctorSeed &d : kDoctors) {
    // An index of -1 leaves the pointer null, and the three clinic columns then become NULL. at()
    // throws for an index past the end, where [] would read outside the array.
    const Clinic *clinic = d.clinic >= 0 ? &kClinics.at(static_cast<std::size_t>(d.clinic)) : nullptr;
    // The result is used as the id of the new row, which the statements below need. The values
    // must keep the order of the column list, since the placeholders are bound by position.
    const std::int64_t id = db.execute(
        "INSERT INTO doctors (full_name, full_name_ar, specialization, rating, experience_years, "
        "consultation_fee, bio, clinic_name, clinic_address, clinic_phone, clinic_nested, schedule_keys) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {std::string(d.fullName), std::string(d.fullNameAr), std::string(d.specialty), toDb(d.rating),
         std::int64_t{d.experienceYears}, toDb(d.fee), textOrNull(d.bio), textOrNull(clinic ? clinic->name : nullptr),
         textOrNull(clinic ? clinic->address : nullptr), textOrNull(clinic ? clinic->phone : nullptr),
         std::int64_t{d.clinicNested ? 1 : 0}, std::string(d.scheduleKeys)});
    // The file name contains the id, which is known only after the insert, so the path needs a
    // second statement. Doctor 1 gets "/media/doctors/doctor-1.png".
    if (d.picture)
      db.execute("UPDATE doctors SET profile_picture = ? WHERE id = ?",
                 {"/media/doctors/doctor-" + std::to_string(id) + ".png", id});
    // Has to come after the doctor's own insert, because doctor_id refers to that row. For
    // Hours::Usual the list is empty and nothing is written.
    for (const HoursRow &row : hoursRows(d.hours))
      db.execute("INSERT INTO doctor_schedules (doctor_id, day_of_week, start_time, end_time) VALUES (?, ?, ?, ?)",
                 {id, std::int64_t{row.day}, std::string(row.start), std::string(row.end)});
  }
}

// The pictures named in the doctors table that the media folder lacks.
void writeDoctorPictures(Db &db, MediaStore &media) {
  // Works from the table and not from kDoctors, so a picture that has gone missing can be drawn
  // again for a database filled earlier. It comes out the same, since only the id and the
  // specialty shape it. Rows with a NULL path do not match the LIKE and are passed over.
  const auto rows = db.query(
      "SELECT id, specialization, profile_picture FROM doctors WHERE profile_picture LIKE '/media/doctors/%'");
  for (const auto &row : rows) {
    const std::string path = row["profile_picture"].get<std::string>();
    // The media store is asked for paths below its root: "/media/doctors/doctor-3.png" becomes
    // "doctors/doctor-3.png".
    const std::string relative = path.substr(std::string("/media/").size());
    // A picture that is already there is kept, even if it differs from what would be drawn.
    if (media.resolve(relative))
      continue;
    // The query's pattern guarantees a slash after "doctors". The part before it is the folder and
    // the rest, such as "doctor-3.png", the file name.
    const auto slash = relative.find('/');
    media.saveAs(relative.substr(0, slash), relative.substr(slash + 1),
                 encodePng(doctorPicture(row["id"].get<std::int64_t>(), row["specialization"].get<std::string>())));
  }
}

}  // namespace

// The rows are added only to a database whose doctors table was empty, but the picture step is
// registered each time. A database that already has its doctors can thus regain lost files without
// getting new rows.
void seed(Seeding &seeding) {
  if (seeding.wasEmpty("doctors"))
    seedDoctors(seeding.db);
  // The callback keeps a reference to `seeding`, not a copy, so that object has to live until the
  // callback has run.
  seeding.afterCommit([&seeding] { writeDoctorPictures(seeding.db, seeding.media); });
}

}  // namespace qelora::sandbox::doctors
