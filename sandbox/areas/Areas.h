#pragma once

namespace qelora::sandbox {

class Db;
class MediaStore;
class Router;

// The areas of the API, each in its own folder with its tables, its demo data,
// its store and its handlers; Areas.cpp lists them.

// Creates the tables that do not exist yet.
void createSchema(Db &db);

// Demo data, each part added only where its table is empty (see Seeding), so
// that an existing database gains the parts added since it was made: the demo
// patient; the doctor directory with working hours; and, with the doctors, a
// few appointments of the demo patient. The doctors' pictures are written to
// the media folder whenever they are missing.
void seedDemoData(Db &db, MediaStore &media);

// Adds every area's routes: `api` for the API, `admin` for the test channel
// under /__admin/.
void registerRoutes(Router &api, Router &admin);

}  // namespace qelora::sandbox
