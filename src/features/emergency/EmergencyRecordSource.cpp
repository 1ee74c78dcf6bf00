/*
 * Loads one patient's emergency record, saves changes to it and backs the form that edits it. A
 * single load fetches the record, and a successful save only invalidates the topic which that load
 * follows: the edited entries are not copied into the load, so readers see what the server answers
 * next. Readers go through record(), which checks the load's state before using its value. The
 * form copies a record in with startFrom(), holds the entries itself and hands a fresh record to
 * saveEmergencyRecord() on submit().
 */
#include "features/emergency/EmergencyRecordSource.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

QString emergencyRecordFailureText()
{
    return QCoreApplication::translate("qelora::EmergencyRecordSource",
                                       QT_TRANSLATE_NOOP("qelora::EmergencyRecordSource", "تعذر تحميل بطاقة الطوارئ"));
}

QString emergencyRecordSaveFailureText()
{
    return QCoreApplication::translate("qelora::EmergencyRecordSource",
                                       QT_TRANSLATE_NOOP("qelora::EmergencyRecordSource", "فشل تحديث بطاقة الطوارئ"));
}

namespace {

// The two optionals mean different things: an empty outer one says the data could not be read,
// while the inner one is the load's value, where empty stands for no record. This reader gives
// either an empty outer optional or a filled inner one, so unreadable data does not pass for an
// absent record.
std::optional<std::optional<EmergencyRecord>> readRecordData(const json::Json &data)
{
    std::optional<EmergencyRecord> record = readEmergencyRecord(data);
    if (!record)
        return std::nullopt;
    return std::optional<EmergencyRecord>(std::move(*record));
}

} // namespace

EmergencyRecordSource::EmergencyRecordSource(StateContainer &state)
    : m_state(state),
      m_load(new LoadOf<std::optional<EmergencyRecord>>(
          envelopeFetcher<std::optional<EmergencyRecord>>(
              &state.api(), QStringLiteral("api/patient/emergency-id/"), {}, readRecordData,
              FailurePolicy<std::optional<EmergencyRecord>>::error(emergencyRecordFailureText())),
          std::nullopt, this)),
      m_saving(new Action(this))
{
    m_load->belongsToPatient(state.auth());
    state.invalidation().follow(m_load, emergencyRecordTopic);
    // record, hasRecord and hasNoCard are worked out from the load on each read and nothing is
    // cached here, so bindings learn of a new answer only through this connection.
    connect(m_load, &Load::stateChanged, this, &EmergencyRecordSource::recordChanged);
}

EmergencyRecordSource *EmergencyRecordSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    // QML gets the container's shared object rather than one of its own, so QML and C++ see the
    // same load and the same running save.
    EmergencyRecordSource *source = state->shared<EmergencyRecordSource>();
    // Without this the QML engine would take the singleton as its own and delete it, although the
    // container still hands it out.
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

std::optional<EmergencyRecord> EmergencyRecordSource::record() const
{
    // A refresh counts as shown, so the record does not vanish for a moment while it is fetched
    // again after a save.
    if (m_load->isReady() || m_load->isRefreshing())
        return m_load->value();
    return std::nullopt;
}

bool EmergencyRecordSource::hasNoCard() const
{
    // The failure is optional, so it is checked before it is dereferenced below.
    if (!m_load->isFailed() || !m_load->failure())
        return false;
    // get_if gives null for a failure of another kind, and an HTTP failure may come without a
    // response, so both are checked before the status is read. A 404 gives true; a 500 gives
    // false.
    const auto *http = std::get_if<HttpFailure>(&*m_load->failure());
    return http && http->response && http->response->status == 404;
}

void EmergencyRecordSource::invalidate()
{
    m_state.invalidation().invalidate(emergencyRecordTopic);
}

bool EmergencyRecordSource::saveEmergencyRecord(const EmergencyRecord &edited, std::function<void(bool)> done)
{
    StateContainer *state = &m_state;
    // The body is built now and captured by value, because the reply comes after this call has
    // returned and `edited` is only a reference.
    const json::Json body = emergencyRecordBody(edited);
    return m_saving->run([state, body, done](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().patch(QStringLiteral("api/patient/emergency-id/"), body);
        call->onFinished(context, [state, done, finish](const ApiCall &finished) {
            std::optional<Failure> failure;
            // There are three outcomes: the call failed, the call succeeded but its envelope does
            // not say success, or the save was accepted. The middle case counts as a failure even
            // though the request itself went through, and only the last one invalidates the
            // record.
            if (!finished.succeeded())
                failure = finished.failure();
            else if (!finished.response().isSuccessEnvelope())
                failure = ApiFailure::fromEnvelope(finished.response(), emergencyRecordSaveFailureText());
            else
                state->invalidation().invalidate(emergencyRecordTopic);
            // The action is told of the end before the caller is, because the callback from
            // submit() reads the error text out of saving().
            finish(failure);
            // An empty std::function throws when called, so a caller may pass none.
            if (done)
                done(!failure);
        });
    });
}

EmergencyRecordForm::EmergencyRecordForm(QObject *parent) : QObject(parent) {}

EmergencyRecordForm::EmergencyRecordForm(EmergencyRecordSource &source, QObject *parent)
    : QObject(parent), m_source(&source)
{
}

EmergencyRecordSource *EmergencyRecordForm::source() const
{
    // A form made in QML has no source of its own and looks up the shared one at each call. A
    // given source that has been destroyed reads as null here, and the same lookup takes over.
    if (m_source)
        return m_source;
    StateContainer *state = StateContainer::of(this);
    return state ? state->shared<EmergencyRecordSource>() : nullptr;
}

void EmergencyRecordForm::startFrom(const EmergencyRecord &record)
{
    // The members are set directly, so the one changed() at the end announces all of them, the
    // blood group's index included. A new entry has to be copied both here and in edited(), which
    // starts from a default record and would otherwise save the default.
    m_bloodGroup = record.bloodGroup;
    m_severeAllergies = record.severeAllergies;
    m_chronicConditions = record.chronicConditions;
    m_lifeSupportMeds = record.lifeSupportMeds;
    m_contactName = record.contactName;
    m_contactPhone = record.contactPhone;
    m_contactRelation = record.contactRelation;
    m_criticalNotes = record.criticalNotes;
    m_isOrganDonor = record.isOrganDonor;
    emit changed();
}

EmergencyRecord EmergencyRecordForm::edited() const
{
    EmergencyRecord record;
    record.bloodGroup = m_bloodGroup;
    record.severeAllergies = m_severeAllergies;
    record.chronicConditions = m_chronicConditions;
    record.lifeSupportMeds = m_lifeSupportMeds;
    record.contactName = m_contactName;
    record.contactPhone = m_contactPhone;
    record.contactRelation = m_contactRelation;
    record.criticalNotes = m_criticalNotes;
    record.isOrganDonor = m_isOrganDonor;
    return record;
}

int EmergencyRecordForm::bloodGroupIndex() const
{
    const QStringList codes = bloodGroupCodes();
    const qsizetype index = codes.indexOf(m_bloodGroup);
    return int(index >= 0 ? index : codes.indexOf(QStringLiteral("UNKNOWN")));
}

bool EmergencyRecordForm::submit()
{
    EmergencyRecordSource *source = this->source();
    if (!source)
        return false;
    // The form may be gone before the reply arrives. The QPointer is null by then, so no signal is
    // sent, while the save itself goes on with the entries as they were at submit().
    QPointer<EmergencyRecordForm> self(this);
    return source->saveEmergencyRecord(edited(), [self, source](bool ok) {
        if (!self)
            return;
        if (ok)
            emit self->saved();
        else
            emit self->refused(source->saving()->errorText());
    });
}

} // namespace qelora
