/*
 * Builds the application's route table on first use, and pairs route patterns with concrete
 * example locations.
 */
#include "app/AppRoutes.h"

#include "core/api/JsonRead.h"

namespace qelora {

const RouteTable &applicationRoutes()
{
    // Initialised once, on the first call, even when threads race for it; the splash route goes in
    // before the areas' routes.
    static const RouteTable table = [] {
        RouteTable routes;
        routes.add(QStringLiteral("/splash"), QStringLiteral("app/qml/SplashScreen.qml"));
        registerAreaRoutes(routes);
        return routes;
    }();
    return table;
}

QString sampleLocation(const QString &pattern)
{
    // Each key must equal the registered pattern character for character, parameter names
    // included.
    static const QHash<QString, QString> samples = {
        {QStringLiteral("/doctor/:id"), QStringLiteral("/doctor/1")},
        {QStringLiteral("/book"), QStringLiteral("/book?doctorId=1")},
        {QStringLiteral("/dependent-dossier/:dependentId"), QStringLiteral("/dependent-dossier/1")},
        {QStringLiteral("/payment/:appointmentId"), QStringLiteral("/payment/1")},
        {QStringLiteral("/telemedicine/:appointmentId"), QStringLiteral("/telemedicine/1")},
        {QStringLiteral("/marketplace/listing/:slug"), QStringLiteral("/marketplace/listing/omron-m3-bp-monitor")},
        {QStringLiteral("/marketplace/orders/:id"), QStringLiteral("/marketplace/orders/1")},
        {QStringLiteral("/marketplace/rfq/:id"), QStringLiteral("/marketplace/rfq/1")},
    };
    // A pattern without a sample comes back unchanged, which suits one without parameters:
    // "/splash" stays "/splash".
    return samples.value(pattern, pattern);
}

} // namespace qelora
