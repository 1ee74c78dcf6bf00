/*
 * Turns the server's JSON into a LiveQueue in layers: the envelope is opened first, its data must
 * then read as a record, and the fields come last. The data step passes a failed read on as
 * nullopt, and the envelope step replaces it with a default LiveQueue.
 */
#include "features/appointments/LiveQueue.h"

#include "core/api/ApiFailure.h"

namespace qelora {

LiveQueue readLiveQueue(const json::ObjectReader &reader)
{
    LiveQueue queue;
    queue.hasActiveAppointment = reader.trueOnlyWhenTrue("has_active_appointment");
    // The names stay optional, which hasClinicName() relies on; the numbers have 0 as their
    // default.
    queue.doctorName = reader.optText("doctor_name");
    queue.clinicName = reader.optText("clinic_name");
    queue.yourQueueNumber = reader.integer("your_queue_number", 0);
    queue.currentServingNumber = reader.integer("current_serving_number", 0);
    queue.patientsAhead = reader.integer("patients_ahead", 0);
    queue.estimatedWaitMinutes = reader.integer("estimated_wait_minutes", 0);
    return queue;
}

std::optional<LiveQueue> readLiveQueueData(const json::Json &data)
{
    return json::readRecord(data, readLiveQueue);
}

LiveQueue liveQueueFromReply(const json::Json &envelope)
{
    const json::Json *data = successEnvelopeData(envelope);
    return data ? readLiveQueueData(*data).value_or(LiveQueue()) : LiveQueue();
}

} // namespace qelora
