// Health-record, live-queue and free-times replies through their readers.
#include "FuzzInput.h"

#include "features/appointments/Appointment.h"
#include "features/appointments/LiveQueue.h"
#include "features/booking/FreeTimes.h"
#include "core/api/ApiFailure.h"

using namespace qelora;

// Parses the input once and hands the same document to every reader, whatever its shape; input
// that is not JSON is dropped. Besides looking for crashes, it checks the appointment readers
// against each other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const QList<Appointment> appointments = appointmentsFromReply(*envelope);
    for (const Appointment &appointment : appointments) {
        (void)appointment.statusColour();
        (void)appointment.tabName();
    }
    const json::Json *payload = successEnvelopeData(*envelope);
    const json::Json &inner = payload ? *payload : *envelope;
    // An absent result from the data reader counts as an empty list, so the envelope reader must
    // then give no appointments either.
    if (payload) {
        // The envelope reader is the data reader behind a success envelope.
        const auto fromData = readHealthRecordAppointments(inner);
        fuzz::require(appointments == fromData.value_or(QList<Appointment>()));
    } else {
        // Without a success envelope, no appointment may come out.
        fuzz::require(appointments.isEmpty());
    }

    const LiveQueue queue = liveQueueFromReply(*envelope);
    (void)queue.doctorNameText();
    (void)readLiveQueueData(inner);

    const QStringList times = slotsFromReply(*envelope);
    (void)times;
    return 0;
}
