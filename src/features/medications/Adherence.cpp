/*
 * Reads the log of taken and skipped doses from the server's JSON and builds the body that reports
 * a dose.
 */
#include "features/medications/Adherence.h"

#include <QCoreApplication>

namespace qelora {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("qelora::AdherenceEntry", text);
}

} // namespace

QString AdherenceEntry::recordedDate() const
{
    // "2024-05-01T08:30" is cut at index 10 to "2024-05-01"; a text without "T" is given whole.
    const qsizetype t = recordedAt.indexOf(u'T');
    return t < 0 ? recordedAt : recordedAt.left(t);
}

QString skippedDoseNotes()
{
    // Written into the server's log as it is, whatever the interface language.
    return QStringLiteral("تخطي الجرعة");
}

AdherenceEntry readAdherenceEntry(const json::ObjectReader &reader)
{
    AdherenceEntry entry;
    entry.medicationName = reader.text("medication_name", translated(QT_TRANSLATE_NOOP("qelora::AdherenceEntry", "دواء")));
    entry.recordedAt = reader.text("recorded_at");
    // The defaults of status and label belong together: an entry with neither reads as a dose
    // taken in both fields.
    entry.status = reader.text("status", doseTaken);
    entry.statusLabel = reader.text("status_display", translated(QT_TRANSLATE_NOOP("qelora::AdherenceEntry", "تم التناول")));
    return entry;
}

std::optional<RecordPage<AdherenceEntry>> readAdherenceLog(const json::Json &data)
{
    // Data that is not a readable list gives nothing, which a caller can tell from an empty log.
    if (auto entries = json::readRecordList(data, readAdherenceEntry))
        return RecordPage<AdherenceEntry>{std::move(*entries), 0};
    return std::nullopt;
}

json::Json doseBody(const QString &medicationName, const QString &status, const QString &notes)
{
    // toStdString() gives UTF-8, so Arabic names and notes reach the JSON intact.
    return json::Json{{"medication_name", medicationName.toStdString()},
                      {"status", status.toStdString()},
                      {"notes", notes.toStdString()}};
}

} // namespace qelora
