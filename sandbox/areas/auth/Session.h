#pragma once

#include <optional>

#include "Users.h"

namespace qelora::sandbox {

class Call;

// The signed-in patient from "Authorization: Bearer <access>"; throws ApiError 401.
User requirePatient(Call &call);
// The same for a request that may come from a visitor: nothing without an
// Authorization header, 401 when the header does not name a live session.
std::optional<User> optionalPatient(Call &call);

}  // namespace qelora::sandbox
