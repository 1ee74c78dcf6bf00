// The areas of the API, walked in the order of areas/CMakeLists.txt: an area
// is a folder below this one whose CMakeLists.txt names its header and entry
// points (qelora_sandbox_area), from which the list kAreas is generated.
#include "Areas.h"

#include "core/Seeding.h"

namespace qelora::sandbox {
namespace {

// What an area adds to the server; an area leaves out what it does not have.
struct Area {
  void (*schema)(Db &db) = nullptr;     // CREATE TABLE IF NOT EXISTS ...
  void (*seed)(Seeding &seeding) = nullptr;
  void (*routes)(Router &api, Router &admin) = nullptr;
};

}  // namespace
}  // namespace qelora::sandbox

// The areas in the order of sandbox/areas/CMakeLists.txt: kAreas.
#include "AreaList.inc"

namespace qelora::sandbox {

void createSchema(Db &db) {
  for (const Area &area : kAreas)
    if (area.schema)
      area.schema(db);
}

void seedDemoData(Db &db, MediaStore &media) {
  Seeding seeding(db, media);
  seeding.run([](Seeding &s) {
    for (const Area &area : kAreas)
      if (area.seed)
        area.seed(s);
  });
}

void registerRoutes(Router &api, Router &admin) {
  for (const Area &area : kAreas)
    if (area.routes)
      area.routes(api, admin);
}

}  // namespace qelora::sandbox
