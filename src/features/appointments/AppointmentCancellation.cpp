/*
 * Sends the patient's cancellation and tells the rest of the application about it.
 * AppointmentCancellation wraps the free function in the Action's run(), which supplies the
 * context and the completion; the free function posts, and after a success envelope invalidates
 * two topics before it reports.
 */
#include "features/appointments/AppointmentCancellation.h"

#include "core/api/ApiClient.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"
#include "features/appointments/Appointment.h"

namespace qelora {

void cancelAppointment(StateContainer &state, QObject *context, qint64 appointmentId, std::function<void(bool)> done)
{
    ApiCall *call = state.api().post(QStringLiteral("api/patient/appointments/%1/cancel/").arg(appointmentId),
                                     json::Json{{"reason", cancelReason.toStdString()}});
    // The reply handler holds this bare pointer, so the container's invalidation must still exist
    // when the reply comes.
    Invalidation *invalidation = &state.invalidation();
    call->onFinished(context, [invalidation, done](const ApiCall &finished) {
        // A reply that arrives but whose envelope is no success counts as a refusal.
        const bool ok = finished.succeeded() && finished.response().isSuccessEnvelope();
        if (ok) {
            invalidation->invalidate(appointmentsTopic);
            invalidation->invalidate(liveQueueTopic);
        }
        if (done)
            done(ok);
    });
}

void AppointmentCancellation::cancel(qint64 appointmentId)
{
    if (StateContainer *state = StateContainer::of(this))
        cancel(*state, appointmentId);
}

void AppointmentCancellation::cancel(StateContainer &state, qint64 appointmentId)
{
    run([&state, appointmentId](QObject *context, Done done) {
        cancelAppointment(state, context, appointmentId, [done](bool ok) {
            done(ok ? std::nullopt : std::optional<Failure>(OtherFailure{QStringLiteral("تعذر إلغاء الموعد")}));
        });
    });
}

} // namespace qelora
