/*
 * Builds the two loads, each from a fetcher, a starting value and this object as parent, then ties
 * both to the sign-in state and each to its own invalidation topic.
 */
#include "features/appointments/PatientAppointments.h"

#include "core/session/AuthService.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

namespace qelora {

PatientAppointments::PatientAppointments(StateContainer &state)
{
    ApiClient *api = &state.api();
    m_appointments = new ListLoad<Appointment>(
        envelopeFetcher<RecordPage<Appointment>>(
            api, QStringLiteral("api/patient/my-health-record/"), {},
            [](const json::Json &data) -> std::optional<RecordPage<Appointment>> {
                // The list is moved into a single page; an unreadable record gives nullopt
                // instead, which keeps it distinct from a patient with no appointments.
                if (auto appointments = readHealthRecordAppointments(data))
                    return RecordPage<Appointment>{std::move(*appointments), 0};
                return std::nullopt;
            },
            FailurePolicy<RecordPage<Appointment>>::fallbackOnFailure({})),
        RecordPage<Appointment>(), this);
    // The parser here takes the reply's data, so readLiveQueueData fits and liveQueueFromReply,
    // which expects the envelope, does not.
    m_liveQueue = new LoadOf<LiveQueue>(
        envelopeFetcher<LiveQueue>(api, QStringLiteral("api/patient/live-queue-today/"), {}, readLiveQueueData,
                                   FailurePolicy<LiveQueue>::fallbackOnFailure(LiveQueue())),
        LiveQueue(), this);
    for (Load *load : {static_cast<Load *>(m_appointments), static_cast<Load *>(m_liveQueue)})
        load->belongsToPatient(state.auth());
    state.invalidation().follow(m_appointments, appointmentsTopic);
    state.invalidation().follow(m_liveQueue, liveQueueTopic);
}

} // namespace qelora
