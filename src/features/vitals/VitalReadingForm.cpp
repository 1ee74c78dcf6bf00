/*
 * Takes what was typed for one vital sign, posts it, and keeps the state of the last save for QML.
 * A form builds a body from its entries and hands it to the saver, which runs the request as its
 * Action. The reply returns through callbacks that settle the Action first, then the save state,
 * then the form's own signals. Success also invalidates the shared readings topic. Forms that use
 * the container's saver share its running state and its last error text.
 */
#include "features/vitals/VitalReadingForm.h"

#include "core/api/ApiClient.h"
#include "core/state/Action.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"
#include "features/vitals/VitalReadings.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

QString vitalReadingSaveFailureText()
{
    return QCoreApplication::translate("qelora::VitalReadingSaver",
                                       QT_TRANSLATE_NOOP("qelora::VitalReadingSaver", "فشل حفظ القراءة"));
}

VitalReadingSaver::VitalReadingSaver(StateContainer &state) : m_state(state), m_saving(new Action(this)) {}

VitalReadingSaver *VitalReadingSaver::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    VitalReadingSaver *saver = state->shared<VitalReadingSaver>();
    // Without this the QML engine would take the singleton returned here as its own and could
    // delete it, while C++ code still reaches the same object through the container.
    QJSEngine::setObjectOwnership(saver, QJSEngine::CppOwnership);
    return saver;
}

void VitalReadingSaver::setSaveState(SaveState state)
{
    if (state == m_saveState)
        return;
    m_saveState = state;
    emit saveStateChanged();
}

bool VitalReadingSaver::saveVitalReading(const json::Json &body, std::function<void(bool)> done)
{
    StateContainer *state = &m_state;
    // The reply can outlive this saver, so the lambdas hold a guarded pointer to it and use the
    // container through a separate pointer instead of going through this.
    QPointer<VitalReadingSaver> self(this);
    const bool started = m_saving->run([state, body, done, self](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().post(QStringLiteral("api/patient/vitals/"), body);
        call->onFinished(context, [state, done, finish, self](const ApiCall &finished) {
            // Three outcomes: a call that failed keeps its own failure, a reply without a success
            // envelope becomes one with the fallback text, and only a success leaves this empty.
            std::optional<Failure> failure;
            if (!finished.succeeded())
                failure = finished.failure();
            else if (!finished.response().isSuccessEnvelope())
                failure = ApiFailure::fromEnvelope(finished.response(), vitalReadingSaveFailureText());
            else
                state->invalidation().invalidate(vitalReadingsTopic);
            // The Action has to be settled before done runs, because the form's callback reads the
            // error text from saving().
            finish(failure);
            if (self)
                self->setSaveState(failure ? SaveState::Failed : SaveState::Done);
            if (done)
                done(!failure);
        });
    });
    // A refused start leaves the state of the save already under way as it is.
    if (started)
        setSaveState(SaveState::Running);
    return started;
}

VitalReadingForm::VitalReadingForm(QObject *parent) : QObject(parent) {}

VitalReadingForm::VitalReadingForm(VitalReadingSaver &saver, QObject *parent) : QObject(parent), m_saver(&saver)
{
    connect(saver.saving(), &Action::stateChanged, this, &VitalReadingForm::runningChanged);
}

VitalReadingSaver *VitalReadingForm::saver()
{
    // A form made by QML finds its saver at the first submit, and the connection that forwards the
    // running state is made then too.
    if (!m_saver) {
        StateContainer *state = StateContainer::of(this);
        if (!state)
            return nullptr;
        m_saver = state->shared<VitalReadingSaver>();
        connect(m_saver->saving(), &Action::stateChanged, this, &VitalReadingForm::runningChanged);
    }
    return m_saver;
}

bool VitalReadingForm::isRunning() const
{
    return m_saver && m_saver->saving()->isRunning();
}

VitalEntry VitalReadingForm::entry() const
{
    VitalEntry e;
    e.vitalType = m_vitalType;
    e.systolic = m_systolic;
    e.diastolic = m_diastolic;
    e.glucose = m_glucose;
    e.glucoseContext = m_glucoseContext;
    e.weight = m_weight;
    e.height = m_height;
    e.spo2 = m_spo2;
    e.temperature = m_temperature;
    e.notes = m_notes;
    return e;
}

int VitalReadingForm::glucoseContextIndex() const
{
    const QList<GlucoseTiming> timings = glucoseTimings();
    for (qsizetype i = 0; i < timings.size(); ++i)
        if (timings.at(i).code == m_glucoseContext)
            return int(i);
    return 0;
}

void VitalReadingForm::setGlucoseContextIndex(int index)
{
    const QList<GlucoseTiming> timings = glucoseTimings();
    // An index outside the list, such as the -1 of a drop-down without a selection, is ignored,
    // and so is the current code, which would otherwise emit changed() for nothing.
    if (index < 0 || index >= timings.size() || timings.at(index).code == m_glucoseContext)
        return;
    m_glucoseContext = timings.at(index).code;
    emit changed();
}

bool VitalReadingForm::submit()
{
    VitalReadingSaver *saver = this->saver();
    if (!saver)
        return false;
    QPointer<VitalReadingForm> self(this);
    const bool started = saver->saveVitalReading(body(), [self, saver](bool ok) {
        if (!self)
            return;
        if (ok) {
            emit self->saved();
        } else {
            // The form keeps its own copy of the text, so a later save through the shared saver
            // does not alter what this form shows.
            self->m_failure = saver->saving()->errorText();
            emit self->failureChanged();
            emit self->refused(self->m_failure);
        }
    });
    // The earlier failure goes away only once a new save has started; a refused start keeps it on
    // display.
    if (started && !m_failure.isEmpty()) {
        m_failure.clear();
        emit failureChanged();
    }
    return started;
}

} // namespace qelora
