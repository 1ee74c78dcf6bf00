#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace qelora {

namespace medication {
Q_NAMESPACE
QML_NAMED_ELEMENT(MedicationSafety)
// How serious a safety alert is. The check raises only critical alerts.
enum class SafetySeverity { Critical };
Q_ENUM_NS(SafetySeverity)
} // namespace medication
using medication::SafetySeverity;

// One warning about the patient's medications.
struct SafetyAlert
{
    Q_GADGET
    Q_PROPERTY(qelora::medication::SafetySeverity severity MEMBER severity)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString message MEMBER message)
    QML_VALUE_TYPE(safetyAlert)

public:
    SafetySeverity severity = SafetySeverity::Critical;
    QString title;
    QString message;

    bool operator==(const SafetyAlert &) const = default;
};

// The outcome of a safety check: every alert, in the order raised.
struct SafetyReport
{
    Q_GADGET
    // The alerts as SafetyAlert values.
    Q_PROPERTY(QVariantList alerts READ alertList)
    Q_PROPERTY(int alertCount READ alertCount)
    // For a banner: whether there is an alert, and the first one (an empty
    // alert when there is none).
    Q_PROPERTY(bool hasAlert READ hasAlert)
    Q_PROPERTY(qelora::SafetyAlert firstAlert READ firstAlert)
    QML_VALUE_TYPE(safetyReport)

public:
    QList<SafetyAlert> alerts;

    QVariantList alertList() const;
    int alertCount() const { return int(alerts.size()); }
    bool hasAlert() const { return !alerts.isEmpty(); }
    SafetyAlert firstAlert() const { return alerts.isEmpty() ? SafetyAlert() : alerts.first(); }

    bool operator==(const SafetyReport &) const = default;
};

// Checks the patient's medications against their allergies and against each
// other. Names and allergies are compared in lower case without surrounding
// white space, each test asking whether one text contains another.
//
// First the allergies, in order: for each family (penicillin, بنسلين, sulfa,
// سلفا, in that order) whose name the allergy contains, one alert for each
// medication, in order, that contains one of the family's drug names.
// Then the interactions: for each medication, each dangerous combination
// (warfarin, aspirin, tramadol, ciprofloxacin, lisinopril, in that order)
// whose drug the medication contains, one alert for each other medication,
// in order, that contains one of the interacting drugs. Nothing is merged:
// warfarin with aspirin raises two alerts, one from each side.
SafetyReport checkMedicationSafety(const QStringList &medications, const QStringList &allergies);

// The check for the screens.
class MedicationSafetyCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE qelora::SafetyReport check(const QStringList &medications, const QStringList &allergies) const
    {
        return checkMedicationSafety(medications, allergies);
    }
};

} // namespace qelora
