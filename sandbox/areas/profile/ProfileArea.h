#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::profile {

// The signed-in patient's profile.

void routes(Router &api, Router &admin);  // ProfileHandlers.cpp

}  // namespace qelora::sandbox::profile
