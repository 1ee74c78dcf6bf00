#pragma once

#include "features/assistant/RequestClassifier.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The request assistant of the run (state.shared<RequestAssistant>()): turns
// a typed request into a place in the application. The sheet that asks for
// the request is opened over the current screen through the router.
class RequestAssistant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RequestAssistant(StateContainer &state);
    static RequestAssistant *create(QQmlEngine *qml, QJSEngine *js);

    // Opens the assistant's sheet.
    Q_INVOKABLE void showSheet();
    // A request from the sheet (its send button, Enter, a suggestion):
    // nothing for blank text; otherwise the sheet closes and the request's
    // target opens. Returns whether it acted.
    Q_INVOKABLE bool runRequest(const QString &text);

    Q_INVOKABLE qelora::VoiceIntent::Target classify(const QString &text) const { return classifyRequest(text); }
    Q_INVOKABLE QString statusText(qelora::VoiceIntent::Target target) const { return intentStatusText(target); }

private:
    StateContainer &m_state;
};

// The location of the assistant sheet's component.
QUrl assistantSheetUrl();

} // namespace qelora
