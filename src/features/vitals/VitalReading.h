#pragma once

#include "core/api/JsonRead.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// One home measurement as the server keeps it. A value that the server left
// out, sent as null or in a form that does not read is absent; which values
// a reading carries depends on its type.
struct VitalReading
{
    Q_GADGET
    Q_PROPERTY(QString vitalType MEMBER vitalType)
    Q_PROPERTY(QString typeLabel MEMBER typeLabel)
    Q_PROPERTY(QString notes MEMBER notes)
    Q_PROPERTY(bool isCritical MEMBER isCritical)
    Q_PROPERTY(QString recordedAt MEMBER recordedAt)
    // vitalValueLine(*this).
    Q_PROPERTY(QString valueLine READ valueLine)
    // vitalDisplayLine(*this): the line as the card shows it.
    Q_PROPERTY(QString displayLine READ displayLine)
    // The date part of recordedAt: the text before its first "T".
    Q_PROPERTY(QString recordedDate READ recordedDate)
    QML_VALUE_TYPE(vitalReading)

public:
    QString vitalType;
    QString typeLabel;
    std::optional<qint64> systolic;
    std::optional<qint64> diastolic;
    std::optional<double> glucoseValue;
    std::optional<QString> glucoseContextLabel;
    std::optional<double> weightKg;
    std::optional<double> bmi;
    std::optional<qint64> spo2Percent;
    std::optional<double> temperatureC;
    QString notes;
    bool isCritical = false;
    QString recordedAt;

    QString valueLine() const;
    QString displayLine() const;
    QString recordedDate() const;

    bool operator==(const VitalReading &) const = default;
};

// A kind of measurement, in the order of the screen's chips.
struct VitalType
{
    QString code;       // "blood_pressure", "glucose", "weight_bmi", "spo2", "temperature"
    QString chipLabel;  // the chip's text
    QString sheetLabel; // the add sheet's title names the type so
    QString icon;       // a Material icon name
};
QList<VitalType> vitalTypes();

// When a glucose reading was taken, in the drop-down's order ("fasting"
// first, the default).
struct GlucoseTiming
{
    QString code;
    QString label;
};
QList<GlucoseTiming> glucoseTimings();

// A decimal in its shortest exact form with at least one fractional digit:
// 70 as "70.0", 36.75 as "36.75".
QString vitalDecimalText(double value);

// The line that says what a reading measured, by its type:
//   blood_pressure  "الضغط: 120/80 mmHg"
//   glucose         "السكر: 106 mg/dL (صائم)" (to the nearest whole number; the
//                   server's timing label, empty when it sent none)
//   weight_bmi      "الوزن: 70.0 kg " then "• BMI: 22.9" when the server sent one
//   spo2            "الأكسجين: 97%"
//   temperature     "الحرارة: 36.8°C"
//   any other type  the reading's type label.
// A number the server left out stands as "—" in its place ("الضغط: 120/— mmHg",
// "السكر: — mg/dL (صائم)"): the line keeps its shape, so the patient sees
// which part is missing instead of a line that reads as whole. The BMI is the
// one exception, left out with its label as an optional addition.
QString vitalValueLine(const VitalReading &reading);
// The value line for an Arabic (right-to-left) text: the measurement after
// the label's ": " is isolated as left-to-right text (U+2066 ... U+2069), so
// that "36.75°C" does not show as "C°36.75" and "88.9 kg • BMI: 29.0" keeps
// its order. A line without ": " is the value line itself.
QString vitalDisplayLine(const VitalReading &reading);

// The reading in one element of the list the server sends. Numbers are read
// from the value's text form: a whole-number field written with a fraction
// (120.0) is absent. Only the JSON literal true makes a reading critical.
// "id" and "pulse_rate" are not kept.
VitalReading readVitalReading(const json::ObjectReader &reader);
// The readings of a reply's "data", in the server's order (null: none).
// Nothing when the data is not a list of objects.
std::optional<QList<VitalReading>> readVitalReadings(const json::Json &data);

// What the patient typed into the add sheet, as text.
struct VitalEntry
{
    QString vitalType;
    QString systolic;
    QString diastolic;
    QString glucose;
    QString glucoseContext = QStringLiteral("fasting");
    QString weight;
    QString height;
    QString spo2;
    QString temperature;
    QString notes;
};

// A field's text as a whole number: surrounding white space ignored, an
// optional sign and the ASCII digits 0-9 only. Anything else is nothing.
std::optional<qint64> wholeNumberEntry(const QString &text);
// A field's text as a decimal: surrounding white space ignored, an optional
// sign, ASCII digits with at most one point, an optional exponent. Anything
// else (Arabic-Indic digits, a comma, "NaN") is nothing.
std::optional<double> decimalEntry(const QString &text);

// The body that saves a reading: "vital_type", "notes" (trimmed), then the
// keys of the type, each the field read as its kind or null:
//   blood_pressure  "systolic_bp", "diastolic_bp" (whole numbers)
//   glucose         "glucose_value" (decimal), "glucose_context" (the code)
//   weight_bmi      "weight_kg", "height_cm" (decimals)
//   spo2            "spo2_percent" (whole number)
//   temperature     "temperature_celsius" (decimal)
// Ranges and required values are the server's to judge.
json::Json vitalReadingBody(const VitalEntry &entry);

// The tables of the vitals screens.
class VitalRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // {code, chipLabel, sheetLabel, icon} in chip order.
    Q_PROPERTY(QVariantList types READ typeRows CONSTANT)
    // {code, label} in drop-down order.
    Q_PROPERTY(QVariantList glucoseTimings READ timingRows CONSTANT)

public:
    using QObject::QObject;

    QVariantList typeRows() const;
    QVariantList timingRows() const;
    Q_INVOKABLE QString sheetLabel(const QString &code) const;
};

} // namespace qelora
