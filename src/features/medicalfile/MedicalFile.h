#pragma once

#include "core/api/JsonRead.h"
#include "features/medicalfile/LabInterpretation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// A lab result of the patient's file, with its reading by the interpreter.
struct LabResult
{
    Q_GADGET
    Q_PROPERTY(QString serviceName MEMBER serviceName)
    Q_PROPERTY(QString resultValue MEMBER resultValue)
    // The card shows the PDF button only when there is a report file.
    Q_PROPERTY(bool hasReportFile READ hasReportFile)
    Q_PROPERTY(QString reportFileUrl READ reportFileUrlText)
    // interpretLabResult(serviceName, resultValue).
    Q_PROPERTY(qelora::LabInterpretation interpretation READ interpretation)
    QML_VALUE_TYPE(labResult)

public:
    QString serviceName;
    QString resultValue;
    std::optional<QString> reportFileUrl;

    bool hasReportFile() const { return reportFileUrl.has_value(); }
    QString reportFileUrlText() const { return reportFileUrl.value_or(QString()); }
    LabInterpretation interpretation() const { return interpretLabResult(serviceName, resultValue); }

    bool operator==(const LabResult &) const = default;
};

// A radiology report of the patient's file.
struct RadiologyReport
{
    Q_GADGET
    Q_PROPERTY(QString serviceName MEMBER serviceName)
    Q_PROPERTY(QString modality MEMBER modality)
    Q_PROPERTY(QString radiologistNotes MEMBER radiologistNotes)
    // The list tile's subtitle: the notes, or the modality when they are empty.
    Q_PROPERTY(QString subtitle READ subtitle)
    Q_PROPERTY(bool hasReportFile READ hasReportFile)
    Q_PROPERTY(QString reportFileUrl READ reportFileUrlText)
    QML_VALUE_TYPE(radiologyReport)

public:
    QString serviceName;
    QString modality;
    QString radiologistNotes;
    std::optional<QString> reportFileUrl;

    QString subtitle() const { return radiologistNotes.isEmpty() ? modality : radiologistNotes; }
    bool hasReportFile() const { return reportFileUrl.has_value(); }
    QString reportFileUrlText() const { return reportFileUrl.value_or(QString()); }

    bool operator==(const RadiologyReport &) const = default;
};

// A medication prescribed to the patient.
struct PrescriptionItem
{
    Q_GADGET
    Q_PROPERTY(QString medicationName MEMBER medicationName)
    Q_PROPERTY(QString dose MEMBER dose)
    Q_PROPERTY(QString frequency MEMBER frequency)
    Q_PROPERTY(QString duration MEMBER duration)
    // "{frequency} • {duration}", the card's grey line.
    Q_PROPERTY(QString scheduleLine READ scheduleLine)
    QML_VALUE_TYPE(prescriptionItem)

public:
    QString medicationName;
    QString dose;
    QString frequency;
    QString duration;

    QString scheduleLine() const;

    bool operator==(const PrescriptionItem &) const = default;
};

// The patient's unified medical file, each list in the server's order. The
// empty file (three empty lists) stands wherever nothing can be shown.
struct MedicalFile
{
    Q_GADGET
    // The records as LabResult, PrescriptionItem and RadiologyReport values.
    Q_PROPERTY(QVariantList labResults READ labResultList)
    Q_PROPERTY(QVariantList prescriptions READ prescriptionList)
    Q_PROPERTY(QVariantList radiologyReports READ radiologyReportList)
    Q_PROPERTY(bool empty READ isEmpty)
    QML_VALUE_TYPE(medicalFile)

public:
    QList<PrescriptionItem> prescriptions;
    QList<LabResult> labResults;
    QList<RadiologyReport> radiologyReports;

    bool isEmpty() const { return prescriptions.isEmpty() && labResults.isEmpty() && radiologyReports.isEmpty(); }
    QVariantList labResultList() const;
    QVariantList prescriptionList() const;
    QVariantList radiologyReportList() const;

    bool operator==(const MedicalFile &) const = default;
};

// The defaults of missing names, in the installed language.
QString defaultLabServiceName();       // "فحص مخبري"
QString defaultRadiologyServiceName(); // "فحص أشعة"
QString defaultModality();             // "تصوير طبي"
QString defaultMedicationName();       // "دواء"

LabResult readLabResult(const json::ObjectReader &reader);
RadiologyReport readRadiologyReport(const json::ObjectReader &reader);
// The name from "medication_name"; when that is missing or null, from the
// "name" of a "medication" object; otherwise "دواء".
PrescriptionItem readPrescriptionItem(const json::ObjectReader &reader);

// The file in the data of a health record: "prescriptions", "lab_results" and
// "radiology_reports", each a list of objects or missing/null (empty).
// Nothing when the data is not an object, a list is anything else, or one of
// its elements is not an object.
std::optional<MedicalFile> readMedicalFile(const json::Json &data);
// The same, with the empty file for data that cannot be read.
MedicalFile parseMedicalFile(const json::Json &data);

} // namespace qelora
