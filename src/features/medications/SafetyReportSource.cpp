/*
 * Keeps one safety report up to date from two other shared sources, the medical file and the
 * emergency record. A change signal from either leads to recheck(), which reads both again, since
 * the signals' data is not used. The new report replaces the held one only if it differs. Watching
 * is passed on to the loads of both sources.
 */
#include "features/medications/SafetyReportSource.h"

#include "core/state/StateContainer.h"
#include "features/emergency/EmergencyRecordSource.h"
#include "features/medicalfile/MedicalFileSource.h"

#include <QJSEngine>

namespace qelora {

SafetyReportSource::SafetyReportSource(StateContainer &state) : m_state(state)
{
    connect(state.shared<EmergencyRecordSource>(), &EmergencyRecordSource::recordChanged, this,
            &SafetyReportSource::recheck);
    connect(state.shared<MedicalFileSource>(), &MedicalFileSource::fileChanged, this, &SafetyReportSource::recheck);
    // The signals tell only of later changes, so data already present has to be checked here.
    recheck();
}

SafetyReportSource *SafetyReportSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    SafetyReportSource *source = state->shared<SafetyReportSource>();
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

void SafetyReportSource::watch()
{
    m_state.shared<EmergencyRecordSource>()->load()->watch();
    m_state.shared<MedicalFileSource>()->load()->watch();
}

void SafetyReportSource::unwatch()
{
    m_state.shared<EmergencyRecordSource>()->load()->unwatch();
    m_state.shared<MedicalFileSource>()->load()->unwatch();
}

void SafetyReportSource::recheck()
{
    QStringList medications;
    for (const PrescriptionItem &item : m_state.shared<MedicalFileSource>()->file().prescriptions)
        medications.append(item.medicationName);
    QStringList allergies;
    // Without a record the allergies stay empty, and only interactions can raise alerts.
    if (const std::optional<EmergencyRecord> record = m_state.shared<EmergencyRecordSource>()->record())
        allergies = splitMedicalList(record->severeAllergies);
    SafetyReport report = checkMedicationSafety(medications, allergies);
    // Reports are compared alert by alert, in order. Leaving here spares bindings a needless
    // update when a change does not affect the result.
    if (report == m_report)
        return;
    // Stored before the signal, because listeners read report() in answer to it.
    m_report = std::move(report);
    emit reportChanged();
}

} // namespace qelora
