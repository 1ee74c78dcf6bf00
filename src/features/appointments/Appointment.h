#pragma once

#include "core/api/JsonRead.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// The three lists of the appointments screen.
enum class AppointmentTab { None, Upcoming, Completed, Cancelled };

// How a status is shown: the badge text, the list it belongs to and the
// badge colour, named by role (the branding's colours follow the clinic).
struct AppointmentStatusInfo
{
    QString badge;
    AppointmentTab tab = AppointmentTab::None;
    enum class Colour { Primary, Secondary, Danger } colour = Colour::Primary;

    bool operator==(const AppointmentStatusInfo &) const = default;
};

// The badge and list of a status; an unknown status is its own badge text
// and belongs to no list.
AppointmentStatusInfo appointmentStatusInfo(const QString &status);

// One clinic appointment of the patient.
struct Appointment
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString doctorName MEMBER doctorName)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString chiefComplaint READ chiefComplaintText)
    Q_PROPERTY(bool hasChiefComplaint READ hasChiefComplaint)
    Q_PROPERTY(double feesCollected MEMBER feesCollected)
    Q_PROPERTY(qint64 queueNumber MEMBER queueNumber)
    Q_PROPERTY(QString statusBadge READ statusBadge)
    // "primary", "secondary" or "danger".
    Q_PROPERTY(QString statusColour READ statusColour)
    // "upcoming", "completed", "cancelled" or "" (in no list).
    Q_PROPERTY(QString tab READ tabName)
    QML_VALUE_TYPE(appointment)

public:
    qint64 id = 0;
    QString doctorName = QStringLiteral("الطبيب المعالج");
    QString date;
    QString time;
    QString status = QStringLiteral("scheduled");
    std::optional<QString> chiefComplaint;
    double feesCollected = 0.0;
    qint64 queueNumber = 0; // 0: no number in the queue

    QString chiefComplaintText() const { return chiefComplaint.value_or(QString()); }
    bool hasChiefComplaint() const { return chiefComplaint && !chiefComplaint->isEmpty(); }
    QString statusBadge() const { return appointmentStatusInfo(status).badge; }
    QString statusColour() const;
    QString tabName() const;

    bool operator==(const Appointment &) const = default;
};

// "doctor_name", else the "full_name" of a "doctor" object, else the
// generic attending doctor.
Appointment readAppointment(const json::ObjectReader &reader);

// The appointments of a health-record reply envelope ("appointments" of
// "data"); any other envelope, or a broken list, gives none.
QList<Appointment> appointmentsFromReply(const json::Json &envelope);

// The patient's place in today's clinic queue.
struct LiveQueue
{
    Q_GADGET
    Q_PROPERTY(bool hasActiveAppointment MEMBER hasActiveAppointment)
    Q_PROPERTY(QString doctorName READ doctorNameText)
    Q_PROPERTY(QString clinicName READ clinicNameText)
    Q_PROPERTY(bool hasClinicName READ hasClinicName)
    Q_PROPERTY(qint64 yourQueueNumber MEMBER yourQueueNumber)
    Q_PROPERTY(qint64 currentServingNumber MEMBER currentServingNumber)
    Q_PROPERTY(qint64 patientsAhead MEMBER patientsAhead)
    Q_PROPERTY(qint64 estimatedWaitMinutes MEMBER estimatedWaitMinutes)
    QML_VALUE_TYPE(liveQueue)

public:
    bool hasActiveAppointment = false;
    std::optional<QString> doctorName;
    std::optional<QString> clinicName;
    qint64 yourQueueNumber = 0;
    qint64 currentServingNumber = 0;
    qint64 patientsAhead = 0;
    qint64 estimatedWaitMinutes = 0; // computed by the server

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

// The times offered when the server cannot tell the free ones: every 20
// minutes from 17:00 to 21:20.
const QStringList &fallbackSlots();

// The free times of a slots reply envelope: the "slots" of a "data" object
// (when not null), else "data" itself when it is a list, each element in
// its text form. Any other reply gives the fallback times; an empty list
// stays empty (the day is full).
QStringList slotsFromReply(const json::Json &envelope);

// The reason sent with a cancellation by the patient.
inline const QString cancelReason = QStringLiteral("ألغي بواسطة المريض عبر تطبيق قيلورا");

} // namespace qelora
