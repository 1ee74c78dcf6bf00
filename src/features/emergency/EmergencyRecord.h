#pragma once

#include "core/api/JsonRead.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// The patient's emergency ID: what a first responder needs to know, as the
// server keeps it. Every text is empty when unknown; the blood group is
// "UNKNOWN".
struct EmergencyRecord
{
    Q_GADGET
    Q_PROPERTY(QString bloodGroup MEMBER bloodGroup)
    // bloodGroupLabel(bloodGroup).
    Q_PROPERTY(QString bloodGroupLabel READ bloodGroupLabelText)
    Q_PROPERTY(QString severeAllergies MEMBER severeAllergies)
    Q_PROPERTY(QString chronicConditions MEMBER chronicConditions)
    Q_PROPERTY(QString lifeSupportMeds MEMBER lifeSupportMeds)
    Q_PROPERTY(QString contactName MEMBER contactName)
    Q_PROPERTY(QString contactPhone MEMBER contactPhone)
    Q_PROPERTY(QString contactRelation MEMBER contactRelation)
    Q_PROPERTY(bool isOrganDonor MEMBER isOrganDonor)
    Q_PROPERTY(QString criticalNotes MEMBER criticalNotes)
    QML_VALUE_TYPE(emergencyRecord)

public:
    QString bloodGroup = QStringLiteral("UNKNOWN");
    QString severeAllergies;
    QString chronicConditions;
    QString lifeSupportMeds;
    QString contactName;
    QString contactPhone;
    QString contactRelation;
    bool isOrganDonor = false;
    QString criticalNotes;

    QString bloodGroupLabelText() const;

    bool operator==(const EmergencyRecord &) const = default;
};

// The blood groups in the editor's order: "A+", "A-", "B+", "B-", "AB+",
// "AB-", "O+", "O-", "UNKNOWN".
QStringList bloodGroupCodes();
// How a blood group is shown: "UNKNOWN" as "غير معروفة" (in the installed
// language), any other code as itself.
QString bloodGroupLabel(const QString &code);

// The entries of a free-text list ("Penicillin، Aspirin - Sulfa"): the text
// cut at every ",", "،" and "-", each piece without surrounding white space,
// empty pieces left out, in the order written.
QStringList splitMedicalList(const QString &text);

// The record in the data of an emergency-ID reply. Each text field takes the
// text form of its value (a number 12 reads as "12"); a missing or null key
// gives the field's default. Only the JSON literal true makes a donor.
// Nothing when the data is not an object.
std::optional<EmergencyRecord> readEmergencyRecord(const json::Json &data);

// The body that saves an edited record, keys in this order: "blood_group",
// "severe_allergies", "chronic_conditions", "current_life_support_meds",
// "emergency_contact_name", "emergency_contact_phone",
// "emergency_contact_relation", "critical_notes" (each text without
// surrounding white space), then "is_organ_donor" (a boolean).
json::Json emergencyRecordBody(const EmergencyRecord &edited);

// The emergency ID's rules for the screens.
class EmergencyRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList bloodGroupCodes READ codes CONSTANT)

public:
    using QObject::QObject;

    QStringList codes() const { return qelora::bloodGroupCodes(); }
    Q_INVOKABLE QString bloodGroupLabel(const QString &code) const { return qelora::bloodGroupLabel(code); }
    Q_INVOKABLE QStringList splitMedicalList(const QString &text) const { return qelora::splitMedicalList(text); }
};

} // namespace qelora
