// The vital signs' pure rules: the reader of a reading, the value line of
// each type (with values the server left out), the decimals' shortest text,
// the body the add sheet sends for each type, and the trend chart's drawing
// read back from its pixels at device pixel ratios 1 and 2.
#include "features/vitals/VitalReading.h"
#include "features/vitals/VitalTrendChart.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace qelora;
using Json = json::Json;

namespace {

// Wraps one object in brackets so that it passes through the list reader. A refused list comes
// back as a default reading, the same result as for "{}".
VitalReading readOne(const QByteArray &text)
{
    const auto readings = readVitalReadings(Json::parse("[" + text.toStdString() + "]"));
    return readings && readings->size() == 1 ? readings->constFirst() : VitalReading();
}

// A reading of `type` with only the fields a row sets.
VitalReading reading(const QString &type)
{
    VitalReading r;
    r.vitalType = type;
    // The label repeats the code because the reader falls back to the code when the server sends
    // no display label.
    r.typeLabel = type;
    return r;
}

// The chart's colours are far apart so that a pixel can be traced to the part that painted it:
// pure red for critical markers, pure green for the grid.
const QColor critical(255, 0, 0);
const QColor line(0, 0, 255);
const QColor secondLine(0, 160, 0);
const QColor grid(0, 255, 0);

// The limits leave out blended edge pixels: an even mix of red and the white ring is about (255,
// 128, 128) and fails on green, and a half-transparent red fails on alpha.
bool isCriticalRed(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The centre is kept as a fraction of the image, so the same limits serve both pixel ratios. It
// means nothing while count is 0.
struct RedSpot
{
    int count = 0;
    double x = 0; // centroid, as a part of the width (0 left, 1 right)
    double y = 0; // centroid, as a part of the height (0 top)
};

// Averages the positions of the red pixels. Red from x 279 to 289 in an image 300 wide has its
// mean at 284, so x becomes 284 / 300, about 0.95.
RedSpot redSpot(const QImage &image)
{
    RedSpot spot;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isCriticalRed(image.pixel(x, y))) {
                ++spot.count;
                sx += x;
                sy += y;
            }
        }
    }
    // Without a red pixel the division would be by zero, so the centre stays at 0.
    if (spot.count > 0) {
        spot.x = sx / spot.count / image.width();
        spot.y = sy / spot.count / image.height();
    }
    return spot;
}

// SpO2 readings a day apart from 2026-03-01: the values in order, flagged
// where `flags` says so.
QList<VitalReading> oxygenDays(const QList<int> &values, const QList<bool> &flags)
{
    QList<VitalReading> list;
    for (qsizetype i = 0; i < values.size(); ++i) {
        VitalReading r = reading(QStringLiteral("spo2"));
        r.spo2Percent = values.at(i);
        // Indexed by the position in values, so flags must be at least as long.
        r.isCritical = flags.at(i);
        // The day is padded to two digits: index 0 gives "2026-03-01T09:00:00". More than 31
        // values would run past the end of March.
        r.recordedAt = QStringLiteral("2026-03-%1T09:00:00").arg(i + 1, 2, 10, QLatin1Char('0'));
        list.append(r);
    }
    return list;
}

// The chart of the readings, 300x160 points, painted at the ratio.
QImage drawChart(const QList<VitalReading> &readings, const QString &type, bool rightToLeft, qreal ratio)
{
    // The chart is painted without a window or scene: its properties are set and paint() is called
    // directly on an image.
    VitalTrendChart chart;
    chart.setSize(QSizeF(300, 160));
    // Properties are set by name, and a misspelt name would just create a dynamic property and
    // leave the chart's own colour as it was.
    chart.setProperty("criticalColor", critical);
    chart.setProperty("lineColor", line);
    chart.setProperty("secondLineColor", secondLine);
    chart.setProperty("gridColor", grid);
    chart.setProperty("labelColor", QColor(0, 0, 0));
    chart.setProperty("ringColor", QColor(255, 255, 255));
    chart.setProperty("rightToLeft", rightToLeft);
    chart.setReadings(readings, type);
    // The image is sized in device pixels: 600x320 at ratio 2.
    QImage image(QSize(qRound(300 * ratio), qRound(160 * ratio)), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter scales by it, so the chart still paints in 300x160
    // coordinates.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined data. Clearing it makes unpainted pixels fully transparent,
    // with no red or green to be miscounted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart.paint(&painter);
    // Painting has to be finished before the image is read.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// The tests keep no state in the class, so their order does not matter.
class TestVitals : public QObject
{
    Q_OBJECT

private slots:
    void readReading_data();
    void readReading();
    void unreadableList_data();
    void unreadableList();
    void decimalText_data();
    void decimalText();
    void valueLine_data();
    void valueLine();
    void displayLine_data();
    void displayLine();
    void recordedDate();
    void body_data();
    void body();
    void tables();
    void series();
    void ticks_data();
    void ticks();
    void chartMarksCritical_data();
    void chartMarksCritical();
    void chartGridOnWholePixels_data();
    void chartGridOnWholePixels();
    void chartNeedsTwoReadings();
    void chartSummary();
};

void TestVitals::readReading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<VitalReading>("expected");

    VitalReading bp = reading("blood_pressure");
    bp.typeLabel = QStringLiteral("ضغط الدم");
    bp.systolic = 120;
    bp.diastolic = 80;
    bp.notes = QStringLiteral("بعد الراحة");
    bp.isCritical = true;
    bp.recordedAt = QStringLiteral("2025-05-02T09:15:00");
    // The id and pulse_rate keys are sent as well, and nothing in the expected reading stands for
    // them.
    QTest::newRow("blood pressure, every key") << QByteArray(R"({"id": 4, "vital_type": "blood_pressure",
        "vital_type_display": "ضغط الدم", "systolic_bp": 120, "diastolic_bp": 80, "pulse_rate": 70,
        "notes": "بعد الراحة", "is_critical_flag": true, "recorded_at": "2025-05-02T09:15:00"})") << bp;

    // 120.0 is a floating-point number in JSON, so the whole-number field stays unset although its
    // value is whole. The other field is still read.
    VitalReading fraction = reading("blood_pressure");
    fraction.diastolic = 80;
    QTest::newRow("whole number written with a fraction")
        << QByteArray(R"({"vital_type": "blood_pressure", "systolic_bp": 120.0, "diastolic_bp": 80})") << fraction;
    // A whole number may arrive as text: "135" is read, while "80.5" is not whole and leaves the
    // field unset.
    VitalReading textNumbers = reading("blood_pressure");
    textNumbers.systolic = 135;
    QTest::newRow("whole numbers as text")
        << QByteArray(R"({"vital_type": "blood_pressure", "systolic_bp": "135", "diastolic_bp": "80.5"})")
        << textNumbers;

    // The flag needs a real JSON true; neither the text "true" nor the number 1 sets it.
    VitalReading notCritical = reading("spo2");
    notCritical.spo2Percent = 88;
    QTest::newRow("true as text is not critical")
        << QByteArray(R"({"vital_type": "spo2", "spo2_percent": 88, "is_critical_flag": "true"})") << notCritical;
    QTest::newRow("one is not critical")
        << QByteArray(R"({"vital_type": "spo2", "spo2_percent": 88, "is_critical_flag": 1})") << notCritical;

    // The label comes from the display key. The code "fasting" beside it is not used as a label.
    VitalReading glucose = reading("glucose");
    glucose.glucoseValue = 105.6;
    glucose.glucoseContextLabel = QStringLiteral("صائم");
    QTest::newRow("glucose decimal and label") << QByteArray(R"({"vital_type": "glucose", "glucose_value": 105.6,
        "glucose_context_display": "صائم", "glucose_context": "fasting"})") << glucose;
    VitalReading glucoseText = reading("glucose");
    glucoseText.glucoseValue = 98;
    QTest::newRow("decimal as text, null label")
        << QByteArray(R"({"vital_type": "glucose", "glucose_value": "98", "glucose_context_display": null})")
        << glucoseText;

    // Decimal fields take whole numbers and text alike: 70 and "22.9" are both read.
    VitalReading weight = reading("weight_bmi");
    weight.weightKg = 70;
    weight.bmi = 22.9;
    QTest::newRow("weight and bmi")
        << QByteArray(R"({"vital_type": "weight_bmi", "weight_kg": 70, "computed_bmi": "22.9"})") << weight;
    VitalReading temperature = reading("temperature");
    temperature.temperatureC = 36.75;
    QTest::newRow("temperature") << QByteArray(R"({"vital_type": "temperature", "temperature_celsius": 36.75})")
                                 << temperature;
    // A value that is no number leaves its field unset, and the rest of the reading is kept.
    VitalReading unreadable = reading("temperature");
    QTest::newRow("unreadable decimal")
        << QByteArray(R"({"vital_type": "temperature", "temperature_celsius": "حار"})") << unreadable;

    QTest::newRow("missing keys") << QByteArray("{}") << VitalReading();
    // A null is treated like a missing key, so the expected reading is the default one.
    VitalReading nulls;
    QTest::newRow("null keys") << QByteArray(R"({"vital_type": null, "vital_type_display": null,
        "systolic_bp": null, "notes": null, "is_critical_flag": null, "recorded_at": null})") << nulls;
    VitalReading display = reading("spo2");
    display.typeLabel = QStringLiteral("الأكسجين");
    QTest::newRow("display label kept") << QByteArray(R"({"vital_type": "spo2", "vital_type_display": "الأكسجين"})")
                                        << display;
}

void TestVitals::readReading()
{
    QFETCH(QByteArray, text);
    QFETCH(VitalReading, expected);
    const VitalReading r = readOne(text);
    // Comparing the fields one by one makes a failure name the field; the last check covers the
    // type's own equality operator.
    QCOMPARE(r.vitalType, expected.vitalType);
    QCOMPARE(r.typeLabel, expected.typeLabel);
    QCOMPARE(r.systolic, expected.systolic);
    QCOMPARE(r.diastolic, expected.diastolic);
    QCOMPARE(r.glucoseValue, expected.glucoseValue);
    QCOMPARE(r.glucoseContextLabel, expected.glucoseContextLabel);
    QCOMPARE(r.weightKg, expected.weightKg);
    QCOMPARE(r.bmi, expected.bmi);
    QCOMPARE(r.spo2Percent, expected.spo2Percent);
    QCOMPARE(r.temperatureC, expected.temperatureC);
    QCOMPARE(r.notes, expected.notes);
    QCOMPARE(r.isCritical, expected.isCritical);
    QCOMPARE(r.recordedAt, expected.recordedAt);
    QVERIFY(r == expected);
}

void TestVitals::unreadableList_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("count"); // -1: unreadable
    // A null list counts as empty, not as unreadable.
    QTest::newRow("null") << QByteArray("null") << 0;
    QTest::newRow("empty") << QByteArray("[]") << 0;
    QTest::newRow("two, in order") << QByteArray(R"([{"vital_type": "spo2"}, {"vital_type": "glucose"}])") << 2;
    QTest::newRow("object") << QByteArray(R"({"vital_type": "spo2"})") << -1;
    // One bad element makes the whole list unreadable; it is not skipped.
    QTest::newRow("element not an object") << QByteArray(R"([{"vital_type": "spo2"}, 3])") << -1;
}

void TestVitals::unreadableList()
{
    QFETCH(QByteArray, data);
    QFETCH(int, count);
    const auto readings = readVitalReadings(Json::parse(data.toStdString()));
    // Separates an unreadable list, with no value, from an empty one, which has a value of size 0.
    QCOMPARE(readings.has_value(), count >= 0);
    if (readings) {
        QCOMPARE(int(readings->size()), count);
        // Just one row has two elements. Finding glucose second shows that the given order is
        // kept.
        if (count == 2)
            QCOMPARE(readings->at(1).vitalType, QStringLiteral("glucose"));
    }
}

void TestVitals::decimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Whole values keep one decimal place, "70.0", so that they read as decimals.
    QTest::newRow("whole") << 70.0 << "70.0";
    QTest::newRow("two digits") << 36.75 << "36.75";
    QTest::newRow("one digit") << 22.9 << "22.9";
    // The sum is not exactly 0.3, and 17 digits are the fewest that read back as the same double.
    // Rounding to fewer digits would give "0.3" and fail.
    QTest::newRow("shortest of a sum") << (0.1 + 0.2) << "0.30000000000000004";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("negative") << -3.5 << "-3.5";
    // Large values are written out in full, a 1 with 21 zeros here, and not in exponent form.
    QTest::newRow("large whole") << 1e21 << "1000000000000000000000.0";
}

void TestVitals::decimalText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(vitalDecimalText(value), text);
}

void TestVitals::valueLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("blood pressure") << QByteArray(R"({"vital_type": "blood_pressure", "systolic_bp": 120,
        "diastolic_bp": 80})") << "الضغط: 120/80 mmHg";
    // A missing value becomes a dash in its place, and the rest of the line stays.
    QTest::newRow("blood pressure without diastolic")
        << QByteArray(R"({"vital_type": "blood_pressure", "systolic_bp": 120})") << "الضغط: 120/— mmHg";
    // The reader refuses 120.0 and 80.0 for whole-number fields, so both show as dashes although
    // the server sent them.
    QTest::newRow("blood pressure with fractions")
        << QByteArray(R"({"vital_type": "blood_pressure", "systolic_bp": 120.0, "diastolic_bp": 80.0})")
        << "الضغط: —/— mmHg";
    // The raw string needs the delimiter j because the label ends in a parenthesis followed by a
    // quote, which would close a plain raw string. The value 105.6 is rounded to 106.
    QTest::newRow("glucose rounded with label") << QByteArray(R"j({"vital_type": "glucose", "glucose_value": 105.6,
        "glucose_context_display": "صائم (Fasting)"})j") << "السكر: 106 mg/dL (صائم (Fasting))";
    // 98.5 goes up to 99, where rounding half to even would give 98. A missing label leaves the
    // parentheses empty.
    QTest::newRow("glucose half up, no label")
        << QByteArray(R"({"vital_type": "glucose", "glucose_value": 98.5})") << "السكر: 99 mg/dL ()";
    QTest::newRow("glucose missing")
        << QByteArray(R"({"vital_type": "glucose", "glucose_context_display": "عشوائي"})")
        << "السكر: — mg/dL (عشوائي)";
    // Unlike glucose, weight and BMI are not rounded: 22.86 keeps both digits and 70 becomes
    // "70.0".
    QTest::newRow("weight with bmi") << QByteArray(R"({"vital_type": "weight_bmi", "weight_kg": 70,
        "computed_bmi": 22.86})") << "الوزن: 70.0 kg • BMI: 22.86";
    // The space after the unit stays when there is no BMI to follow it, and the comparison is
    // exact.
    QTest::newRow("weight without bmi")
        << QByteArray(R"({"vital_type": "weight_bmi", "weight_kg": 88.9})") << "الوزن: 88.9 kg ";
    QTest::newRow("weight missing, bmi kept")
        << QByteArray(R"({"vital_type": "weight_bmi", "computed_bmi": 29})") << "الوزن: — kg • BMI: 29.0";
    QTest::newRow("spo2") << QByteArray(R"({"vital_type": "spo2", "spo2_percent": 97})") << "الأكسجين: 97%";
    QTest::newRow("spo2 missing") << QByteArray(R"({"vital_type": "spo2"})") << "الأكسجين: —%";
    QTest::newRow("temperature")
        << QByteArray(R"({"vital_type": "temperature", "temperature_celsius": 36.75})") << "الحرارة: 36.75°C";
    QTest::newRow("temperature whole")
        << QByteArray(R"({"vital_type": "temperature", "temperature_celsius": 37})") << "الحرارة: 37.0°C";
    QTest::newRow("temperature missing") << QByteArray(R"({"vital_type": "temperature"})") << "الحرارة: —°C";
    // A type without a value format shows its label alone; the pulse rate is not shown.
    QTest::newRow("other type: its label")
        << QByteArray(R"({"vital_type": "pulse", "vital_type_display": "النبض", "pulse_rate": 70})") << "النبض";
    QTest::newRow("other type without label") << QByteArray(R"({"vital_type": "pulse"})") << "pulse";
}

void TestVitals::valueLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, line);
    const VitalReading r = readOne(text);
    QCOMPARE(vitalValueLine(r), line);
    // The reading's own method has to agree with the free function.
    QCOMPARE(r.valueLine(), line);
}

void TestVitals::displayLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("line");
    // U+2066 and U+2069 open and close a left-to-right isolate. It keeps numbers and units in
    // order inside a right-to-left line, where "120/80 mmHg" could otherwise be reordered.
    const QChar lri(0x2066), pdi(0x2069);
    QTest::newRow("temperature") << QByteArray(R"({"vital_type": "temperature", "temperature_celsius": 36.75})")
                                 << QStringLiteral("الحرارة: ") + lri + QStringLiteral("36.75°C") + pdi;
    // Weight and BMI share one isolate, which starts after the Arabic label and its colon.
    QTest::newRow("weight with bmi")
        << QByteArray(R"({"vital_type": "weight_bmi", "weight_kg": 88.9, "computed_bmi": 29})")
        << QStringLiteral("الوزن: ") + lri + QStringLiteral("88.9 kg • BMI: 29.0") + pdi;
    QTest::newRow("pressure missing a value")
        << QByteArray(R"({"vital_type": "blood_pressure", "systolic_bp": 120})")
        << QStringLiteral("الضغط: ") + lri + QStringLiteral("120/— mmHg") + pdi;
    // The colon here belongs to the label and does not mark the start of a value, so the line gets
    // no isolate.
    QTest::newRow("other type with a colon in its label")
        << QByteArray(R"({"vital_type": "pulse", "vital_type_display": "النبض: دقات"})") << QStringLiteral("النبض: دقات");
}

void TestVitals::displayLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, line);
    const VitalReading r = readOne(text);
    QCOMPARE(r.displayLine(), line);
    // Apart from the two marks, the displayed line must be the plain value line, so the two cannot
    // drift apart.
    QCOMPARE(QString(line).remove(QChar(0x2066)).remove(QChar(0x2069)), r.valueLine());
}

void TestVitals::recordedDate()
{
    // The date is the part before the time. A text that is already a bare date passes through, and
    // a missing one gives an empty string.
    QCOMPARE(readOne(R"({"recorded_at": "2025-05-02T09:15:00"})").recordedDate(), QStringLiteral("2025-05-02"));
    QCOMPARE(readOne(R"({"recorded_at": "2025-05-02"})").recordedDate(), QStringLiteral("2025-05-02"));
    QCOMPARE(readOne("{}").recordedDate(), QString());
}

void TestVitals::body_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("fields"); // first, second (by type), notes
    QTest::addColumn<QString>("context");
    QTest::addColumn<QByteArray>("json");

    const auto row = [](const char *name, const QString &type, const QStringList &fields, const QString &context,
                        const char *json) {
        QTest::newRow(name) << type << fields << context << QByteArray(json);
    };
    // The expected text fixes the order of the keys as well: type, notes, then the type's own
    // fields. The context "fasting" is passed in but must appear in glucose bodies alone.
    row("blood pressure, no notes", "blood_pressure", {"120", "80", ""}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"","systolic_bp":120,"diastolic_bp":80})");
    // Spaces, tabs and line breaks around numbers and notes are trimmed.
    row("blood pressure with spaces and notes", "blood_pressure", {" 185 ", "\t125\n", "  صداع  "}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"صداع","systolic_bp":185,"diastolic_bp":125})");
    // An entry that is no whole number is sent as null, and its key stays in the body.
    row("systolic with a fraction", "blood_pressure", {"120.5", "80", ""}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"","systolic_bp":null,"diastolic_bp":80})");
    // The written form decides: "120.0" is refused even though its value is whole.
    row("whole number written 120.0", "blood_pressure", {"120.0", "80", ""}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"","systolic_bp":null,"diastolic_bp":80})");
    // Arabic-Indic digits are not converted, so both values become null.
    row("Arabic-Indic digits", "blood_pressure", {"١٢٠", "٨٠", ""}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"","systolic_bp":null,"diastolic_bp":null})");
    row("empty and spaces", "blood_pressure", {"", "   ", ""}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"","systolic_bp":null,"diastolic_bp":null})");
    // Signs are accepted and -5 goes out as typed; the body applies no lower limit.
    row("signed whole number", "blood_pressure", {"+130", "-5", ""}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"","systolic_bp":130,"diastolic_bp":-5})");
    // The entries end in letters. The text has to be a number as a whole, so "12O" gives null and
    // not 12.
    row("letters", "blood_pressure", {"12O", "8o", ""}, "fasting",
        R"({"vital_type":"blood_pressure","notes":"","systolic_bp":null,"diastolic_bp":null})");
    row("glucose decimal", "glucose", {"105.6", "", ""}, "post_prandial",
        R"({"vital_type":"glucose","notes":"","glucose_value":105.6,"glucose_context":"post_prandial"})");
    // A decimal field is written as a decimal even for a whole entry: "98" becomes 98.0.
    row("glucose whole is a decimal", "glucose", {"98", "", "بعد الرياضة"}, "fasting",
        R"({"vital_type":"glucose","notes":"بعد الرياضة","glucose_value":98.0,"glucose_context":"fasting"})");
    row("glucose Arabic-Indic", "glucose", {"٩٨", "", ""}, "bedtime",
        R"({"vital_type":"glucose","notes":"","glucose_value":null,"glucose_context":"bedtime"})");
    // A comma is not taken as a decimal point, nor does reading stop at it and give 105.
    row("glucose comma", "glucose", {"105,6", "", ""}, "random",
        R"({"vital_type":"glucose","notes":"","glucose_value":null,"glucose_context":"random"})");
    row("weight and height", "weight_bmi", {"70", "175.5", ""}, "fasting",
        R"({"vital_type":"weight_bmi","notes":"","weight_kg":70.0,"height_cm":175.5})");
    row("weight without height", "weight_bmi", {" 88.9", "", ""}, "fasting",
        R"({"vital_type":"weight_bmi","notes":"","weight_kg":88.9,"height_cm":null})");
    // Digits may be missing on one side of the point: ".5" is 0.5 and "5." is 5.0.
    row("weight point forms", "weight_bmi", {".5", "5.", ""}, "fasting",
        R"({"vital_type":"weight_bmi","notes":"","weight_kg":0.5,"height_cm":5.0})");
    // These words can be parsed as floating-point values but have no form in JSON, so they are
    // sent as null.
    row("weight not a number", "weight_bmi", {"NaN", "inf", ""}, "fasting",
        R"({"vital_type":"weight_bmi","notes":"","weight_kg":null,"height_cm":null})");
    row("spo2", "spo2", {"97", "", ""}, "fasting", R"({"vital_type":"spo2","notes":"","spo2_percent":97})");
    row("spo2 fraction", "spo2", {"97.5", "", ""}, "fasting",
        R"({"vital_type":"spo2","notes":"","spo2_percent":null})");
    row("temperature", "temperature", {"36.75", "", ""}, "fasting",
        R"({"vital_type":"temperature","notes":"","temperature_celsius":36.75})");
    row("temperature whole", "temperature", {"39", "", ""}, "fasting",
        R"({"vital_type":"temperature","notes":"","temperature_celsius":39.0})");
    row("temperature empty", "temperature", {"", "", " "}, "fasting",
        R"({"vital_type":"temperature","notes":"","temperature_celsius":null})");
}

void TestVitals::body()
{
    QFETCH(QString, type);
    QFETCH(QStringList, fields);
    QFETCH(QString, context);
    QFETCH(QByteArray, json);
    VitalEntry entry;
    entry.vitalType = type;
    entry.notes = fields.at(2);
    entry.glucoseContext = context;
    // Each type reads its own fields; the others hold text that must not leak.
    entry.systolic = entry.diastolic = entry.glucose = entry.weight = entry.height = entry.spo2 =
        entry.temperature = QStringLiteral("1");
    if (type == u"blood_pressure") {
        entry.systolic = fields.at(0);
        entry.diastolic = fields.at(1);
    } else if (type == u"glucose") {
        entry.glucose = fields.at(0);
    } else if (type == u"weight_bmi") {
        entry.weight = fields.at(0);
        entry.height = fields.at(1);
    } else if (type == u"spo2") {
        entry.spo2 = fields.at(0);
    } else {
        // Takes whatever type is left, which is temperature in the present rows. A row for a new
        // type needs its own branch above.
        entry.temperature = fields.at(0);
    }
    // Compares the serialised bytes, so key order and the form of numbers count: 98 in place of
    // 98.0 would fail.
    QCOMPARE(QByteArray::fromStdString(vitalReadingBody(entry).dump()), json);
}

void TestVitals::tables()
{
    // The lists are compared as a whole, which fixes the order of the types along with their
    // texts.
    QStringList codes, chips, sheets;
    for (const VitalType &type : vitalTypes()) {
        codes << type.code;
        chips << type.chipLabel;
        sheets << type.sheetLabel;
    }
    QCOMPARE(codes, (QStringList{"blood_pressure", "glucose", "weight_bmi", "spo2", "temperature"}));
    QCOMPARE(chips, (QStringList{"ضغط الدم", "سكر الدم", "الوزن و BMI", "الأكسجين SpO2", "الحرارة"}));
    // The sheet's labels differ from the chips' in one place: oxygen has no "SpO2" here.
    QCOMPARE(sheets, (QStringList{"ضغط الدم", "سكر الدم", "الوزن و BMI", "الأكسجين", "الحرارة"}));
    QStringList timings, labels;
    for (const GlucoseTiming &timing : glucoseTimings()) {
        timings << timing.code;
        labels << timing.label;
    }
    // These are the codes that go out as glucose_context in the body.
    QCOMPARE(timings, (QStringList{"fasting", "post_prandial", "random", "bedtime"}));
    QCOMPARE(labels, (QStringList{"صائم (Fasting)", "بعد الأكل بساعتين", "عشوائي (Random)", "قبل النوم"}));
}

void TestVitals::series()
{
    // Out of order, one without a time, one without a diastolic value.
    QList<VitalReading> list;
    // Appends one reading to the list; std::nullopt stands for a value the server left out.
    const auto bp = [&](const char *at, std::optional<qint64> sys, std::optional<qint64> dia, bool flag) {
        VitalReading r = reading("blood_pressure");
        r.recordedAt = QString::fromLatin1(at);
        r.systolic = sys;
        r.diastolic = dia;
        r.isCritical = flag;
        list.append(r);
    };
    bp("2026-03-03T08:00:00", 130, 85, false);
    bp("2026-03-01T08:00:00", 185, 125, true);
    bp("not a time", 140, 90, false);
    bp("2026-03-02T08:00:00", 120, std::nullopt, false);
    const auto lines = vitalTrendSeries(list, QStringLiteral("blood_pressure"));
    // Blood pressure gives two lines, systolic first and diastolic second.
    QCOMPARE(lines.size(), qsizetype(2));
    // The texts carry no offset and are read as local time, so the expected numbers are computed
    // here instead of being written down for one time zone.
    const auto msecs = [](const char *at) {
        return QDateTime::fromString(QString::fromLatin1(at), Qt::ISODate).toMSecsSinceEpoch();
    };
    // The points are sorted by time, and the reading whose time cannot be parsed is left out.
    QCOMPARE(lines.at(0), (QList<TrendPoint>{{msecs("2026-03-01T08:00:00"), 185, true},
                                             {msecs("2026-03-02T08:00:00"), 120, false},
                                             {msecs("2026-03-03T08:00:00"), 130, false}}));
    // The day without a diastolic value is missing from this line alone. The critical flag belongs
    // to the reading and marks its point on both lines.
    QCOMPARE(lines.at(1), (QList<TrendPoint>{{msecs("2026-03-01T08:00:00"), 125, true},
                                             {msecs("2026-03-03T08:00:00"), 85, false}}));
    // Of the four readings three count: the undated one does not, while the one with just a
    // systolic value does.
    QCOMPARE(vitalTrendReadingCount(list, QStringLiteral("blood_pressure")), 3);
    // A known type without readings still has its line, with no points in it; an unknown type has
    // no lines at all.
    QCOMPARE(vitalTrendSeries(list, QStringLiteral("glucose")).size(), qsizetype(1));
    QCOMPARE(vitalTrendSeries(list, QStringLiteral("glucose")).at(0).size(), qsizetype(0));
    QCOMPARE(vitalTrendSeries(list, QStringLiteral("pulse")).size(), qsizetype(0));
}

void TestVitals::ticks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("pressures") << 80.0 << 185.0;
    QTest::newRow("spo2") << 88.0 << 98.0;
    QTest::newRow("temperature") << 36.75 << 39.8;
    QTest::newRow("weight") << 88.9 << 92.4;
    // Equal ends leave no span to divide, yet at least two ticks are expected.
    QTest::newRow("one value") << 97.0 << 97.0;
    // The ends may come in either order, which is why the test compares with their minimum and
    // maximum.
    QTest::newRow("reversed") << 10.0 << 2.0;
}

void TestVitals::ticks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    // The 4 is a wish and not an exact count: rounding to even steps may give from 2 to 7 ticks.
    const QList<double> ticks = vitalTrendTicks(low, high, 4);
    QVERIFY2(ticks.size() >= 2 && ticks.size() <= 7, qPrintable(QString::number(ticks.size())));
    // The outer ticks have to enclose the data, so that no point falls outside the grid.
    QVERIFY(ticks.constFirst() <= std::min(low, high));
    QVERIFY(ticks.constLast() >= std::max(low, high));
    // The first gap is the reference for the others. A step of 20 has a log10 of about 1.3,
    // rounded down to 1, so its mantissa is 20 / 10 = 2.
    const double step = ticks.at(1) - ticks.at(0);
    // 1, 2 or 5 times a power of ten, the same between every pair.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    QVERIFY2(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 5) < 1e-6,
             qPrintable(QString::number(step)));
    // The tolerance is a fraction of the step, so it suits small and large steps alike.
    for (qsizetype i = 1; i < ticks.size(); ++i)
        QVERIFY(std::abs(ticks.at(i) - ticks.at(i - 1) - step) < step * 1e-6);
    // Each tick a whole number of steps.
    QVERIFY(std::abs(ticks.constFirst() / step - std::round(ticks.constFirst() / step)) < 1e-6);
}

void TestVitals::chartMarksCritical_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("criticalDay"); // -1: none
    QTest::newRow("ratio 1, right to left, oldest critical") << 1.0 << true << 0;
    QTest::newRow("ratio 2, right to left, oldest critical") << 2.0 << true << 0;
    QTest::newRow("ratio 1, left to right, oldest critical") << 1.0 << false << 0;
    QTest::newRow("ratio 2, left to right, newest critical") << 2.0 << false << 2;
    QTest::newRow("ratio 2, right to left, newest critical") << 2.0 << true << 2;
    QTest::newRow("ratio 1, nothing critical") << 1.0 << true << -1;
    QTest::newRow("ratio 2, nothing critical") << 2.0 << false << -1;
}

void TestVitals::chartMarksCritical()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, rightToLeft);
    QFETCH(int, criticalDay);
    // The critical reading is the lowest value: its marker is low on the chart.
    QList<int> values{97, 96, 98};
    QList<bool> flags{false, false, false};
    if (criticalDay >= 0) {
        // For day 0 the values become 86, 96, 98, which puts the flagged reading well below the
        // other two.
        values[criticalDay] = 86;
        flags[criticalDay] = true;
    }
    const QImage image = drawChart(oxygenDays(values, flags), QStringLiteral("spo2"), rightToLeft, ratio);
    QCOMPARE(image.size(), QSize(qRound(300 * ratio), qRound(160 * ratio)));
    const RedSpot spot = redSpot(image);
    // Without a critical reading not one red pixel may appear, and there is no marker whose place
    // could be checked.
    if (criticalDay < 0) {
        QCOMPARE(spot.count, 0);
        return;
    }
    // A filled dot of about 5 points' radius, in device pixels.
    QVERIFY2(spot.count > int(40 * ratio * ratio), qPrintable(QString::number(spot.count)));
    // A radius of 5 points covers about 79 square points, between the limits of 40 and 120. At
    // ratio 2 that is about 314 pixels, between 160 and 480.
    QVERIFY2(spot.count < int(120 * ratio * ratio), qPrintable(QString::number(spot.count)));
    // The first day is at the start of the time axis: the right in Arabic.
    const bool atRight = (criticalDay == 0) == rightToLeft;
    // Day 0 is at the right when the chart runs right to left; day 2 is there when it runs left to
    // right. The test works for the first and last day, as the middle one is at neither edge.
    if (atRight)
        QVERIFY2(spot.x > 0.75, qPrintable(QString::number(spot.x)));
    else
        QVERIFY2(spot.x < 0.25, qPrintable(QString::number(spot.x)));
    // y is measured from the top, so a low value lies in the lower half.
    QVERIFY2(spot.y > 0.5, qPrintable(QString::number(spot.y)));
    // The other points are drawn in the line's colour.
    int blue = 0;
    // Counts exact matches alone, so blended pixels at the edge of a line or dot do not count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blue += image.pixel(x, y) == QColor(line).rgba() ? 1 : 0;
    QVERIFY(blue > 0);
}

void TestVitals::chartGridOnWholePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestVitals::chartGridOnWholePixels()
{
    QFETCH(qreal, ratio);
    const QImage image = drawChart(oxygenDays({97, 92, 95}, {false, false, false}), QStringLiteral("spo2"), true,
                                   ratio);
    // A column of the plot where no line passes (beside the leading dots):
    // every pixel of the grid is exactly the grid's colour, never a
    // blend of the two, and the grid's rows are one device pixel high.
    const int x = qRound(10 * ratio);
    int gridRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The labels (black) are left out; any trace of green is the grid's.
        const QRgb pixel = image.pixel(x, y);
        // Transparent pixels and black label pixels have no green at all and are passed over.
        if (qGreen(pixel) == 0)
            continue;
        // The comparison includes alpha. A line smoothed across two rows would be partly
        // transparent in each and fail here.
        QCOMPARE(QColor::fromRgba(pixel), grid);
        // The row below must be free of green, at ratio 2 as well. The height is checked first so
        // that no pixel outside the image is read.
        QVERIFY2(y + 1 < image.height() && qGreen(image.pixel(x, y + 1)) == 0, "a grid line two pixels high");
        ++gridRows;
    }
    // Without this count the test would also pass on a column where no grid was drawn.
    QVERIFY2(gridRows >= 2, qPrintable(QString::number(gridRows)));
}

void TestVitals::chartNeedsTwoReadings()
{
    VitalTrendChart chart;
    chart.setReadings(oxygenDays({97}, {true}), QStringLiteral("spo2"));
    QVERIFY(!chart.isEnough());
    // The single reading is flagged critical, so red pixels would show that something was painted
    // after all.
    QCOMPARE(redSpot(drawChart(oxygenDays({97}, {true}), QStringLiteral("spo2"), true, 1)).count, 0);
    // Two readings, but only one with a value of the type.
    QList<VitalReading> list = oxygenDays({97, 95}, {false, true});
    // The second reading keeps its date and its flag but loses its value; what counts is readings
    // with a value.
    list[1].spo2Percent.reset();
    chart.setReadings(list, QStringLiteral("spo2"));
    QVERIFY(!chart.isEnough());
    // The same chart is used again: new readings replace the old ones, and the answer has to
    // follow.
    chart.setReadings(oxygenDays({97, 95}, {false, true}), QStringLiteral("spo2"));
    QVERIFY(chart.isEnough());
    // The wrong type's readings draw nothing.
    chart.setReadings(oxygenDays({97, 95}, {false, true}), QStringLiteral("glucose"));
    QVERIFY(!chart.isEnough());
}

void TestVitals::chartSummary()
{
    VitalTrendChart chart;
    // In the server's order (newest first), the newest not the first given.
    QList<VitalReading> list = oxygenDays({97, 86, 95}, {false, true, false});
    // The order is now day 2, day 1, day 3 with the values 86, 97, 95, so taking the first reading
    // as the latest would report 86.
    std::swap(list[0], list[1]);
    chart.setReadings(list, QStringLiteral("spo2"));
    const QString summary = chart.summary();
    QVERIFY2(summary.contains(QStringLiteral("3 قراءة")), qPrintable(summary));
    // The latest value is looked for as a plain value line; the isolate mark of the display line
    // would stand between the label and 95 and break the match.
    QVERIFY2(summary.contains(QStringLiteral("الأكسجين: 95%")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("2026-03-03")), qPrintable(summary));
    // The critical count covers all the readings: the flagged one here is not the latest.
    QVERIFY2(summary.contains(QStringLiteral("1 حرجة")), qPrintable(summary));
}

// Creates the GUI application object, which QPainter needs for drawing text such as the chart's
// labels.
QTEST_MAIN(TestVitals)
#include "tst_vitals.moc"
