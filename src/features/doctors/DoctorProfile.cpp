/*
 * Follows the shared profile load of one doctor and relays its state to QML. The id and the
 * directory can arrive in either order: setDoctorId() and componentComplete() both call follow(),
 * which picks a load once both are known. A watched load is released with unwatch() when another
 * replaces it or this object goes away.
 */
#include "features/doctors/DoctorProfile.h"

#include "core/state/StateContainer.h"
#include "features/doctors/DoctorDirectory.h"

namespace qelora {

DoctorProfile::DoctorProfile(QObject *parent) : QObject(parent) {}

DoctorProfile::DoctorProfile(DoctorDirectory &directory, QObject *parent) : QObject(parent), m_directory(&directory)
{
}

DoctorProfile::~DoctorProfile()
{
    if (m_load)
        m_load->unwatch();
}

void DoctorProfile::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this)) {
        m_directory = state->shared<DoctorDirectory>();
        follow();
    }
}

void DoctorProfile::setDoctorId(qint64 id)
{
    if (id == m_doctorId)
        return;
    m_doctorId = id;
    follow();
    // follow() is silent when the load stays the same, as when the id is set before the directory
    // is known, so the new id is announced here.
    emit doctorIdChanged();
    emit changed();
}

void DoctorProfile::follow()
{
    LoadOf<Doctor> *next = m_directory && m_doctorId > 0 ? m_directory->profile(m_doctorId) : nullptr;
    if (next == m_load)
        return;
    if (m_load) {
        disconnect(m_load, nullptr, this, nullptr);
        m_load->unwatch();
    }
    m_load = next;
    if (m_load) {
        // Connected before watch(), so a state change during that call is relayed too.
        connect(m_load, &Load::stateChanged, this, &DoctorProfile::changed);
        m_load->watch();
    }
    emit doctorIdChanged();
    emit changed();
}

Load *DoctorProfile::load() const
{
    return m_load;
}

bool DoctorProfile::isKnown() const
{
    return m_load && (m_load->isReady() || m_load->isRefreshing());
}

Doctor DoctorProfile::doctor() const
{
    return m_load ? m_load->value() : Doctor();
}

} // namespace qelora
