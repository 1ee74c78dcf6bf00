#pragma once

namespace qelora::sandbox {
class Router;
}  // namespace qelora::sandbox

namespace qelora::sandbox::guides {

// The public medical guides ("api/catalog/..."): medications, diagnoses
// with their ICD-10 codes and medical procedures (GuideCatalogs), read by
// anyone, signed in or not.

void routes(Router &api, Router &admin);  // GuidesHandlers.cpp

}  // namespace qelora::sandbox::guides
