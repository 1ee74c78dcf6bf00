/*
 * Keeps one shared load of the tender requests and serves it to a list model and to single
 * records. RfqListSource owns the load; RfqListModel shows its rows, and RfqRecord picks one
 * request out of it by id without a fetch of its own. The load follows rfqRequestsTopic, the topic
 * RfqPublisher invalidates after a successful publication.
 */
#include "features/tenders/RfqRequests.h"

#include "core/api/ApiClient.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/Invalidation.h"
#include "core/state/StateContainer.h"

#include <QJSEngine>

namespace qelora {

RfqListSource::RfqListSource(StateContainer &state) : m_state(state)
{
    m_load = new ListLoad<RfqRequest>(
        envelopeFetcher<RecordPage<RfqRequest>>(
            &state.api(), QStringLiteral("commerce/api/tenders/rfq/"), {},
            [](const json::Json &data) -> std::optional<RecordPage<RfqRequest>> {
                // An empty list is a valid page; only data that cannot be read gives nullopt.
                if (auto requests = readRfqRequests(data))
                    return RecordPage<RfqRequest>{std::move(*requests), 0};
                return std::nullopt;
            },
            FailurePolicy<RecordPage<RfqRequest>>::fallbackOnFailure({})),
        RecordPage<RfqRequest>(), this);
    state.invalidation().follow(m_load, rfqRequestsTopic);
}

RfqListSource *RfqListSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    RfqListSource *source = state->shared<RfqListSource>();
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

std::optional<RfqRequest> RfqListSource::find(const QString &id) const
{
    // The value is consulted only when the load is ready or refreshing; in other states even a
    // known id is not found.
    if (!m_load->isReady() && !m_load->isRefreshing())
        return std::nullopt;
    for (const RfqRequest &request : m_load->value().items)
        if (request.id == id)
            return request;
    return std::nullopt;
}

void RfqListSource::invalidate()
{
    // Goes through the topic rather than m_load, so whatever else follows it is told too.
    m_state.invalidation().invalidate(rfqRequestsTopic);
}

namespace {
QString requestKey(const RfqRequest &request)
{
    return request.id;
}
} // namespace

RfqListModel::RfqListModel(QObject *parent)
    : RecordListModel(RfqRequest::staticMetaObject, parent), m_rows(*this, requestKey)
{
    setRows(&m_rows);
}

RfqListModel::RfqListModel(RfqListSource &source, QObject *parent) : RfqListModel(parent)
{
    // The delegated constructor has already run setRows(), so the rows are in place before they
    // get a source.
    m_rows.setSource(source.load());
}

void RfqListModel::attach(StateContainer &state)
{
    m_rows.setSource(state.shared<RfqListSource>()->load());
}

RfqRecord::RfqRecord(QObject *parent) : QObject(parent) {}

RfqRecord::RfqRecord(RfqListSource &source, QObject *parent) : QObject(parent)
{
    follow(&source);
}

void RfqRecord::componentComplete()
{
    // A record made in QML gets its source only here. rfqId may be set earlier; the lookup happens
    // when the request is read.
    if (StateContainer *state = StateContainer::of(this))
        follow(state->shared<RfqListSource>());
}

void RfqRecord::follow(RfqListSource *source)
{
    // Following the same source again would connect a second time and emit changed() twice for
    // each state change.
    if (source == m_source)
        return;
    // Set before the signals, whose handlers may read load() or isFound().
    m_source = source;
    connect(source->load(), &Load::stateChanged, this, &RfqRecord::changed);
    emit loadChanged();
    emit changed();
}

void RfqRecord::setRfqId(const QString &id)
{
    if (id == m_rfqId)
        return;
    m_rfqId = id;
    emit changed();
}

Load *RfqRecord::load() const
{
    return m_source ? m_source->load() : nullptr;
}

bool RfqRecord::isFound() const
{
    return m_source && m_source->find(m_rfqId).has_value();
}

RfqRequest RfqRecord::request() const
{
    if (!m_source)
        return {};
    // An unknown id gives a default record, whose quantity is 100 and not 0; isFound() tells it
    // from a real one.
    return m_source->find(m_rfqId).value_or(RfqRequest());
}

} // namespace qelora
