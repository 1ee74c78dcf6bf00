#include "core/navigation/RouteTable.h"

namespace qelora::areas::medicalfile {

// The file's tab ("/dossier") is still the shell's placeholder.
void registerRoutes(RouteTable &)
{
}

} // namespace qelora::areas::medicalfile
