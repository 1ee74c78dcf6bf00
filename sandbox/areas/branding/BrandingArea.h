#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::branding {

// The clinic branding (Branding): public, replaced by tests through the admin channel.

void routes(Router &api, Router &admin);  // BrandingHandlers.cpp

}  // namespace qelora::sandbox::branding
