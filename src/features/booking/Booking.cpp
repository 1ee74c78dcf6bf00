/*
 * Posts a booking and reduces the reply to one result, Booked or a Failure. The reply is checked
 * in stages: the call itself, the envelope, the appointment in it, and last an optional session
 * for a guest. The earlier stages can fail the booking; the session stage can only add a note.
 * Results leave through one finish lambda, which invalidates the affected topics before it calls
 * done.
 */
#include "features/booking/Booking.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/session/UserProfile.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QPointer>

namespace qelora {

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

// Gives nothing unless auth_tokens is an object with two non-empty tokens. An access token beside
// an empty refresh token therefore counts as no session, and the booking is reported without a
// note.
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
    // A profile that is missing or not an object doesn't void the tokens; the form's own entries
    // fill in for it, with the phone also serving as username.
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

// The macro only marks the texts for the translation tools. The lookup happens in the functions
// below on each call, and its context must stay the same as the one given here.
constexpr const char *bookingFailedSource = QT_TRANSLATE_NOOP("qelora::Booking", "فشلت عملية الحجز");
constexpr const char *sessionNotKeptSource =
    QT_TRANSLATE_NOOP("qelora::Booking", "تم الحجز، لكن تعذر حفظ تسجيل الدخول على هذا الجهاز. يرجى تسجيل الدخول برقم هاتفك.");

} // namespace

QString bookingFailedText()
{
    return QCoreApplication::translate("qelora::Booking", bookingFailedSource);
}

QString sessionNotKeptNote()
{
    return QCoreApplication::translate("qelora::Booking", sessionNotKeptSource);
}

void bookAppointment(StateContainer &state, QObject *context, const BookingRequest &request,
                     std::function<void(BookingResult)> done)
{
    AuthService *auth = state.auth();
    Invalidation *invalidation = &state.invalidation();
    // Both topics are invalidated before done runs, so a caller that reacts to the booking does so
    // after the old data was marked. A failure leaves them untouched.
    const auto finish = [invalidation, done](BookingResult result) {
        if (std::holds_alternative<Booked>(result)) {
            invalidation->invalidate(appointmentsTopic);
            invalidation->invalidate(liveQueueTopic);
        }
        done(std::move(result));
    };
    ApiCall *call = state.api().post(QStringLiteral("api/appointments/"), bookingBody(request));
    // The reply arrives after this function has returned, so the request is captured by value
    // rather than through the reference parameter.
    call->onFinished(context, [auth, context, request, finish](const ApiCall &finished) {
        if (!finished.succeeded()) {
            finish(finished.failure());
            return;
        }
        const ApiResponse &reply = finished.response();
        // A call that went through can still carry a refusal in its envelope, hence the second
        // check.
        if (!reply.isSuccessEnvelope()) {
            finish(Failure{ApiFailure::fromEnvelope(reply, bookingFailedText())});
            return;
        }
        const json::Json &data = reply.data();
        // Without a readable appointment there is nothing to put in Booked, so even a success
        // envelope ends as a failure with the general text.
        const std::optional<Appointment> appointment = json::readRecord(data, readAppointment);
        if (!appointment) {
            finish(Failure{OtherFailure{bookingFailedText()}});
            return;
        }
        const std::optional<GuestSession> session = guestSessionOf(data, *appointment, request);
        if (!session) {
            // No session came with the reply, so there is none to store and the note stays empty.
            finish(Booked{*appointment, {}});
            return;
        }
        // The server has made the booking whatever becomes of the session:
        // reporting it as failed would invite a second booking. A session
        // that cannot be stored only adds the note.
        QPointer<QObject> alive(context);
        auth->adoptSession(session->access, session->refresh, session->profile,
                           [alive, appointment, finish](const QString &error) {
                               // adoptSession is given no context to stop it, so the callback
                               // checks for itself that the caller still exists.
                               if (!alive)
                                   return;
                               finish(Booked{*appointment, error.isEmpty() ? QString() : sessionNotKeptNote()});
                           });
    });
}

} // namespace qelora
