#pragma once

#include "core/api/JsonRead.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// Whole numbers reach QML as double (a JavaScript number, exact to 2^53).

// The patient's place in today's clinic queue.
struct LiveQueue
{
    Q_GADGET
    Q_PROPERTY(bool hasActiveAppointment MEMBER hasActiveAppointment)
    Q_PROPERTY(QString doctorName READ doctorNameText)
    Q_PROPERTY(QString clinicName READ clinicNameText)
    Q_PROPERTY(bool hasClinicName READ hasClinicName)
    Q_PROPERTY(double yourQueueNumber READ yourQueueNumberValue)
    Q_PROPERTY(double currentServingNumber READ currentServingNumberValue)
    Q_PROPERTY(double patientsAhead READ patientsAheadValue)
    Q_PROPERTY(double estimatedWaitMinutes READ estimatedWaitMinutesValue)
    QML_VALUE_TYPE(liveQueue)

public:
    bool hasActiveAppointment = false;
    std::optional<QString> doctorName;
    std::optional<QString> clinicName;
    qint64 yourQueueNumber = 0;
    double yourQueueNumberValue() const { return double(yourQueueNumber); }
    qint64 currentServingNumber = 0;
    double currentServingNumberValue() const { return double(currentServingNumber); }
    qint64 patientsAhead = 0;
    double patientsAheadValue() const { return double(patientsAhead); }
    qint64 estimatedWaitMinutes = 0; // computed by the server
    double estimatedWaitMinutesValue() const { return double(estimatedWaitMinutes); }

    QString doctorNameText() const { return doctorName.value_or(QString()); }
    QString clinicNameText() const { return clinicName.value_or(QString()); }
    bool hasClinicName() const { return clinicName.has_value(); }

    bool operator==(const LiveQueue &) const = default;
};

// Active only for the JSON literal true of "has_active_appointment".
LiveQueue readLiveQueue(const json::ObjectReader &reader);

// The queue of a reply envelope; anything but a readable "success" reply is
// the inactive queue.
LiveQueue liveQueueFromReply(const json::Json &envelope);
std::optional<LiveQueue> readLiveQueueData(const json::Json &data);

} // namespace qelora
