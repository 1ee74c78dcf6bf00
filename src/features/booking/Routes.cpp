/*
 * Adds two booking routes to the table: the booking form, which may be handed a doctor id, and the
 * confirmation screen, which gets no parameters from here.
 */
#include "core/api/JsonRead.h"
#include "core/navigation/RouteTable.h"

namespace qelora::areas::booking {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/book"), QStringLiteral("features/booking/qml/BookingScreen.qml"),
              [](const QStringList &, const RouteTable::Query &query, QVariantMap &params) {
                  // "doctorName", which callers add, is ignored.
                  if (const auto id = json::parseInteger(query.value(QStringLiteral("doctorId")));
                      id && query.contains(QStringLiteral("doctorId")))
                      params.insert(QStringLiteral("doctorId"), *id);
                  // A missing or unreadable id still matches the route; the screen just opens
                  // without a doctorId parameter.
                  return true;
              });
    table.add(QStringLiteral("/appointment-confirmation"),
              QStringLiteral("features/booking/qml/BookingConfirmationScreen.qml"));
}

} // namespace qelora::areas::booking
