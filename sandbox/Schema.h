#pragma once

namespace qelora::sandbox {

class Db;

// Creates the tables that do not exist yet.
void createSchema(Db &db);

}  // namespace qelora::sandbox
