/*
 * Carries out a typed request: the classifier picks a target, and the router, the health pass
 * source or the doctor directory opens it. The object is shared through the state container, and
 * QML receives that same instance as its singleton.
 */
#include "features/assistant/RequestAssistant.h"

#include "core/navigation/AppRouter.h"
#include "core/state/StateContainer.h"
#include "features/doctors/DoctorDirectory.h"
#include "features/emergency/HealthPassSource.h"

#include <QJSEngine>

namespace qelora {

RequestAssistant::RequestAssistant(StateContainer &state) : m_state(state) {}

RequestAssistant *RequestAssistant::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    RequestAssistant *assistant = state->shared<RequestAssistant>();
    // The state container hands out this object to C++ callers too, so the QML engine must not
    // delete it.
    QJSEngine::setObjectOwnership(assistant, QJSEngine::CppOwnership);
    return assistant;
}

void RequestAssistant::showSheet()
{
    m_state.router()->openSheet(assistantSheetUrl());
}

bool RequestAssistant::runRequest(const QString &text)
{
    // Blank text is stopped here because classifyRequest would call it a general search and leave
    // the current screen.
    if (normalisedRequest(text).isEmpty())
        return false;
    AppRouter *router = m_state.router();
    // Closed before the target opens, so that a sheet opened by the target is not the top one when
    // this runs.
    router->closeTopSheet();
    switch (classifyRequest(text)) {
    case VoiceIntentTarget::openDossier:
        router->push(QStringLiteral("/dossier"));
        break;
    case VoiceIntentTarget::openPills:
        router->push(QStringLiteral("/pill-reminder"));
        break;
    case VoiceIntentTarget::openEmergency:
        router->push(QStringLiteral("/emergency-id"));
        break;
    case VoiceIntentTarget::openPassport:
        m_state.shared<HealthPassSource>()->showHealthPassSheet();
        break;
    case VoiceIntentTarget::openVitals:
        router->push(QStringLiteral("/vitals-tracker"));
        break;
    // For "دكتور عظام" the directory is set to "orthopedics" before "/home" is pushed; for "دكتور"
    // alone its specialty is left as it was.
    case VoiceIntentTarget::bookDoctor: {
        // A named specialty lands on its doctors; otherwise the directory
        // keeps its search.
        const QString specialty = requestedSpecialty(text);
        if (!specialty.isEmpty())
            m_state.shared<DoctorDirectory>()->setSpecialty(specialty);
        router->push(QStringLiteral("/home"));
        break;
    }
    case VoiceIntentTarget::generalSearch:
        router->push(QStringLiteral("/home"));
        break;
    }
    return true;
}

QUrl assistantSheetUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Qelora/features/assistant/qml/AssistantSheet.qml"));
}

} // namespace qelora
