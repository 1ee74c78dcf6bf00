#pragma once

#include "core/state/Load.h"
#include "core/state/LoadFamily.h"
#include "features/appointments/Appointment.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace qelora {

class ApiClient;
class AuthService;

// The free times of one doctor on one date. It never fails: whatever goes
// wrong, the usual evening times are offered.
class SlotsSource : public LoadOf<QStringList>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the booking controller")
    Q_PROPERTY(QStringList times READ times NOTIFY stateChanged)

public:
    using LoadOf::LoadOf;
    QStringList times() const { return value(); }
};

// The patient's appointments, in the server's order. Empty while signed out
// and whenever the server cannot be asked.
class MyAppointmentsSource : public LoadOf<QList<Appointment>>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
    Q_PROPERTY(QVariantList appointments READ appointmentList NOTIFY stateChanged)
    Q_PROPERTY(QVariantList upcoming READ upcoming NOTIFY stateChanged)
    Q_PROPERTY(QVariantList completed READ completed NOTIFY stateChanged)
    Q_PROPERTY(QVariantList cancelled READ cancelled NOTIFY stateChanged)

public:
    using LoadOf::LoadOf;
    QVariantList appointmentList() const;
    // The appointments of one list: "upcoming", "completed" or "cancelled".
    Q_INVOKABLE QVariantList inTab(const QString &tab) const;
    QVariantList upcoming() const { return inTab(QStringLiteral("upcoming")); }
    QVariantList completed() const { return inTab(QStringLiteral("completed")); }
    QVariantList cancelled() const { return inTab(QStringLiteral("cancelled")); }
};

// The patient's place in today's queue; the inactive queue while signed out
// and whenever the server cannot be asked.
class LiveQueueSource : public LoadOf<LiveQueue>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
    Q_PROPERTY(qelora::LiveQueue queue READ queue NOTIFY stateChanged)

public:
    using LoadOf::LoadOf;
    LiveQueue queue() const { return value(); }
};

class AuthStateHolder;

// The patient's loads, following the sign-in state.
MyAppointmentsSource *makeMyAppointmentsSource(ApiClient *api, AuthStateHolder *auth, QObject *parent);
LiveQueueSource *makeLiveQueueSource(ApiClient *api, AuthStateHolder *auth, QObject *parent);

// What the booking form sends.
struct BookingRequest
{
    QString chiefComplaint; // trimmed; empty when nothing was written
    QString date;           // yyyy-MM-dd
    qint64 doctorId = 0;
    QString patientName; // trimmed
    QString patientPhone; // normalized
    QString time;
};

// Books and cancels appointments. Holds the booking state of the run: a
// booking in progress, and the Arabic text of the last failed booking.
class BookingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged)

public:
    // `queue` may be null; when given, it is fetched again after a booking
    // or a cancellation, which can change today's queue.
    BookingController(ApiClient *api, AuthService *auth, MyAppointmentsSource *appointments,
                      LiveQueueSource *queue = nullptr, QObject *parent = nullptr);

    bool isSubmitting() const { return m_isSubmitting; }
    bool hasError() const { return m_error.has_value(); }
    QString errorText() const { return m_error.value_or(QString()); }
    const std::optional<QString> &error() const { return m_error; }

    // The free times of a doctor on a date ("yyyy-MM-dd"), one load per pair.
    Q_INVOKABLE qelora::SlotsSource *slotsFor(const QString &date, qint64 doctorId);

    // Books; `done` gets the booked appointment, or nothing with error() set.
    // A guest's booking that comes back with a session signs the patient in.
    void bookAppointment(const BookingRequest &request, std::function<void(std::optional<Appointment>)> done);
    // Cancels one of the patient's appointments; `done` gets whether the
    // server agreed. The booking state is left alone.
    void cancelAppointment(qint64 appointmentId, std::function<void(bool)> done);

    // The form's entry points. The phone is normalized here; the texts are
    // trimmed.
    Q_INVOKABLE void submitBooking(const QString &complaint, const QString &date, qint64 doctorId,
                                   const QString &name, const QString &phone, const QString &time);
    Q_INVOKABLE void submitCancel(qint64 appointmentId);

signals:
    void stateChanged();
    void bookingSucceeded(const qelora::Appointment &appointment);
    void bookingFailed();
    void cancelFinished(qint64 appointmentId, bool ok);

private:
    void setState(bool submitting, std::optional<QString> error);
    void patientDataChanged();
    void finishBooking(const std::optional<QString> &error, const std::optional<Appointment> &appointment,
                       const std::function<void(std::optional<Appointment>)> &done);

    ApiClient *m_api;
    AuthService *m_auth;
    MyAppointmentsSource *m_appointments;
    LiveQueueSource *m_queue;
    LoadFamily<QString, SlotsSource> m_slots;
    bool m_isSubmitting = false;
    std::optional<QString> m_error;
};

} // namespace qelora
