// The one list of the API's areas. An area is a folder below this one with a
// CMakeLists.txt (add_subdirectory in areas/CMakeLists.txt), a header that
// declares its entry points, and one line in kAreas.
#include "Areas.h"

#include "appointments/AppointmentsArea.h"
#include "auth/AuthArea.h"
#include "branding/BrandingArea.h"
#include "core/Seeding.h"
#include "doctors/DoctorsArea.h"
#include "faults/FaultsArea.h"
#include "google/GoogleArea.h"
#include "media/MediaArea.h"
#include "profile/ProfileArea.h"

namespace qelora::sandbox {
namespace {

// What an area adds to the server; an area leaves out what it does not have.
struct Area {
  void (*schema)(Db &db) = nullptr;     // CREATE TABLE IF NOT EXISTS ...
  void (*seed)(Seeding &seeding) = nullptr;
  void (*routes)(Router &api, Router &admin) = nullptr;
};

// Tables are created, demo data added and routes registered in this order:
// an area comes after the areas whose tables it refers to.
constexpr Area kAreas[] = {
    {.schema = auth::schema, .seed = auth::seed, .routes = auth::routes},
    {.schema = google::schema, .routes = google::routes},
    {.routes = profile::routes},
    {.routes = branding::routes},
    {.routes = media::routes},
    {.schema = doctors::schema, .seed = doctors::seed, .routes = doctors::routes},
    {.schema = appointments::schema, .seed = appointments::seed, .routes = appointments::routes},
    {.routes = faults::routes},
};

}  // namespace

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
