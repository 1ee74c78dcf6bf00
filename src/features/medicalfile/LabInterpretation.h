#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

namespace lab {
Q_NAMESPACE
// How a lab result reads against the interpreter's thresholds. No behaviour
// depends on the order of the values.
enum class LabStatusTier { normal, borderline, critical, unknown };
Q_ENUM_NS(LabStatusTier)
} // namespace lab
using lab::LabStatusTier;

// The reading of one lab result, with how its tier is shown on the card's
// chip: a Material icon, and the text and background colours. The colours of
// `normal` and `unknown` are the clinic's accent colour (the Theme role named
// by colourRole), the background that colour at backgroundOpacity; the other
// tiers have fixed colours.
struct LabInterpretation
{
    Q_GADGET
    Q_PROPERTY(qelora::lab::LabStatusTier tier MEMBER tier)
    // "normal", "borderline", "critical" or "unknown".
    Q_PROPERTY(QString tierName READ tierName)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString explanation MEMBER explanation)
    Q_PROPERTY(QString advice MEMBER advice)
    // "💡 إرشاد المريض: " followed by the advice.
    Q_PROPERTY(QString adviceLine READ adviceLine)
    // "error", "warning" or "check_circle".
    Q_PROPERTY(QString icon READ icon)
    // "accent" when the colours follow the clinic's accent colour, else "".
    Q_PROPERTY(QString colourRole READ colourRole)
    // The fixed colours (invalid when they follow the accent colour).
    Q_PROPERTY(QColor colour READ colour)
    Q_PROPERTY(QColor background READ background)
    // The opacity of the accent colour behind the chip (0 for fixed colours).
    Q_PROPERTY(double backgroundOpacity READ backgroundOpacity)
    QML_VALUE_TYPE(labInterpretation)

public:
    LabStatusTier tier = LabStatusTier::unknown;
    QString headline;
    QString explanation;
    QString advice;

    QString tierName() const;
    QString adviceLine() const;
    QString icon() const;
    QString colourRole() const;
    QColor colour() const;
    QColor background() const;
    double backgroundOpacity() const;
    // The chip's text and icon colour, and its background, for the clinic's
    // accent colour.
    Q_INVOKABLE QColor chipColour(const QColor &accent) const;
    Q_INVOKABLE QColor chipBackground(const QColor &accent) const;

    bool operator==(const LabInterpretation &) const = default;
};

// The number in a recorded result: every character but the ASCII digits and
// "." taken out, the rest read as a decimal number; nothing when that is
// empty, a lone "." or holds more than one ".".
std::optional<double> labResultNumber(const QString &resultValue);

// The reading of a result: glycated haemoglobin, fasting glucose and
// creatinine (recognised by words of the test's name, Latin letters in any
// case) against their thresholds, in that order; a group whose words match
// but whose result holds no number passes on to the next. Anything else is
// `unknown`.
LabInterpretation interpretLabResult(const QString &serviceName, const QString &resultValue);

} // namespace qelora
