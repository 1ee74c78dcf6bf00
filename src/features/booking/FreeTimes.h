#pragma once

#include "core/api/JsonRead.h"

#include <QStringList>

namespace qelora {

// The times offered when the server cannot tell the free ones: every 20
// minutes from 17:00 to 21:20.
const QStringList &fallbackSlots();

// The free times of a slots reply envelope: the "slots" of a "data" object
// (when not null), else "data" itself when it is a list, each element in
// its text form. Any other reply gives the fallback times; an empty list
// stays empty (the day is full).
QStringList slotsFromReply(const json::Json &envelope);

} // namespace qelora
