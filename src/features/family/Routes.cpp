/*
 * Registers the family screens' locations and turns the dependant's location into the screen's
 * parameters.
 */
#include "core/navigation/RouteTable.h"
#include "features/family/FamilyMember.h"

namespace qelora::areas::family {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/family-vault"), QStringLiteral("features/family/qml/FamilyVaultScreen.qml"));
    table.add(QStringLiteral("/dependent-dossier/:dependentId"),
              QStringLiteral("features/family/qml/DependantFileScreen.qml"),
              [](const QStringList &segments, const RouteTable::Query &query, QVariantMap &params) {
                  // Segment 0 is the fixed word, so "/dependent-dossier/7" gives "7" here. The
                  // name comes from the query, with the default when it is missing.
                  params.insert(QStringLiteral("dependentId"), segments.at(1));
                  params.insert(QStringLiteral("name"), query.value(QStringLiteral("name"), defaultDossierName()));
                  return true;
              });
}

} // namespace qelora::areas::family
