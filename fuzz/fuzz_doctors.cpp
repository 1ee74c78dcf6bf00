// Directory replies through the doctor readers.
#include "FuzzInput.h"

#include "features/doctors/Doctor.h"

using namespace qelora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const QList<Doctor> doctors = doctorListFromReply(*envelope);
    // Reading is a pure function of the reply.
    fuzz::require(doctorListFromReply(*envelope) == doctors);
    for (const Doctor &doctor : doctors) {
        (void)doctor.scheduleList();
        (void)doctorDisplayName(doctor, true);
        (void)doctorDisplayName(doctor, false);
    }
    const json::Json *payload = successEnvelopeData(*envelope);
    const RecordPage<Doctor> page = readDoctorPage(payload ? *payload : *envelope, 1);
    // A page is followed by the next one or by none.
    fuzz::require(page.nextPage == 0 || page.nextPage == 2);
    (void)readRecord(*envelope, readDoctor);
    return 0;
}
