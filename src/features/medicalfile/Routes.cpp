/*
 * Ties the route "/dossier" to the QML screen of the medical file.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::medicalfile {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/dossier"), QStringLiteral("features/medicalfile/qml/MedicalFileScreen.qml"));
}

} // namespace qelora::areas::medicalfile
