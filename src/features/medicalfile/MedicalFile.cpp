/*
 * Reads a patient's medical file from JSON and offers its three lists to QML as variant lists.
 * parseMedicalFile calls readMedicalFile, which hands the record's arrays to the item readers;
 * these fill in translated default names where the server gives none.
 */
#include "features/medicalfile/MedicalFile.h"

#include "core/ui/VariantList.h"

#include <QCoreApplication>

namespace qelora {

namespace {
constexpr const char *kMedicalFileContext = "qelora::MedicalFile";
} // namespace

QString defaultLabServiceName()
{
    // Translated at each call, so a record takes the default in the language installed when it is
    // read, and keeps that text afterwards.
    return QCoreApplication::translate(kMedicalFileContext, QT_TRANSLATE_NOOP("qelora::MedicalFile", "فحص مخبري"));
}

QString defaultRadiologyServiceName()
{
    return QCoreApplication::translate(kMedicalFileContext, QT_TRANSLATE_NOOP("qelora::MedicalFile", "فحص أشعة"));
}

QString defaultModality()
{
    return QCoreApplication::translate(kMedicalFileContext, QT_TRANSLATE_NOOP("qelora::MedicalFile", "تصوير طبي"));
}

QString defaultMedicationName()
{
    return QCoreApplication::translate(kMedicalFileContext, QT_TRANSLATE_NOOP("qelora::MedicalFile", "دواء"));
}

QString PrescriptionItem::scheduleLine() const
{
    // A frequency of "2x" and a duration of "5 days" give "2x • 5 days".
    return frequency + QStringLiteral(" • ") + duration;
}

QVariantList MedicalFile::labResultList() const
{
    return toVariantList(labResults);
}

QVariantList MedicalFile::prescriptionList() const
{
    return toVariantList(prescriptions);
}

QVariantList MedicalFile::radiologyReportList() const
{
    return toVariantList(radiologyReports);
}

LabResult readLabResult(const json::ObjectReader &reader)
{
    LabResult result;
    result.serviceName = reader.text("service_name", defaultLabServiceName());
    result.resultValue = reader.text("result_value");
    // Read with optText, unlike the fields above, so no default text stands in for a report
    // without an attachment.
    result.reportFileUrl = reader.optText("report_file");
    return result;
}

RadiologyReport readRadiologyReport(const json::ObjectReader &reader)
{
    RadiologyReport report;
    report.serviceName = reader.text("service_name", defaultRadiologyServiceName());
    report.modality = reader.text("modality", defaultModality());
    report.radiologistNotes = reader.text("radiologist_notes");
    report.reportFileUrl = reader.optText("report_file");
    return report;
}

PrescriptionItem readPrescriptionItem(const json::ObjectReader &reader)
{
    PrescriptionItem item;
    // A direct medication_name wins over the nested medication object, which is looked at when the
    // first gives no text.
    if (std::optional<QString> name = reader.optText("medication_name")) {
        item.medicationName = *name;
    } else {
        const json::Json *medication = reader.value("medication");
        // The pointer is tested before use, since the key may be absent. A medication that is not
        // an object, such as a bare number, goes straight to the default name.
        item.medicationName = medication && medication->is_object()
            ? reader.objectOrEmpty("medication").text("name", defaultMedicationName())
            : defaultMedicationName();
    }
    item.dose = reader.text("dose");
    item.frequency = reader.text("frequency");
    item.duration = reader.text("duration");
    return item;
}

std::optional<MedicalFile> readMedicalFile(const json::Json &data)
{
    return json::readRecord(data, [](const json::ObjectReader &reader) {
        MedicalFile file;
        file.prescriptions = reader.list("prescriptions", readPrescriptionItem);
        file.labResults = reader.list("lab_results", readLabResult);
        file.radiologyReports = reader.list("radiology_reports", readRadiologyReport);
        return file;
    });
}

MedicalFile parseMedicalFile(const json::Json &data)
{
    // Data that readMedicalFile can't read as a record becomes a file with default members;
    // callers that must tell this from a real empty file need readMedicalFile.
    return readMedicalFile(data).value_or(MedicalFile());
}

} // namespace qelora
