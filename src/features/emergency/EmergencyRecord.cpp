/*
 * Converts the emergency ID between the server's JSON and the record the screens edit, and
 * prepares its texts for display. Reading fills in defaults for missing values, and saving writes
 * every field back under the same keys. The blood group travels as a code and is turned into a
 * label only when shown.
 */
#include "features/emergency/EmergencyRecord.h"

#include <QCoreApplication>

namespace qelora {

namespace {

// Has to equal the literal inside QT_TRANSLATE_NOOP, since translations are collected under that
// context and looked up under this one.
constexpr const char *context = "qelora::EmergencyRecord";

const QString unknownBloodGroup = QStringLiteral("UNKNOWN");

bool separatesEntries(QChar c)
{
    return c == u',' || c == u'\u060C' || c == u'-';
}

std::string trimmedUtf8(const QString &text)
{
    return text.trimmed().toStdString();
}

} // namespace

QString EmergencyRecord::bloodGroupLabelText() const
{
    return bloodGroupLabel(bloodGroup);
}

QStringList bloodGroupCodes()
{
    return {QStringLiteral("A+"),  QStringLiteral("A-"),  QStringLiteral("B+"),
            QStringLiteral("B-"),  QStringLiteral("AB+"), QStringLiteral("AB-"),
            QStringLiteral("O+"),  QStringLiteral("O-"),  unknownBloodGroup};
}

QString bloodGroupLabel(const QString &code)
{
    if (code == unknownBloodGroup)
        return QCoreApplication::translate(context, QT_TRANSLATE_NOOP("qelora::EmergencyRecord", "غير معروفة"));
    return code;
}

QStringList splitMedicalList(const QString &text)
{
    QStringList entries;
    qsizetype start = 0;
    // Adds the trimmed text from start up to end, unless nothing is left of it.
    const auto take = [&](qsizetype end) {
        const QString entry = text.sliced(start, end - start).trimmed();
        if (!entry.isEmpty())
            entries.append(entry);
    };
    // For "A,,B" the cuts at 1 and 2 yield "A" and an empty piece, which is dropped, and start
    // ends at 3.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (separatesEntries(text.at(i))) {
            take(i);
            start = i + 1;
        }
    }
    // The last entry has no separator after it. When the text ends in one, start equals the size
    // and the piece is empty.
    take(text.size());
    return entries;
}

std::optional<EmergencyRecord> readEmergencyRecord(const json::Json &data)
{
    return json::readRecord(data, [](const json::ObjectReader &reader) {
        EmergencyRecord record;
        record.bloodGroup = reader.text("blood_group", unknownBloodGroup);
        record.severeAllergies = reader.text("severe_allergies");
        record.chronicConditions = reader.text("chronic_conditions");
        record.lifeSupportMeds = reader.text("current_life_support_meds");
        record.contactName = reader.text("emergency_contact_name");
        record.contactPhone = reader.text("emergency_contact_phone");
        record.contactRelation = reader.text("emergency_contact_relation");
        record.isOrganDonor = reader.trueOnlyWhenTrue("is_organ_donor");
        record.criticalNotes = reader.text("critical_notes");
        return record;
    });
}

json::Json emergencyRecordBody(const EmergencyRecord &edited)
{
    json::Json body = json::Json::object();
    // Blank texts are sent as empty strings and not left out, so a field the user cleared is sent
    // as cleared.
    body["blood_group"] = trimmedUtf8(edited.bloodGroup);
    body["severe_allergies"] = trimmedUtf8(edited.severeAllergies);
    body["chronic_conditions"] = trimmedUtf8(edited.chronicConditions);
    body["current_life_support_meds"] = trimmedUtf8(edited.lifeSupportMeds);
    body["emergency_contact_name"] = trimmedUtf8(edited.contactName);
    body["emergency_contact_phone"] = trimmedUtf8(edited.contactPhone);
    body["emergency_contact_relation"] = trimmedUtf8(edited.contactRelation);
    body["critical_notes"] = trimmedUtf8(edited.criticalNotes);
    body["is_organ_donor"] = edited.isOrganDonor;
    return body;
}

} // namespace qelora
