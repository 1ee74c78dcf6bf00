/*
 * Loads the patient's dose log, posts new doses to the same path, and feeds the log to a list
 * model. The logger never touches the log's data: a successful post invalidates a topic, and the
 * source's load follows that topic. The model takes its rows from the same load, so a recorded
 * dose reaches the list by way of the server and not through a local insert. The source and the
 * logger are shared objects of the state container, which QML obtains through their create()
 * functions.
 */
#include "features/medications/AdherenceLog.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

namespace qelora {

namespace {

const QString adherencePath = QStringLiteral("api/patient/adherence/");

// A row's key: its fields, which a unit separator keeps apart.
QString entryKey(const AdherenceEntry &entry)
{
    // Without the separator, the name "ab" with the time "c" and the name "a" with the time "bc"
    // would give the same key. Entries alike in all four fields do share one key, and a changed
    // label alone makes another.
    return QStringList{entry.medicationName, entry.recordedAt, entry.status, entry.statusLabel}.join(QChar(0x1f));
}

template <class T>
T *sharedFrom(QQmlEngine *qml)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    T *object = state->shared<T>();
    // By default the QML engine owns what a singleton's create() returns and deletes it when it
    // shuts down. This object belongs to C++ code, so that ownership must be refused before it is
    // handed over.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace

QString adherenceLogFailureText()
{
    return QCoreApplication::translate("qelora::AdherenceLogSource",
                                       QT_TRANSLATE_NOOP("qelora::AdherenceLogSource", "تعذر تحميل سجل الجرعات"));
}

QString doseFailureText()
{
    return QCoreApplication::translate("qelora::DoseLogger", QT_TRANSLATE_NOOP("qelora::DoseLogger", "فشل تسجيل الجرعة"));
}

// The failure text is translated once, here, and stays with the load's policy. The load starts
// from an empty page, then is tied to the signed-in patient and to the topic that DoseLogger
// invalidates.
AdherenceLogSource::AdherenceLogSource(StateContainer &state)
    : m_state(state),
      m_load(new ListLoad<AdherenceEntry>(
          envelopeFetcher<RecordPage<AdherenceEntry>>(
              &state.api(), adherencePath, {}, readAdherenceLog,
              FailurePolicy<RecordPage<AdherenceEntry>>::error(adherenceLogFailureText())),
          RecordPage<AdherenceEntry>(), this))
{
    m_load->belongsToPatient(state.auth());
    state.invalidation().follow(m_load, adherenceLogTopic);
}

AdherenceLogSource *AdherenceLogSource::create(QQmlEngine *qml, QJSEngine *)
{
    return sharedFrom<AdherenceLogSource>(qml);
}

Load *AdherenceLogSource::load() const
{
    return m_load;
}

// During a refresh the earlier entries stay visible instead of flickering to an empty list. In
// other states, a failure among them, the value is not used.
QList<AdherenceEntry> AdherenceLogSource::entries() const
{
    if (m_load->isReady() || m_load->isRefreshing())
        return m_load->value().items;
    return {};
}

void AdherenceLogSource::invalidate()
{
    m_state.invalidation().invalidate(adherenceLogTopic);
}

DoseLogger::DoseLogger(StateContainer &state) : m_state(state), m_action(new Action(this)) {}

DoseLogger *DoseLogger::create(QQmlEngine *qml, QJSEngine *)
{
    return sharedFrom<DoseLogger>(qml);
}

bool DoseLogger::logDose(const QString &medicationName, const QString &status, const QString &notes,
                         std::function<void(bool)> done)
{
    // The reply arrives after this method has returned, so the callbacks hold copies and the
    // container's address, with no reference to locals or to the logger itself. The container must
    // outlive the call.
    StateContainer *state = &m_state;
    const json::Json body = doseBody(medicationName, status, notes);
    return m_action->run([state, body, done](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().post(adherencePath, body);
        call->onFinished(context, [state, done, finish](const ApiCall &finished) {
            // There are two ways to fail: the call itself, or a completed call whose envelope is
            // not a success. Only when both tests pass is the log invalidated, so a refused dose
            // causes no new fetch.
            std::optional<Failure> failure;
            if (!finished.succeeded())
                failure = finished.failure();
            else if (!finished.response().isSuccessEnvelope())
                failure = ApiFailure::fromEnvelope(finished.response(), doseFailureText());
            else
                state->invalidation().invalidate(adherenceLogTopic);
            finish(failure);
            // skipped() passes an empty function, and calling that would throw.
            if (done)
                done(!failure);
        });
    });
}

bool DoseLogger::taken(const QString &medicationName)
{
    // The pointer turns null if the logger is destroyed before the reply, and then no signal is
    // emitted.
    QPointer<DoseLogger> self(this);
    return logDose(medicationName, doseTaken, {}, [self, medicationName](bool ok) {
        if (self && ok)
            emit self->takenRecorded(medicationName);
    });
}

bool DoseLogger::skipped(const QString &medicationName)
{
    return logDose(medicationName, doseSkipped, skippedDoseNotes(), {});
}

AdherenceLogModel::AdherenceLogModel(QObject *parent)
    : RecordListModel(AdherenceEntry::staticMetaObject, parent), m_rows(*this, entryKey)
{
    setRows(&m_rows);
}

// Delegating first means that setRows() has run before the rows get their source.
AdherenceLogModel::AdherenceLogModel(AdherenceLogSource &source, QObject *parent) : AdherenceLogModel(parent)
{
    m_rows.setSource(source.logLoad());
}

void AdherenceLogModel::attach(StateContainer &state)
{
    m_rows.setSource(state.shared<AdherenceLogSource>()->logLoad());
}

} // namespace qelora
