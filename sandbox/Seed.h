#pragma once

namespace qelora::sandbox {

class Db;
class Users;

// Demo data for an empty database: the demo patient (and, as the API grows,
// doctors, appointments and the rest). Does nothing when users exist.
void seedDemoData(Db &db, Users &users);

}  // namespace qelora::sandbox
