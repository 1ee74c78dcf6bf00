#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::media {

// Uploaded and generated files (core/MediaStore) served under /media/.

void routes(Router &api, Router &admin);  // MediaHandlers.cpp

}  // namespace qelora::sandbox::media
