/*
 * Registers the fee payment screen's route and turns its path and query into the parameters the
 * QML page receives.
 */
#include "core/navigation/RouteTable.h"
#include "features/payments/PaymentRecords.h"

namespace qelora::areas::payments {

void registerRoutes(RouteTable &table)
{
    // "/payment/7?clinicId=...&doctor=...&fee=...": the query's values are
    // decoded by the table; feePaymentArgs gives their defaults.
    table.add(QStringLiteral("/payment/:appointmentId"), QStringLiteral("features/payments/qml/FeePaymentScreen.qml"),
              [](const QStringList &segments, const RouteTable::Query &query, QVariantMap &params) {
                  // Runs first because it checks the id and puts it into params, where the next
                  // step reads it back as a number. A segment that is not an integer ends here,
                  // before any other parameter is added.
                  if (!RouteTable::integerSegment(1, "appointmentId")(segments, query, params))
                      return false;
                  const FeePaymentArgs args = feePaymentArgs(params.value(QStringLiteral("appointmentId")).toLongLong(), query);
                  params.insert(QStringLiteral("clinicId"), args.clinicId);
                  params.insert(QStringLiteral("doctor"), args.doctorName);
                  params.insert(QStringLiteral("fee"), args.fee);
                  return true;
              });
}

} // namespace qelora::areas::payments
