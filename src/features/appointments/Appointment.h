#pragma once

#include "core/api/JsonRead.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// Whole numbers reach QML as double (a JavaScript number, exact to 2^53).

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
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString doctorName MEMBER doctorName)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString chiefComplaint READ chiefComplaintText)
    Q_PROPERTY(bool hasChiefComplaint READ hasChiefComplaint)
    Q_PROPERTY(double feesCollected MEMBER feesCollected)
    Q_PROPERTY(double queueNumber READ queueNumberValue)
    Q_PROPERTY(QString statusBadge READ statusBadge)
    // "primary", "secondary" or "danger".
    Q_PROPERTY(QString statusColour READ statusColour)
    // "upcoming", "completed", "cancelled" or "" (in no list).
    Q_PROPERTY(QString tab READ tabName)
    QML_VALUE_TYPE(appointment)

public:
    qint64 id = 0;
    double idValue() const { return double(id); }
    QString doctorName = QStringLiteral("الطبيب المعالج");
    QString date;
    QString time;
    QString status = QStringLiteral("scheduled");
    std::optional<QString> chiefComplaint;
    double feesCollected = 0.0;
    qint64 queueNumber = 0; // 0: no number in the queue
    double queueNumberValue() const { return double(queueNumber); }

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
// The same from the envelope's "data"; nothing when it holds no readable list.
std::optional<QList<Appointment>> readHealthRecordAppointments(const json::Json &data);

// The reason sent with a cancellation by the patient.
inline const QString cancelReason = QStringLiteral("ألغي بواسطة المريض عبر تطبيق قيلورا");

// The data topics of this area, invalidated by the actions that change them
// (a booking, a cancellation).
inline const QString appointmentsTopic = QStringLiteral("appointments");
inline const QString liveQueueTopic = QStringLiteral("live-queue");

} // namespace qelora
