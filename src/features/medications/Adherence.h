#pragma once

#include "core/api/JsonRead.h"
#include "core/state/RecordList.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// One dose the patient recorded, as the server keeps it in the adherence log.
struct AdherenceEntry
{
    Q_GADGET
    Q_PROPERTY(QString medicationName MEMBER medicationName)
    Q_PROPERTY(QString recordedAt MEMBER recordedAt)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    // The entry counts as taken (the accent colour and the check) rather
    // than as missed or skipped (red and the cross).
    Q_PROPERTY(bool taken READ taken)
    // The day of the record: recordedAt before its first "T".
    Q_PROPERTY(QString recordedDate READ recordedDate)
    QML_VALUE_TYPE(adherenceEntry)

public:
    QString medicationName;
    QString recordedAt;
    QString status;
    QString statusLabel;

    bool taken() const { return status == u"taken"; }
    QString recordedDate() const;

    bool operator==(const AdherenceEntry &) const = default;
};

// The statuses this client records.
inline const QString doseTaken = QStringLiteral("taken");
inline const QString doseSkipped = QStringLiteral("skipped");

// The notes sent with a skipped dose.
QString skippedDoseNotes(); // "تخطي الجرعة"

// One entry of the log; every value in its text form, with the defaults
// "دواء", "", "taken" and "تم التناول" for a missing or null key.
AdherenceEntry readAdherenceEntry(const json::ObjectReader &reader);
// The log ("data" of the reply) in the server's order; null is the empty
// log. Anything that is not a list of objects is unreadable.
std::optional<RecordPage<AdherenceEntry>> readAdherenceLog(const json::Json &data);

// The body of a recorded dose: {"medication_name", "status", "notes"}, all
// three texts, in that order.
json::Json doseBody(const QString &medicationName, const QString &status, const QString &notes = {});

} // namespace qelora
