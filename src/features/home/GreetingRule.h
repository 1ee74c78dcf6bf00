#pragma once

#include <QString>
#include <QTime>

namespace qelora {

// The greeting of the home screen for a local time of day: morning until
// 11:59, afternoon from 12:00 to 16:59, evening from 17:00.
QString greetingFor(const QTime &time);

} // namespace qelora
