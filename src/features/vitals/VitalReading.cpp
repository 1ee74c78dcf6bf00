/*
 * Converts home measurements both ways: server JSON into VitalReading values with their display
 * lines, and the text a patient typed into the JSON body that saves a reading. On the way in,
 * absent numbers stay absent until vitalValueLine picks the fields by type. On the way out,
 * vitalReadingBody parses the fields of the chosen type and sends null for a number that does not
 * read. The type codes tie the parts together: vitalTypes, vitalValueLine and vitalReadingBody
 * each spell them out, so a new type has to be added to all three.
 */
#include "features/vitals/VitalReading.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace qelora {

namespace {

// Has to match the context in the QT_TRANSLATE_NOOP markers below, or tr returns the source text
// untranslated.
constexpr const char *context = "qelora::VitalReading";

// A text of the tables and lines in the installed language.
QString tr(const char *source)
{
    return QCoreApplication::translate(context, source);
}

// Where the server left a number out.
const QString missing = QStringLiteral("—");

QString wholeText(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : missing;
}

QString decimalText(const std::optional<double> &value)
{
    return value ? vitalDecimalText(*value) : missing;
}

// Takes 105.5 to "106"; the C locale keeps ASCII digits and adds no group separator.
QString nearestWholeText(const std::optional<double> &value)
{
    if (!value)
        return missing;
    // Halves away from zero, as the patient rounds.
    return QLocale::c().toString(std::round(*value), 'f', 0);
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Null keeps the key in the body, so unreadable input reaches the server as a missing value rather
// than as 0.
json::Json wholeOrNull(const QString &text)
{
    const std::optional<qint64> value = wholeNumberEntry(text);
    return value ? json::Json(*value) : json::Json(nullptr);
}

json::Json decimalOrNull(const QString &text)
{
    const std::optional<double> value = decimalEntry(text);
    return value ? json::Json(*value) : json::Json(nullptr);
}

} // namespace

QString VitalReading::valueLine() const
{
    return vitalValueLine(*this);
}

QString VitalReading::displayLine() const
{
    return vitalDisplayLine(*this);
}

QString VitalReading::recordedDate() const
{
    // "2025-11-11T08:30" gives "2025-11-11"; a text without "T" is returned whole.
    const qsizetype t = recordedAt.indexOf(u'T');
    return t < 0 ? recordedAt : recordedAt.left(t);
}

QList<VitalType> vitalTypes()
{
    // Built anew on each call, so the labels are in the language installed at that moment.
    return {
        {QStringLiteral("blood_pressure"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "ضغط الدم")), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "ضغط الدم")), QStringLiteral("speed")},
        {QStringLiteral("glucose"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "سكر الدم")), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "سكر الدم")), QStringLiteral("water_drop")},
        {QStringLiteral("weight_bmi"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الوزن و BMI")), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الوزن و BMI")),
         QStringLiteral("monitor_weight")},
        {QStringLiteral("spo2"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الأكسجين SpO2")), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الأكسجين")), QStringLiteral("air")},
        {QStringLiteral("temperature"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الحرارة")), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الحرارة")), QStringLiteral("thermostat")},
    };
}

QList<GlucoseTiming> glucoseTimings()
{
    return {
        {QStringLiteral("fasting"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "صائم (Fasting)"))},
        {QStringLiteral("post_prandial"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "بعد الأكل بساعتين"))},
        {QStringLiteral("random"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "عشوائي (Random)"))},
        {QStringLiteral("bedtime"), tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "قبل النوم"))},
    };
}

QString vitalDecimalText(double value)
{
    // The shortest text that reads back as the same double, never in
    // exponent form.
    QString text = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QString vitalValueLine(const VitalReading &r)
{
    if (r.vitalType == u"blood_pressure")
        return tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الضغط: %1/%2 mmHg")).arg(wholeText(r.systolic), wholeText(r.diastolic));
    // One arg() call fills both places, so a "%1" inside the server's timing label is left as it
    // is.
    if (r.vitalType == u"glucose")
        return tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "السكر: %1 mg/dL (%2)"))
            .arg(nearestWholeText(r.glucoseValue), r.glucoseContextLabel.value_or(QString()));
    if (r.vitalType == u"weight_bmi") {
        QString line = tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الوزن: %1 kg ")).arg(decimalText(r.weightKg));
        if (r.bmi)
            line += tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "• BMI: %1")).arg(vitalDecimalText(*r.bmi));
        return line;
    }
    if (r.vitalType == u"spo2")
        return tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الأكسجين: %1%")).arg(wholeText(r.spo2Percent));
    if (r.vitalType == u"temperature")
        return tr(QT_TRANSLATE_NOOP("qelora::VitalReading", "الحرارة: %1°C")).arg(decimalText(r.temperatureC));
    return r.typeLabel;
}

QString vitalDisplayLine(const VitalReading &reading)
{
    const QString line = vitalValueLine(reading);
    // The first ": " ends the label; a later one, as in "• BMI: 22.9", stays inside the isolate.
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    // A line that is just the type label has no measurement to isolate, even when the label itself
    // contains ": ".
    if (colon < 0 || reading.vitalType.isEmpty() || line == reading.typeLabel)
        return line;
    // The 2 keeps the colon and the space outside the isolate: in "الضغط: 120/80 mmHg" the colon
    // is at index 5, so the first 7 characters stay with the label and the isolate begins at
    // "120".
    return line.left(colon + 2) + QChar(0x2066) + line.mid(colon + 2) + QChar(0x2069);
}

VitalReading readVitalReading(const json::ObjectReader &reader)
{
    VitalReading r;
    r.vitalType = reader.text("vital_type");
    // Falls back to the code, so vitalType has to be read first; an unknown type without a label
    // then shows its code.
    r.typeLabel = reader.optText("vital_type_display").value_or(r.vitalType);
    r.systolic = reader.optInteger("systolic_bp");
    r.diastolic = reader.optInteger("diastolic_bp");
    r.glucoseValue = reader.optDecimal("glucose_value");
    r.glucoseContextLabel = reader.optText("glucose_context_display");
    r.weightKg = reader.optDecimal("weight_kg");
    r.bmi = reader.optDecimal("computed_bmi");
    r.spo2Percent = reader.optInteger("spo2_percent");
    r.temperatureC = reader.optDecimal("temperature_celsius");
    r.notes = reader.text("notes");
    r.isCritical = reader.trueOnlyWhenTrue("is_critical_flag");
    r.recordedAt = reader.text("recorded_at");
    return r;
}

std::optional<QList<VitalReading>> readVitalReadings(const json::Json &data)
{
    return json::readRecordList(data, readVitalReading);
}

std::optional<qint64> wholeNumberEntry(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // Digits alone do not ensure a fit: "9223372036854775808", one above the largest qint64,
    // passes the pattern and still gives nothing.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> decimalEntry(const QString &text)
{
    // At least one digit is required beside the point: "36." and ".5" match, "." does not.
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    // The pattern also keeps out words such as "inf" and "nan", which the conversion below would
    // accept.
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    // "1e999" matches the pattern but exceeds a double's range, so it gives nothing.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

json::Json vitalReadingBody(const VitalEntry &entry)
{
    json::Json body = json::Json::object();
    body["vital_type"] = utf8(entry.vitalType);
    body["notes"] = utf8(entry.notes.trimmed());
    // Only the chosen type's fields are sent, so text left in the others is ignored; an unknown
    // type sends just "vital_type" and "notes". A systolic field of "120" with an empty diastolic
    // one gives 120 and null.
    if (entry.vitalType == u"blood_pressure") {
        body["systolic_bp"] = wholeOrNull(entry.systolic);
        body["diastolic_bp"] = wholeOrNull(entry.diastolic);
    } else if (entry.vitalType == u"glucose") {
        body["glucose_value"] = decimalOrNull(entry.glucose);
        body["glucose_context"] = utf8(entry.glucoseContext);
    } else if (entry.vitalType == u"weight_bmi") {
        body["weight_kg"] = decimalOrNull(entry.weight);
        body["height_cm"] = decimalOrNull(entry.height);
    } else if (entry.vitalType == u"spo2") {
        body["spo2_percent"] = wholeOrNull(entry.spo2);
    } else if (entry.vitalType == u"temperature") {
        body["temperature_celsius"] = decimalOrNull(entry.temperature);
    }
    return body;
}

QVariantList VitalRules::typeRows() const
{
    QVariantList rows;
    // VitalType declares no properties that QML could read, so each row becomes a map whose keys
    // are the names QML uses.
    for (const VitalType &type : vitalTypes())
        rows.append(QVariantMap{{QStringLiteral("code"), type.code},
                                {QStringLiteral("chipLabel"), type.chipLabel},
                                {QStringLiteral("sheetLabel"), type.sheetLabel},
                                {QStringLiteral("icon"), type.icon}});
    return rows;
}

QVariantList VitalRules::timingRows() const
{
    QVariantList rows;
    for (const GlucoseTiming &timing : glucoseTimings())
        rows.append(QVariantMap{{QStringLiteral("code"), timing.code}, {QStringLiteral("label"), timing.label}});
    return rows;
}

QString VitalRules::sheetLabel(const QString &code) const
{
    for (const VitalType &type : vitalTypes())
        if (type.code == code)
            return type.sheetLabel;
    // An unknown code is returned as it is, so the title is not left empty.
    return code;
}

} // namespace qelora
