// The medical file's pure rules: the lab interpreter with its texts and the
// presentation of its tiers, the reader of the file, and the upload's
// file rules and form.
#include "features/medicalfile/LabInterpretation.h"
#include "features/medicalfile/MedicalFile.h"
#include "core/platform/FileChoice.h"
#include "features/medicalfile/ReportUploader.h"

#include <QtTest>

using namespace qelora;
using Json = json::Json;

namespace {

// One expected outcome of interpretLabResult. The members are plain C strings, so the tables below
// are simple constants. They are turned into QString by u8 only when a row is compared.
struct Texts
{
    LabStatusTier tier;
    const char *headline;
    const char *explanation;
    const char *advice;
};

// The outcomes as the patient reads them.
const Texts hba1cNormal{LabStatusTier::normal, "طبيعي وممتاز (Normal)",
                        "مستوى السكر التراكمي ضمن المعدل الطبيعي للشخص غير المصاب بالسكري.",
                        "حافظ على نظامك الغذائي والنشاط البدني المعتاد."};
// Covers values from 5.7 up to, but not including, 6.5. The interpretation rows pin both ends.
const Texts hba1cBorderline{LabStatusTier::borderline, "مرحلة ما قبل السكري (Pre-Diabetes)",
                            "مستوى السكر أعلى قليلاً من المعدل الطبيعي، مما يشير إلى قابلية للإصابة بالسكري.",
                            "ينصح بتقليل السكريات وممارسة المشي 30 دقيقة يومياً."};
const Texts hba1cCritical{LabStatusTier::critical, "مرتفع - يتطلب مراجعة الطبيب",
                          "مستوى السكر التراكمي مرتفع، مما يدل على عدم انتظام السكر خلال الأشهر الثلاثة الماضية.",
                          "يرجى مراجعة طبيبك المعالج لضبط وتعديل جرعات العلاج."};
// Shares the critical tier with fastingHigh, so the tier alone cannot tell a low reading from a
// high one. Only the comparison of the texts separates the two.
const Texts fastingLow{LabStatusTier::critical, "هبوط حاد في السكر (Hypoglycemia)",
                       "مستوى السكر منخفض جداً دون الحد الآمن (أقل من 70 mg/dL).",
                       "تناول عصير فواكه أو ملعقة عسل فوراً واستشر طبيبك لتعديل الأدوية."};
const Texts fastingNormal{LabStatusTier::normal, "طبيعي ومثالي", "مستوى سكر الصائم طبيعي ومستقر.",
                          "واصل نمط الحياة الصحي."};
const Texts fastingBorderline{LabStatusTier::borderline, "مرتفع نسبياً (مرحلة إنذار)",
                              "قراءة سكر الصائم تقع في نطاق ما قبل السكري.",
                              "احرص على تقليل الكربوهيدرات والسكريات البسيطة."};
const Texts fastingHigh{LabStatusTier::critical, "مرتفع (داء السكري)", "مستوى السكر الصائم يتجاوز 126 mg/dL.",
                        "يجب مناقشة بدء الخطة العلاجية مع طبيب الغدد والسكري."};
const Texts creatinineNormal{LabStatusTier::normal, "وظائف كلى سليمة",
                             "نسبة تنقية الكلى للسموم ممتازة وضمن النطاق الطبيعي.", "احرص على شرب 2-3 لتر ماء يومياً."};
const Texts creatinineHigh{
    LabStatusTier::critical, "ارتفاع في وظائف الكلى",
    "مستوى الكرياتينين مرتفع، مما يتطلب تقييم كفاءة عمل الكليتين واستبعاد الجفاف أو تأثير الأدوية.",
    "يرجى مراجعة طبيبك وتجنب المسكنات القوية (NSAIDs)."};
// The outcome both for a test that belongs to no group and for a known test whose result holds no
// readable number.
const Texts unknown{LabStatusTier::unknown, "تقرير صادر ومعتمد", "تم توثيق نتيجة الفحص رسمياً في ملفك الطبي الإلكتروني.",
                    "ناقش نتيجة الفحص مع طبيبك في زيارتك القادمة."};

// Decodes the Arabic literals as UTF-8. The call form u8("...") is an ordinary function call.
// Without the parentheses, u8 would be the language's own string literal prefix.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Lets a pointer to an expected outcome serve as the type of a test data column. The macro has to
// stand at global scope, outside the unnamed namespace that holds Texts.
Q_DECLARE_METATYPE(const Texts *)

class TestMedicalFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds private slots through the meta-object. A slot ending in _data runs first and
    // fills the table, then its namesake runs once per row. The names must therefore stay paired,
    // or the test runs without its rows.
    void interpretation_data();
    void interpretation();
    void tierPresentation_data();
    void tierPresentation();

    void readerDefaults_data();
    void readerDefaults();
    void medicationName_data();
    void medicationName();
    void malformedFile_data();
    void malformedFile();

    void reportFileRules_data();
    void reportFileRules();
    // Has no _data partner, so it runs once, as does formKeepsEntries.
    void uploadFormFields();
    void formKeepsEntries();
};

void TestMedicalFile::interpretation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");
    QTest::addColumn<const Texts *>("expected");
    // Stores the address of the outcome, not a copy. The argument must therefore be one of the
    // namespace constants, since a temporary would be gone by the time the row is run.
    const auto row = [](const char *tag, const char *name, const char *result, const Texts &texts) {
        QTest::newRow(tag) << u8(name) << u8(result) << &texts;
    };
    // Glycated haemoglobin and its borders.
    row("hba1c 5.69", "HbA1c", "5.69", hba1cNormal);
    // The lower border belongs to the borderline band: 5.7 is already in it, while 5.69 above is
    // still normal.
    row("hba1c 5.7", "HbA1c", "5.7", hba1cBorderline);
    row("hba1c 6.4 %", "HbA1c", "6.4 %", hba1cBorderline);
    // 6.5 is the first critical value, and 6.4 in the row before is still borderline.
    row("hba1c 6.5", "HbA1c", "6.5", hba1cCritical);
    // A zero counts as a value and is normal, because this group has no low band. Compare the
    // empty result further down, which is unknown.
    row("hba1c zero", "HbA1c", "0", hba1cNormal);
    // Names are matched without regard to case.
    row("hba1c upper case", "HBA1C", "7", hba1cCritical);
    row("tarakumi", "السكر التراكمي", "5.0", hba1cNormal);
    row("glycated", "Glycated Haemoglobin", "6.0", hba1cBorderline);
    // Fasting glucose and its borders.
    row("fasting 69", "Fasting Blood Sugar", "69", fastingLow);
    // Low means strictly below 70, so 70 itself is normal while 69 is not.
    row("fasting 70", "Fasting Blood Sugar", "70", fastingNormal);
    row("fasting 100", "Fasting Blood Sugar", "100", fastingNormal);
    // 100 is the last normal value and anything above it is borderline, fractions included.
    row("fasting 100.5", "Fasting Blood Sugar", "100.5", fastingBorderline);
    row("fasting 125", "Fasting Blood Sugar", "125", fastingBorderline);
    // The high band starts right above 125, not at 126, so 125.5 must not fall between two bands.
    row("fasting 125.5", "Fasting Blood Sugar", "125.5", fastingHigh);
    row("fasting 126 mg/dL", "Fasting Blood Sugar", "126 mg/dL", fastingHigh);
    row("saem", "سكر صائم", "95", fastingNormal);
    row("FASTING", "FASTING GLUCOSE", "140", fastingHigh);
    // Creatinine: no low band, no borderline.
    row("creatinine 0.3", "Creatinine", "0.3", creatinineNormal);
    row("creatinine 1.2", "Creatinine", "1.2", creatinineNormal);
    // 1.2 is still normal and 1.21 is high. The name also shows that the keyword may stand
    // anywhere in it, in any case.
    row("creatinine 1.21", "Serum CREATININE", "1.21", creatinineHigh);
    row("kriatinin", "كرياتينين الدم", "1.8", creatinineHigh);
    // The order of the groups.
    row("hba1c before fasting", "HbA1c fasting", "6.0", hba1cBorderline);
    // The name fits two groups and the value tells which one answered: 90 is normal as fasting
    // glucose but would be high as creatinine.
    row("fasting before creatinine", "fasting creatinine", "90", fastingNormal);
    // Precedence follows the order of the groups, not of the words in the name. The tier would be
    // normal either way, so here the texts decide.
    row("hba1c before creatinine", "creatinine glycated", "1.0", hba1cNormal);
    // A group without a value passes on to the next.
    row("hba1c without digits", "HbA1c", "مرتفع", unknown);
    row("empty result", "HbA1c", "", unknown);
    row("lone point", "HbA1c", ".", unknown);
    // Both points are kept, and 1.2.3 is not a number, so the creatinine group has no value to
    // judge and the result ends as unknown.
    row("two points", "Creatinine", "1.2.3", unknown);
    // Digits and points taken wherever they stand.
    row("less than", "Fasting Blood Sugar", "<70", fastingNormal);
    // The sign is dropped, so -5 is read as 5 and lies above 1.2.
    row("minus", "Creatinine", "-5", creatinineHigh);
    // The comma is dropped rather than read as a decimal point, so the digits join to 65, which
    // falls in the same band as 6.5.
    row("decimal comma", "HbA1c", "6,5", hba1cCritical);
    row("leading point", "Creatinine", ".5", creatinineNormal);
    row("trailing point", "HbA1c", "6.", hba1cBorderline);
    // The letters fall out and the digits join to 100, the last normal value.
    row("letters between", "Fasting", "1a0b0", fastingNormal);
    // Arabic-Indic digits are not digits here.
    row("arabic-indic only", "HbA1c", "٦٫٥", unknown);
    // Only the ASCII 5 counts, which is below 70. Were the first digit read too, the value would
    // be 95 and the outcome normal.
    row("arabic-indic beside ascii", "Fasting", "٩5", fastingLow);
    // Other tests.
    row("random glucose", "Random glucose", "250", unknown);
    row("vitamin d", "Vitamin D", "28 ng/mL", unknown);
    // A value alone is not enough: without a name no group is chosen.
    row("no name", "", "7", unknown);
}

void TestMedicalFile::interpretation()
{
    QFETCH(QString, name);
    QFETCH(QString, result);
    QFETCH(const Texts *, expected);
    const LabInterpretation reading = interpretLabResult(name, result);
    // The tier and each text are compared separately, so a failure names the part that differs.
    QCOMPARE(reading.tier, expected->tier);
    QCOMPARE(reading.headline, u8(expected->headline));
    QCOMPARE(reading.explanation, u8(expected->explanation));
    QCOMPARE(reading.advice, u8(expected->advice));
    QCOMPARE(reading.adviceLine(), u8("💡 إرشاد المريض: ") + u8(expected->advice));
    // What a lab card reads.
    LabResult lab;
    // The same name and result are sent through the lab record's own accessor, which must agree
    // with the direct call in every row.
    lab.serviceName = name;
    lab.resultValue = result;
    QCOMPARE(lab.interpretation(), reading);
}

// Each tier is reached through an HbA1c result instead of being set by hand: 9 is critical, 6
// borderline, 5 normal and an empty result unknown.
void TestMedicalFile::tierPresentation_data()
{
    QTest::addColumn<QString>("result"); // of an HbA1c
    QTest::addColumn<QString>("tierName");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("colour");     // invalid: the accent colour
    QTest::addColumn<QColor>("background"); // invalid: the accent colour at 12 %
    QTest::newRow("critical") << "9" << "critical" << "error" << QColor(0xE1, 0x1D, 0x48) << QColor(0xFF, 0xEC, 0xEF);
    QTest::newRow("borderline") << "6" << "borderline" << "warning" << QColor(0xEF, 0x6C, 0x00)
                                << QColor(0xFF, 0xF3, 0xE0);
    QTest::newRow("normal") << "5" << "normal" << "check_circle" << QColor() << QColor();
    // Unknown looks exactly like normal, with the same icon and the accent colour. Only the tier
    // name differs.
    QTest::newRow("unknown") << "" << "unknown" << "check_circle" << QColor() << QColor();
}

void TestMedicalFile::tierPresentation()
{
    QFETCH(QString, result);
    QFETCH(QString, tierName);
    QFETCH(QString, icon);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    const LabInterpretation reading = interpretLabResult(QStringLiteral("HbA1c"), result);
    QCOMPARE(reading.tierName(), tierName);
    QCOMPARE(reading.icon(), icon);
    QCOMPARE(reading.colour(), colour);
    QCOMPARE(reading.background(), background);
    // An arbitrary accent that matches none of the fixed colours in the table, so falling back to
    // it cannot be mistaken for a tier's own colour.
    const QColor accent(0x12, 0x34, 0x56);
    QColor tinted = accent;
    // The expected tint is made by QColor itself from the same 0.12, so its alpha is rounded as
    // QColor stores it and can be compared exactly.
    tinted.setAlphaF(0.12f);
    // A tier with its own colour names no role. The role is filled only when the colour has to
    // come from the theme's accent.
    QCOMPARE(reading.colourRole(), colour.isValid() ? QString() : QStringLiteral("accent"));
    QCOMPARE(reading.chipColour(accent), colour.isValid() ? colour : accent);
    QCOMPARE(reading.chipBackground(accent), background.isValid() ? background : tinted);
    // The opacity is 0.12 where the accent has to be thinned to make a background, and 0.0 where
    // the tier brings its own.
    QCOMPARE(reading.backgroundOpacity(), background.isValid() ? 0.0 : 0.12);
}

void TestMedicalFile::readerDefaults_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("lab");       // serviceName, resultValue, report file or "-"
    QTest::addColumn<QStringList>("radiology"); // serviceName, modality, notes, subtitle, report file or "-"
    QTest::addColumn<QStringList>("prescription"); // name, dose, frequency, duration

    // Each list holds one empty object, so every text comes from the defaults. The radiology
    // subtitle has no notes to show and falls back to the modality.
    QTest::newRow("missing keys") << QByteArray(R"({"lab_results":[{}],"radiology_reports":[{}],"prescriptions":[{}]})")
                                  << QStringList{u8("فحص مخبري"), "", "-"}
                                  << QStringList{u8("فحص أشعة"), u8("تصوير طبي"), "", u8("تصوير طبي"), "-"}
                                  << QStringList{u8("دواء"), "", "", ""};
    // A null value must give the same record as a missing key.
    QTest::newRow("nulls") << QByteArray(R"({"lab_results":[{"service_name":null,"result_value":null,"report_file":null}],
        "radiology_reports":[{"service_name":null,"modality":null,"radiologist_notes":null,"report_file":null}],
        "prescriptions":[{"medication_name":null,"dose":null,"frequency":null,"duration":null}]})")
                           << QStringList{u8("فحص مخبري"), "", "-"}
                           << QStringList{u8("فحص أشعة"), u8("تصوير طبي"), "", u8("تصوير طبي"), "-"}
                           << QStringList{u8("دواء"), "", "", ""};
    // An empty text counts as given and is not replaced by a default. An empty report_file
    // likewise reads as present, hence "" rather than "-" in the last place.
    QTest::newRow("empty texts stay empty")
        << QByteArray(R"({"lab_results":[{"service_name":"","result_value":"","report_file":""}],
        "radiology_reports":[{"service_name":"","modality":"","radiologist_notes":"","report_file":""}],
        "prescriptions":[{"medication_name":"","dose":"","frequency":"","duration":""}]})")
        << QStringList{"", "", ""} << QStringList{"", "", "", "", ""} << QStringList{"", "", "", ""};
    // Numbers become text as written: 6.5 gives "6.5" and 7 gives "7". With notes present, the
    // subtitle shows them instead of the modality, and file addresses pass through unchanged.
    QTest::newRow("numbers as text")
        << QByteArray(R"({"lab_results":[{"service_name":"HbA1c","result_value":6.5,"report_file":"/media/r.pdf"}],
        "radiology_reports":[{"service_name":12,"modality":"MRI","radiologist_notes":"سليم","report_file":"https://x.org/a.pdf"}],
        "prescriptions":[{"medication_name":"أسبرين","dose":1,"frequency":"يومياً","duration":7}]})")
        << QStringList{"HbA1c", "6.5", "/media/r.pdf"}
        << QStringList{"12", "MRI", u8("سليم"), u8("سليم"), "https://x.org/a.pdf"}
        << QStringList{u8("أسبرين"), "1", u8("يومياً"), "7"};
}

void TestMedicalFile::readerDefaults()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, lab);
    QFETCH(QStringList, radiology);
    QFETCH(QStringList, prescription);
    const MedicalFile file = parseMedicalFile(Json::parse(data.toStdString()));
    // The sizes are checked before first() is called below, since first() needs a non-empty list.
    // A failed QCOMPARE leaves the function at once.
    QCOMPARE(file.labResults.size(), 1);
    QCOMPARE(file.radiologyReports.size(), 1);
    QCOMPARE(file.prescriptions.size(), 1);

    const LabResult &l = file.labResults.first();
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE((QStringList{l.serviceName, l.resultValue, l.reportFileUrl.value_or(QStringLiteral("-"))}), lab);
    // Presence is what counts, not content: the row with an empty report_file expects true here.
    QCOMPARE(l.hasReportFile(), lab.at(2) != u"-");
    const RadiologyReport &r = file.radiologyReports.first();
    QCOMPARE((QStringList{r.serviceName, r.modality, r.radiologistNotes, r.subtitle(),
                          r.reportFileUrl.value_or(QStringLiteral("-"))}),
             radiology);
    const PrescriptionItem &p = file.prescriptions.first();
    QCOMPARE((QStringList{p.medicationName, p.dose, p.frequency, p.duration}), prescription);
    // The separator stays even when both parts are empty, so a record without frequency and
    // duration reads " • ".
    QCOMPARE(p.scheduleLine(), prescription.at(2) + u8(" • ") + prescription.at(3));
}

// The name is looked for in medication_name first, then in medication.name, and ends at the
// default word. A null at either step passes on to the next.
void TestMedicalFile::medicationName_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("name");
    QTest::newRow("flat") << QByteArray(R"({"medication_name":"ميتفورمين","medication":{"name":"آخر"}})") << u8("ميتفورمين");
    QTest::newRow("object only") << QByteArray(R"({"medication":{"name":"أملوديبين"}})") << u8("أملوديبين");
    QTest::newRow("null beside object") << QByteArray(R"({"medication_name":null,"medication":{"name":"أتورفاستاتين"}})")
                                        << u8("أتورفاستاتين");
    QTest::newRow("object without name") << QByteArray(R"({"medication":{"strength":"5 ملغ"}})") << u8("دواء");
    QTest::newRow("object with null name") << QByteArray(R"({"medication":{"name":null}})") << u8("دواء");
    // A medication that is not an object is passed over and the default is used. It does not make
    // the file unreadable.
    QTest::newRow("medication is text") << QByteArray(R"({"medication":"باراسيتامول"})") << u8("دواء");
    QTest::newRow("medication is a number") << QByteArray(R"({"medication":7})") << u8("دواء");
    QTest::newRow("neither") << QByteArray(R"({"dose":"قرص"})") << u8("دواء");
    // An empty flat name still stops the search, so the name in the object is not used.
    QTest::newRow("empty name wins") << QByteArray(R"({"medication_name":"","medication":{"name":"آخر"}})") << QString("");
}

void TestMedicalFile::medicationName()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, name);
    // Wraps the item as the only prescription of a file that has no other keys, so the other lists
    // are simply absent.
    const Json data = {{"prescriptions", Json::array({Json::parse(item.toStdString())})}};
    const std::optional<MedicalFile> file = readMedicalFile(data);
    QVERIFY(file);
    QCOMPARE(file->prescriptions.size(), 1);
    QCOMPARE(file->prescriptions.first().medicationName, name);
}

// A list may be missing or null, but if it is there it must be an array made only of objects. One
// breach refuses the whole file.
void TestMedicalFile::malformedFile_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("records"); // in all lists, when readable
    QTest::newRow("empty object") << QByteArray("{}") << true << 0;
    QTest::newRow("null lists") << QByteArray(R"({"lab_results":null,"prescriptions":null,"radiology_reports":null})")
                                << true << 0;
    // Keys outside the three lists are not checked, whatever their type, and neither are extra
    // keys inside a record.
    QTest::newRow("other keys read past")
        << QByteArray(R"({"appointments":[1,2],"unpaid_balance":"x","lab_results":[{"id":1,"status":"done"}]})") << true << 1;
    // The sound first record is given up along with the bad second one. No partial file is
    // returned.
    QTest::newRow("element not an object") << QByteArray(R"({"lab_results":[{"service_name":"A"},"B"]})") << false << 0;
    QTest::newRow("null element") << QByteArray(R"({"prescriptions":[null]})") << false << 0;
    QTest::newRow("radiology element a list") << QByteArray(R"({"lab_results":[{}],"radiology_reports":[[]]})") << false << 0;
    // A single object is not taken as a list of one.
    QTest::newRow("list is an object") << QByteArray(R"({"prescriptions":{"medication_name":"A"}})") << false << 0;
    QTest::newRow("list is text") << QByteArray(R"({"lab_results":"none"})") << false << 0;
    QTest::newRow("data is a list") << QByteArray("[]") << false << 0;
    // Null is accepted in place of a list, but not in place of the file itself.
    QTest::newRow("data is null") << QByteArray("null") << false << 0;
    QTest::newRow("data is text") << QByteArray(R"("file")") << false << 0;
}

void TestMedicalFile::malformedFile()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, readable);
    QFETCH(int, records);
    const Json json = Json::parse(data.toStdString());
    const std::optional<MedicalFile> file = readMedicalFile(json);
    QCOMPARE(file.has_value(), readable);
    // The two readers differ only in how they report refusal: readMedicalFile returns no value,
    // while parseMedicalFile returns an empty file. That empty file looks the same as a readable
    // one without records.
    const MedicalFile parsed = parseMedicalFile(json);
    QCOMPARE(parsed.labResults.size() + parsed.prescriptions.size() + parsed.radiologyReports.size(), records);
    if (!readable)
        QCOMPARE(parsed, MedicalFile());
}

void TestMedicalFile::reportFileRules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("label");
    QTest::newRow("pdf") << "/home/p/report.pdf" << true << "report.pdf";
    // The extension is matched without regard to case, and the label keeps the spelling of the
    // path.
    QTest::newRow("upper case") << "/home/p/SCAN.JPEG" << true << "SCAN.JPEG";
    QTest::newRow("png") << "scan.png" << true << "scan.png";
    // Backslashes separate folders as well as slashes do, so the label is only the last part.
    QTest::newRow("jpg windows path") << "C:\\Users\\p\\تحليل.jpg" << true << u8("تحليل.jpg");
    // Only the last extension counts, so a .pdf before it does not help.
    QTest::newRow("exe") << "/tmp/report.pdf.exe" << false << "report.pdf.exe";
    QTest::newRow("webp") << "/tmp/a.webp" << false << "a.webp";
    QTest::newRow("no extension") << "/tmp/pdf" << false << "pdf";
    // The dot belongs to a folder. The extension must be sought in the file name, not in the whole
    // path.
    QTest::newRow("dot in folder") << "/tmp/a.pdf/report" << false << "report";
    QTest::newRow("bare extension") << "/tmp/.pdf" << true << ".pdf";
}

void TestMedicalFile::reportFileRules()
{
    QFETCH(QString, path);
    QFETCH(bool, allowed);
    QFETCH(QString, label);
    QCOMPARE(isReportFileAllowed(path), allowed);
    QCOMPARE(reportFileLabel(path), label);
    // The picker's filter names exactly the allowed extensions.
    const QString filter = fileNameFilter(QStringLiteral("x"), reportFileExtensions());
    // The extension keeps its case and the search below is case-sensitive, so SCAN.JPEG passes
    // only if the filter lists *.JPEG as well. The space or bracket required after it stops a
    // shorter extension from matching the start of a longer one.
    const QString extension = label.mid(label.lastIndexOf(QLatin1Char('.')) + 1);
    // Names without a dot are left out. For "pdf" lastIndexOf gives -1, so mid(0) returns the
    // whole name, which would be found in the filter although the file is refused.
    if (label.contains(QLatin1Char('.')))
        QCOMPARE(filter.contains(QStringLiteral("*.") + extension + QLatin1Char(' '))
                     || filter.contains(QStringLiteral("*.") + extension + QLatin1Char(')')),
                 allowed);
}

void TestMedicalFile::uploadFormFields()
{
    // The blank third argument leaves notes empty, and the fourth arrives as custom_name with its
    // outer spaces and line break trimmed.
    const MultipartForm form =
        investigationForm(QStringLiteral("/tmp/r.pdf"), QStringLiteral("radiology"), QStringLiteral("  "),
                          QStringLiteral("  رنين الركبة \n"));
    QCOMPARE(form.fields.size(), 3);
    QCOMPARE(form.fields.at(0), std::make_pair(QStringLiteral("inv_type"), QStringLiteral("radiology")));
    QCOMPARE(form.fields.at(1), std::make_pair(QStringLiteral("custom_name"), u8("رنين الركبة")));
    // Empty notes are still sent as a field, so the form has three fields whatever was typed.
    QCOMPARE(form.fields.at(2), std::make_pair(QStringLiteral("notes"), QString()));
    QCOMPARE(form.files.size(), 1);
    QCOMPARE(form.files.first().field, QStringLiteral("report_file"));
    QCOMPARE(form.files.first().path, QStringLiteral("/tmp/r.pdf"));
}

// One form object is used throughout, so each step relies on the state left by the one before. The
// order of the calls matters.
void TestMedicalFile::formKeepsEntries()
{
    ReportUploadForm form; // no uploader: never submittable
    QCOMPARE(form.reportType(), QStringLiteral("lab"));
    // Until a file is chosen the label is the prompt to attach one, afterwards it is the file's
    // name.
    QCOMPARE(form.fileLabel(), u8("إرفاق ملف التقرير *"));
    // A type the form does not know is ignored and the current one stays.
    form.setReportType(QStringLiteral("xray"));
    QCOMPARE(form.reportType(), QStringLiteral("lab"));
    form.setReportType(QStringLiteral("radiology"));
    QCOMPARE(form.reportType(), QStringLiteral("radiology"));

    form.chooseFile(QUrl::fromLocalFile(QStringLiteral("/tmp/first.pdf")));
    QCOMPARE(form.filePath(), QStringLiteral("/tmp/first.pdf"));
    // A second valid choice replaces the first.
    form.chooseFile(QUrl::fromLocalFile(QStringLiteral("/tmp/second.PNG")));
    QCOMPARE(form.fileLabel(), QStringLiteral("second.PNG"));
    // A file of another type is refused in words and the choice stays.
    form.chooseFile(QUrl::fromLocalFile(QStringLiteral("/tmp/notes.docx")));
    QCOMPARE(form.filePath(), QStringLiteral("/tmp/second.PNG"));
    QCOMPARE(form.fileError(), u8("صيغة الملف غير مدعومة، يرجى اختيار ملف PDF أو صورة PNG أو JPG"));
    // A cancelled picker changes nothing.
    form.chooseFile(QUrl());
    QCOMPARE(form.filePath(), QStringLiteral("/tmp/second.PNG"));
    // A valid choice also clears the error left by the refused file.
    form.chooseFile(QUrl::fromLocalFile(QStringLiteral("/tmp/third.jpg")));
    QCOMPARE(form.fileError(), QString());
    // The type and the file are both valid by now, so the missing uploader is what holds the
    // submission back.
    QVERIFY(!form.submit());
}

// Runs the tests with a QCoreApplication, so no display is needed; QColor is a plain value and
// works without one. The moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestMedicalFile)
#include "tst_medicalfile.moc"
