/*
 * Maps the hour to one of three greetings; the rising bounds let each test assume the earlier ones
 * failed.
 */
#include "features/home/GreetingRule.h"

namespace qelora {

QString greetingFor(const QTime &time)
{
    const int hour = time.hour();
    if (hour < 12)
        return QStringLiteral("صباح الخير");
    if (hour < 17)
        return QStringLiteral("طاب مساؤك");
    return QStringLiteral("مساء الخير");
}

} // namespace qelora
