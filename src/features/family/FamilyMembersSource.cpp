/*
 * Loads the guardian's family members from the server, shows them as list rows and sends new ones.
 * FamilyMembersSource owns the load, FamilyMembersModel turns it into keyed rows, and
 * FamilyMemberAdder holds the form's entries and passes them to the source. An add posts the body
 * and, on success, invalidates the shared topic that the load follows, so the new member reaches
 * the rows through a fresh fetch rather than a local insert. The outcome goes to the Action first
 * and to the caller's callback second.
 */
#include "features/family/FamilyMembersSource.h"

#include "core/api/ApiClient.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace qelora {

QString familyMembersFailureText()
{
    return QCoreApplication::translate("qelora::FamilyMembersSource",
                                       QT_TRANSLATE_NOOP("qelora::FamilyMembersSource", "تعذر تحميل أفراد العائلة"));
}

QString familyMemberAddFailureText()
{
    return QCoreApplication::translate("qelora::FamilyMembersSource",
                                       QT_TRANSLATE_NOOP("qelora::FamilyMembersSource", "تعذر إضافة فرد العائلة"));
}

namespace {

// Passes on the refusal of readFamilyMembers: one element that is not an object rejects the whole
// reply instead of shortening the list.
std::optional<RecordPage<FamilyMember>> readPage(const json::Json &data)
{
    auto members = readFamilyMembers(data);
    if (!members)
        return std::nullopt;
    return RecordPage<FamilyMember>{std::move(*members), 0};
}

QString memberKey(const FamilyMember &member)
{
    // The separator character keeps different pairs apart: without it, id "1" with name "2A" and
    // id "12" with name "A" would share the key "12A".
    return member.dependentId + QChar(0x1f) + member.fullName;
}

} // namespace

FamilyMembersSource::FamilyMembersSource(StateContainer &state)
    : m_state(state),
      m_load(new ListLoad<FamilyMember>(
          envelopeFetcher<RecordPage<FamilyMember>>(
              &state.api(), QStringLiteral("api/patient/family/"), {}, readPage,
              FailurePolicy<RecordPage<FamilyMember>>::error(familyMembersFailureText())),
          {}, this))
{
    m_load->belongsToPatient(state.auth());
    state.invalidation().follow(m_load, familyMembersTopic);
    // members() depends on the load's state as well as its value, so each state change is
    // announced, not just a new list.
    connect(m_load, &Load::stateChanged, this, &FamilyMembersSource::membersChanged);
}

FamilyMembersSource *FamilyMembersSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    FamilyMembersSource *source = state->shared<FamilyMembersSource>();
    // The state container shares this object with C++ users, so the QML engine must not take
    // ownership and delete it.
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

QList<FamilyMember> FamilyMembersSource::members() const
{
    // During a refresh the last list is still given out, so a view does not go empty between an
    // add and the new reply.
    if (m_load->isReady() || m_load->isRefreshing())
        return m_load->value().items;
    return {};
}

QVariantList FamilyMembersSource::memberList() const
{
    QVariantList list;
    for (const FamilyMember &member : members())
        list.append(QVariant::fromValue(member));
    return list;
}

void FamilyMembersSource::invalidate()
{
    m_state.invalidation().invalidate(familyMembersTopic);
}

bool FamilyMembersSource::addFamilyMember(Action &action, const QString &fullName, const QString &relationCode,
                                          const QString &genderCode, const QString &age,
                                          std::function<void(bool)> done)
{
    // The callbacks below capture the container's pointer and not this source, so the container
    // has to outlive a running call.
    StateContainer *state = &m_state;
    const json::Json body = familyMemberBody(fullName, relationCode, genderCode, age);
    return action.run([state, body, done](QObject *context, Action::Done finish) {
        ApiCall *call = state->api().post(QStringLiteral("api/patient/family/"), body);
        call->onFinished(context, [state, done, finish](const ApiCall &finished) {
            // Stays empty on success alone. A call that failed and a reply whose envelope is not a
            // success both fill it, and neither touches the list.
            std::optional<Failure> failure;
            if (!finished.succeeded())
                failure = finished.failure();
            else if (!finished.response().isSuccessEnvelope())
                failure = ApiFailure::fromEnvelope(finished.response(), familyMemberAddFailureText());
            else
                state->invalidation().invalidate(familyMembersTopic);
            // The action must have the failure before done runs: submit()'s callback reads the
            // action's errorText().
            finish(failure);
            if (done)
                done(!failure);
        });
    });
}

FamilyMembersModel::FamilyMembersModel(QObject *parent)
    : RecordListModel(FamilyMember::staticMetaObject, parent), m_rows(*this, memberKey)
{
    setRows(&m_rows);
}

FamilyMembersModel::FamilyMembersModel(FamilyMembersSource &source, QObject *parent) : FamilyMembersModel(parent)
{
    m_rows.setSource(source.membersLoad());
}

void FamilyMembersModel::attach(StateContainer &state)
{
    // A load that is already set, such as one from the constructor that takes a source, is kept.
    if (!load())
        m_rows.setSource(state.shared<FamilyMembersSource>()->membersLoad());
}

FamilyMemberAdder::FamilyMemberAdder(QObject *parent) : QObject(parent), m_adding(new Action(this)) {}

FamilyMemberAdder::FamilyMemberAdder(FamilyMembersSource &source, QObject *parent)
    : QObject(parent), m_source(&source), m_adding(new Action(this))
{
}

FamilyMembersSource *FamilyMemberAdder::source() const
{
    // A source given at construction wins. Otherwise the container is looked up at each call, and
    // the result is null when there is none.
    if (m_source)
        return m_source;
    StateContainer *state = StateContainer::of(this);
    return state ? state->shared<FamilyMembersSource>() : nullptr;
}

QStringList FamilyMemberAdder::relationLabels() const
{
    QStringList labels;
    // Labels keep the order of the codes, so a position picked in the drop-down is also the
    // position relationCode() looks up.
    for (const QString &code : relationCodes())
        labels << relationCodeLabel(code);
    return labels;
}

QStringList FamilyMemberAdder::genderLabels() const
{
    QStringList labels;
    for (const QString &code : genderCodes())
        labels << genderCodeLabel(code);
    return labels;
}

QString FamilyMemberAdder::relationCode() const
{
    // An index outside the list, such as -1 for no selection, gives the first code. first() needs
    // the code list to be non-empty.
    return relationCodes().value(m_relationIndex, relationCodes().first());
}

QString FamilyMemberAdder::genderCode() const
{
    return genderCodes().value(m_genderIndex, genderCodes().first());
}

bool FamilyMemberAdder::submit()
{
    const bool missing = m_fullName.trimmed().isEmpty();
    // The flag is updated before the early return below, so a refused press marks the field and
    // the next press with a name clears it.
    if (missing != m_nameMissing) {
        m_nameMissing = missing;
        emit changed();
    }
    FamilyMembersSource *source = this->source();
    if (missing || !source)
        return false;
    // The reply can arrive after the sheet and this object are gone; the guarded pointer then
    // turns null and nothing is emitted.
    QPointer<FamilyMemberAdder> self(this);
    return source->addFamilyMember(*m_adding, m_fullName, relationCode(), genderCode(), m_age, [self](bool ok) {
        if (!self)
            return;
        if (ok)
            emit self->added();
        else
            emit self->failed(self->m_adding->errorText());
    });
}

} // namespace qelora
