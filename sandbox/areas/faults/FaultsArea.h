#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::faults {

// The admin channel's fault switch (core/Faults) and request log (core/RequestLog).

void routes(Router &api, Router &admin);  // FaultHandlers.cpp

}  // namespace qelora::sandbox::faults
