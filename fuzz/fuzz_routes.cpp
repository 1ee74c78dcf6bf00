// Locations (deep links, saved places, typed addresses) against the
// application's route table.
#include "FuzzInput.h"

#include "app/AppRoutes.h"

using namespace qelora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString location = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Route route = parseRoute(location);
    fuzz::require(route.location == location);
    if (route.found()) {
        fuzz::require(routePatterns().contains(route.pattern));
        fuzz::require(route.tab < 5);
    } else {
        fuzz::require(route.params.isEmpty() && route.tab == -1);
    }
    // Reading is a pure function of the location.
    fuzz::require(parseRoute(location) == route);
    return 0;
}
