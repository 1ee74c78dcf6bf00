/*
 * Fetches the patient's appointments, today's queue and a doctor's slots, and sends bookings and
 * cancellations. A booking goes from submitBooking() to bookAppointment(), whose reply handler
 * ends in finishBooking(); when the reply brings tokens for a guest, the session is adopted in
 * between. A successful booking or cancellation invalidates the appointments and queue sources.
 * Failed reads do not surface as errors: they become an empty list, an empty queue or the fallback
 * slots.
 */
#include "features/appointments/BookingController.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/PhoneRules.h"
#include "core/session/UserProfile.h"
#include "core/ui/VariantList.h"

#include <QPointer>

namespace qelora {

QVariantList MyAppointmentsSource::appointmentList() const
{
    return toVariantList(value());
}

// An empty tab gives an empty list, so appointments with an unknown status, whose tabName() is
// empty too, are not returned.
QVariantList MyAppointmentsSource::inTab(const QString &tab) const
{
    QVariantList list;
    for (const Appointment &appointment : value()) {
        if (!tab.isEmpty() && appointment.tabName() == tab)
            list.append(QVariant::fromValue(appointment));
    }
    return list;
}

MyAppointmentsSource *makeMyAppointmentsSource(ApiClient *api, AuthStateHolder *auth, QObject *parent)
{
    auto *source = new MyAppointmentsSource(
        [api](QObject *context, std::function<void(MyAppointmentsSource::Result)> done) {
            ApiCall *call = api->get(QStringLiteral("api/patient/my-health-record/"));
            call->onFinished(context, [done](const ApiCall &finished) {
                // Every failure shows as an empty list.
                done(finished.succeeded() ? appointmentsFromReply(finished.response().json) : QList<Appointment>());
            });
        },
        QList<Appointment>(), parent);
    source->belongsToPatient(auth);
    return source;
}

LiveQueueSource *makeLiveQueueSource(ApiClient *api, AuthStateHolder *auth, QObject *parent)
{
    auto *source = new LiveQueueSource(
        [api](QObject *context, std::function<void(LiveQueueSource::Result)> done) {
            ApiCall *call = api->get(QStringLiteral("api/patient/live-queue-today/"));
            call->onFinished(context, [done](const ApiCall &finished) {
                done(finished.succeeded() ? liveQueueFromReply(finished.response().json) : LiveQueue());
            });
        },
        LiveQueue(), parent);
    source->belongsToPatient(auth);
    return source;
}

BookingController::BookingController(ApiClient *api, AuthService *auth, MyAppointmentsSource *appointments,
                                     LiveQueueSource *queue, QObject *parent)
    : QObject(parent), m_api(api), m_auth(auth), m_appointments(appointments), m_queue(queue),
      m_slots([this](const QString &key) {
          // Undoes the key that slotsFor() builds: "D|7" gives date D and doctor "7". The request
          // then names them in the opposite order, doctor first.
          const QString date = key.section(QLatin1Char('|'), 0, 0);
          const QString doctorId = key.section(QLatin1Char('|'), 1);
          return new SlotsSource(
              [this, date, doctorId](QObject *context, std::function<void(SlotsSource::Result)> done) {
                  ApiCall *call = m_api->get(QStringLiteral("api/appointments/slots/%1/%2/").arg(doctorId, date));
                  call->onFinished(context, [done](const ApiCall &finished) {
                      // Only a failed request takes fallbackSlots() here; what a reply that did
                      // arrive offers is up to slotsFromReply().
                      done(finished.succeeded() ? slotsFromReply(finished.response().json) : fallbackSlots());
                  });
              },
              QStringList(), this);
      })
{
}

SlotsSource *BookingController::slotsFor(const QString &date, qint64 doctorId)
{
    // Date and doctor form one key, so each pair has its own. The date must come first and hold no
    // '|', or the factory given to m_slots would split the key wrongly.
    return m_slots.get(date + QLatin1Char('|') + QString::number(doctorId));
}

void BookingController::setState(bool submitting, std::optional<QString> error)
{
    // Both values are set before the single signal, so a listener never sees the new flag with the
    // old error.
    m_isSubmitting = submitting;
    m_error = std::move(error);
    emit stateChanged();
}

namespace {

json::Json bookingBody(const BookingRequest &request)
{
    return json::Json{
        {"doctor_id", request.doctorId},
        {"date", request.date.toStdString()},
        {"time", request.time.toStdString()},
        {"patient_name", request.patientName.toStdString()},
        {"patient_phone", request.patientPhone.toStdString()},
        {"chief_complaint", request.chiefComplaint.toStdString()},
    };
}

// The session handed to a guest with the booking: both tokens, and the
// patient's profile (made from the form when the server sent none).
struct GuestSession
{
    QString access;
    QString refresh;
    UserProfile profile;
};

// Gives a session only when "auth_tokens" is an object with both tokens in it. The caller takes
// nullopt as a booking that brings no sign-in, not as a failure.
std::optional<GuestSession> guestSessionOf(const json::Json &data, const Appointment &appointment,
                                           const BookingRequest &request)
{
    const auto tokens = data.find("auth_tokens");
    if (tokens == data.end() || !tokens->is_object())
        return std::nullopt;
    const json::ObjectReader reader(*tokens);
    const std::optional<QString> access = reader.optText("access");
    const std::optional<QString> refresh = reader.optText("refresh");
    // An empty token is no token: signing in with it would only fail later.
    if (!access || !refresh || access->isEmpty() || refresh->isEmpty())
        return std::nullopt;

    GuestSession session{*access, *refresh, {}};
    const auto profile = tokens->find("user_profile");
    if (profile != tokens->end() && profile->is_object()) {
        session.profile = parseUserProfile(*profile);
    } else {
        session.profile.id = appointment.id;
        session.profile.username = request.patientPhone;
        session.profile.fullName = request.patientName;
        session.profile.phone = request.patientPhone;
        session.profile.email = QString();
        session.profile.gender = QStringLiteral("M");
    }
    return session;
}

const QString bookingFailedText = QStringLiteral("فشلت عملية الحجز");

} // namespace

// Posts the booking and passes each outcome to finishBooking(): request failed, envelope refused,
// record unreadable, booked, or booked with a session to adopt first. Starting also clears the
// previous error.
void BookingController::bookAppointment(const BookingRequest &request,
                                        std::function<void(std::optional<Appointment>)> done)
{
    setState(true, std::nullopt);
    ApiCall *call = m_api->post(QStringLiteral("api/appointments/"), bookingBody(request));
    // `request` and `done` are copied because the reply may come after the caller's own objects
    // are gone; submitBooking() passes a local request.
    call->onFinished(this, [this, request, done](const ApiCall &finished) {
        if (!finished.succeeded()) {
            finishBooking(describeFailure(finished.failure()), std::nullopt, done);
            return;
        }
        const ApiResponse &reply = finished.response();
        if (!reply.isSuccessEnvelope()) {
            finishBooking(describeFailure(ApiFailure::fromEnvelope(reply, bookingFailedText)), std::nullopt, done);
            return;
        }
        const json::Json &data = reply.data();
        const std::optional<Appointment> appointment = json::readRecord(data, readAppointment);
        // Without a readable record there is no appointment to hand to `done`, so even a success
        // envelope ends as a failed booking.
        if (!appointment) {
            finishBooking(describeFailure(OtherFailure{bookingFailedText}), std::nullopt, done);
            return;
        }
        const std::optional<GuestSession> session = guestSessionOf(data, *appointment, request);
        if (!session) {
            finishBooking(std::nullopt, appointment, done);
            return;
        }
        // Adopting the session may outlast the controller. The guarded pointer is null then, and
        // neither the state nor `done` is touched.
        QPointer<BookingController> self(this);
        m_auth->adoptSession(session->access, session->refresh, session->profile,
                             [self, appointment, done](const QString &error) {
                                 if (!self)
                                     return;
                                 if (!error.isEmpty())
                                     self->finishBooking(describeFailure(OtherFailure{error}), std::nullopt, done);
                                 else
                                     self->finishBooking(std::nullopt, appointment, done);
                             });
    });
}

void BookingController::patientDataChanged()
{
    // The queue source is optional; the appointments source must not be null.
    m_appointments->invalidate();
    if (m_queue)
        m_queue->invalidate();
}

void BookingController::finishBooking(const std::optional<QString> &error,
                                      const std::optional<Appointment> &appointment,
                                      const std::function<void(std::optional<Appointment>)> &done)
{
    // Callers can rely on this order: submitting is already off and the sources are invalidated
    // when `done` runs, so it may look at the state or start another booking.
    setState(false, error);
    if (appointment)
        patientDataChanged();
    if (done)
        done(appointment);
}

// Leaves the submitting flag and the stored error as they are; the outcome reaches the caller
// through `done` alone.
void BookingController::cancelAppointment(qint64 appointmentId, std::function<void(bool)> done)
{
    ApiCall *call = m_api->post(QStringLiteral("api/patient/appointments/%1/cancel/").arg(appointmentId),
                                json::Json{{"reason", cancelReason.toStdString()}});
    call->onFinished(this, [this, done](const ApiCall &finished) {
        const bool ok = finished.succeeded() && finished.response().isSuccessEnvelope();
        if (ok)
            patientDataChanged();
        if (done)
            done(ok);
    });
}

void BookingController::submitBooking(const QString &complaint, const QString &date, qint64 doctorId,
                                      const QString &name, const QString &phone, const QString &time)
{
    // The designated fields must stand in the order in which BookingRequest declares them. The
    // phone is trimmed before normalizePhone() gets it; date and time go on unchanged.
    const BookingRequest request{.chiefComplaint = complaint.trimmed(),
                                 .date = date,
                                 .doctorId = doctorId,
                                 .patientName = name.trimmed(),
                                 .patientPhone = normalizePhone(phone.trimmed()),
                                 .time = time};
    // finishBooking() has stored the error and emitted stateChanged() before either of these
    // signals goes out.
    bookAppointment(request, [this](std::optional<Appointment> appointment) {
        if (appointment)
            emit bookingSucceeded(*appointment);
        else
            emit bookingFailed();
    });
}

void BookingController::submitCancel(qint64 appointmentId)
{
    // The id travels with the result, so the answers to several cancellations under way can be
    // told apart.
    cancelAppointment(appointmentId, [this, appointmentId](bool ok) { emit cancelFinished(appointmentId, ok); });
}

} // namespace qelora
