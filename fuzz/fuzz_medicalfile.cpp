// Health-record replies through the medical file's readers, and made-up
// test names and results through the lab interpreter.
#include "FuzzInput.h"

#include "core/api/ApiFailure.h"
#include "features/medicalfile/MedicalFile.h"

#include <QString>

using namespace qelora;

namespace {

bool namesAGroup(const QString &serviceName)
{
    const QString name = serviceName.toLower();
    for (const char16_t *word : {u"hba1c", u"تراكمي", u"glycated", u"fasting", u"صائم", u"creatinine", u"كرياتينين"})
        if (name.contains(QStringView(word)))
            return true;
    return false;
}

void interpret(const QString &name, const QString &value)
{
    const LabInterpretation reading = interpretLabResult(name, value);
    // Pure, and always something to show.
    fuzz::require(interpretLabResult(name, value) == reading);
    fuzz::require(!reading.headline.isEmpty() && !reading.explanation.isEmpty() && !reading.advice.isEmpty());
    fuzz::require(!reading.icon().isEmpty());
    // Without a number, or for a test of no group, the reading is neutral.
    if (!labResultNumber(value) || !namesAGroup(name))
        fuzz::require(reading.tier == LabStatusTier::unknown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as a test's name and its result, split at the first line break.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = text.indexOf(QLatin1Char('\n'));
    interpret(cut < 0 ? text : text.left(cut), cut < 0 ? text : text.mid(cut + 1));

    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const json::Json *payload = successEnvelopeData(*envelope);
    const json::Json &record = payload ? *payload : *envelope;
    const std::optional<MedicalFile> file = readMedicalFile(record);
    const MedicalFile parsed = parseMedicalFile(record);
    // The lenient reader gives the strict one's file, or the empty file.
    fuzz::require(file ? parsed == *file : parsed == MedicalFile());
    fuzz::require(parseMedicalFile(record) == parsed);
    for (const LabResult &lab : parsed.labResults) {
        interpret(lab.serviceName, lab.resultValue);
        fuzz::require(lab.hasReportFile() == lab.reportFileUrl.has_value());
    }
    for (const RadiologyReport &report : parsed.radiologyReports)
        fuzz::require(report.subtitle() == (report.radiologistNotes.isEmpty() ? report.modality : report.radiologistNotes));
    for (const PrescriptionItem &item : parsed.prescriptions)
        (void)item.scheduleLine();
    (void)parsed.labResultList();
    (void)parsed.prescriptionList();
    (void)parsed.radiologyReportList();
    return 0;
}
