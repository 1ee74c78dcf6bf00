#pragma once

#include "core/state/Load.h"
#include "core/state/LoadFamily.h"

#include <QObject>
#include <QStringList>

namespace qelora {

class StateContainer;

// The free times of each doctor on each date, one load per pair for the
// run. They never fail: whatever goes wrong, the usual evening times are
// offered.
class BookingSlots : public QObject
{
    Q_OBJECT

public:
    explicit BookingSlots(StateContainer &state);

    // The free times of a doctor on a date ("yyyy-MM-dd").
    LoadOf<QStringList> *slotsFor(const QString &date, qint64 doctorId);

private:
    LoadFamily<QString, LoadOf<QStringList>> m_slots;
};

} // namespace qelora
