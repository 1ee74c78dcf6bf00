/*
 * Fetches free times from the server and keeps the loads in a family under one text key per date
 * and doctor. slotsFor builds the key, and the family's factory splits it again to form the
 * request, so the two must agree on order and separator.
 */
#include "features/booking/BookingSlots.h"

#include "core/api/ApiClient.h"
#include "core/state/StateContainer.h"
#include "features/booking/FreeTimes.h"

namespace qelora {

BookingSlots::BookingSlots(StateContainer &state)
    : m_slots([this, api = &state.api()](const QString &key) {
          // For doctor 7 the key is the date, a bar and "7": section 0 gives the date, the rest
          // the id. The address takes them the other way round, as slots/7/ and then the date.
          const QString date = key.section(QLatin1Char('|'), 0, 0);
          const QString doctorId = key.section(QLatin1Char('|'), 1);
          return new LoadOf<QStringList>(
              [api, date, doctorId](QObject *context, std::function<void(LoadOf<QStringList>::Result)> done) {
                  ApiCall *call = api->get(QStringLiteral("api/appointments/slots/%1/%2/").arg(doctorId, date));
                  call->onFinished(context, [done](const ApiCall &finished) {
                      // The whole envelope is read: a refusal too gives the usual times.
                      done(finished.succeeded() ? slotsFromReply(finished.response().json) : fallbackSlots());
                  });
              },
              QStringList(), this);
      })
{
}

LoadOf<QStringList> *BookingSlots::slotsFor(const QString &date, qint64 doctorId)
{
    return m_slots.get(date + QLatin1Char('|') + QString::number(doctorId));
}

} // namespace qelora
