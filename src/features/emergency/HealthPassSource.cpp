/*
 * Keeps one health pass in step with the signed-in profile, the emergency record and the medical
 * file. Changes in these three lead to recompute(), which gathers the inputs, compares them with
 * those of the last pass and makes and announces a new one only when they differ.
 */
#include "features/emergency/HealthPassSource.h"

#include "core/navigation/AppRouter.h"
#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"
#include "features/emergency/EmergencyRecordSource.h"
#include "features/medicalfile/MedicalFileSource.h"

#include <QJSEngine>

namespace qelora {

HealthPassSource::HealthPassSource(StateContainer &state)
    : m_state(state), m_now([] { return std::chrono::system_clock::now(); })
{
    connect(state.auth(), &AuthStateHolder::stateChanged, this, &HealthPassSource::recompute);
    connect(state.shared<EmergencyRecordSource>(), &EmergencyRecordSource::recordChanged, this,
            &HealthPassSource::recompute);
    connect(state.shared<MedicalFileSource>(), &MedicalFileSource::fileChanged, this, &HealthPassSource::recompute);
    // The signals tell only of later changes, so the first pass is made from whatever is already
    // there.
    recompute();
}

HealthPassSource *HealthPassSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    HealthPassSource *source = state->shared<HealthPassSource>();
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

void HealthPassSource::watch()
{
    m_state.shared<EmergencyRecordSource>()->load()->watch();
    m_state.shared<MedicalFileSource>()->load()->watch();
}

void HealthPassSource::unwatch()
{
    m_state.shared<EmergencyRecordSource>()->load()->unwatch();
    m_state.shared<MedicalFileSource>()->load()->unwatch();
}

QUrl healthPassSheetUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Qelora/features/emergency/qml/HealthPassSheet.qml"));
}

void HealthPassSource::showHealthPassSheet()
{
    m_state.router()->openSheet(healthPassSheetUrl());
}

void HealthPassSource::setTimeSource(TimeSource now)
{
    m_now = std::move(now);
    // Forgetting the last inputs makes an existing pass look outdated, so it is stamped again by
    // the new clock although its data is the same.
    m_inputs.reset();
    recompute();
}

void HealthPassSource::recompute()
{
    const AuthState &auth = m_state.auth()->state();
    std::optional<Inputs> inputs;
    if (auth.isAuthenticated() && auth.user()) {
        inputs = Inputs{*auth.user(), m_state.shared<EmergencyRecordSource>()->record(),
                        int(m_state.shared<MedicalFileSource>()->file().prescriptions.size())};
    }
    // The sources also signal when their values stay the same. Only the number of prescriptions is
    // compared: if one of three is replaced by another, the count is still 3 and the pass keeps
    // its time.
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    if (inputs)
        m_pass = makeHealthPass(inputs->profile, inputs->record, inputs->prescriptionCount, m_now());
    else
        m_pass.reset();
    emit passChanged();
}

} // namespace qelora
