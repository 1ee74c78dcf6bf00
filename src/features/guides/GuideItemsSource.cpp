/*
 * Fetches each kind of guide through a shared load and offers the entries matching a typed query
 * as a list model. GuideItemsSource hands out one load per kind; GuideListModel watches the load
 * of its current kind, puts the finished catalog into its filter and maps rows to catalog entries.
 * Changes of kind, activity or source go through follow(), and new catalogs through takeCatalog().
 * The visible rows change within a model reset, which also drives the count signal.
 */
#include "features/guides/GuideItemsSource.h"

#include "core/api/ApiClient.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/StateContainer.h"

#include <QJSEngine>
#include <QLocale>

namespace qelora {

namespace {

// A single shared instance serves as both the starting value and the fallback, so takeCatalog()
// sees the same pointer and skips a needless reset.
const GuideCatalogPtr &emptyCatalog()
{
    static const GuideCatalogPtr empty = std::make_shared<const GuideCatalog>();
    return empty;
}

} // namespace

GuideItemsSource::GuideItemsSource(StateContainer &state)
    : m_state(state),
      m_guides([this](const QString &kind) {
          return new GuideLoad(
              envelopeFetcher<GuideCatalogPtr>(
                  &m_state.api(), guidePath(kind), {},
                  [kind](const json::Json &data) {
                      return std::optional<GuideCatalogPtr>(
                          std::make_shared<const GuideCatalog>(readGuideItems(data, kind)));
                  },
                  FailurePolicy<GuideCatalogPtr>::fallbackUnlessUnreachable(emptyCatalog())),
              emptyCatalog(), this);
      })
{
}

GuideItemsSource *GuideItemsSource::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    GuideItemsSource *source = state->shared<GuideItemsSource>();
    QJSEngine::setObjectOwnership(source, QJSEngine::CppOwnership);
    return source;
}

GuideLoad *GuideItemsSource::guide(const QString &kind)
{
    return m_guides.get(kind);
}

bool GuideItemsSource::arabic() const
{
    return QLocale().language() == QLocale::Arabic;
}

GuideListModel::GuideListModel(QObject *parent) : QAbstractListModel(parent)
{
    // Both count and total are notified from here, so a change to the filter made outside a model
    // reset would leave them stale in QML.
    connect(this, &QAbstractItemModel::modelReset, this, &GuideListModel::countChanged);
}

GuideListModel::GuideListModel(GuideItemsSource &source, const QString &kind, QObject *parent)
    : GuideListModel(parent)
{
    m_source = &source;
    m_kind = kind;
    follow();
}

GuideListModel::~GuideListModel()
{
    // Balances the watch() made in follow(). The guarded pointer is null if the load was destroyed
    // first.
    if (m_load)
        m_load->unwatch();
}

void GuideListModel::componentComplete()
{
    // QML has assigned the initial properties by now. Until the source is set follow() does
    // nothing, so a declared kind is fetched without first fetching the default one.
    if (StateContainer *state = StateContainer::of(this)) {
        m_source = state->shared<GuideItemsSource>();
        follow();
    }
}

void GuideListModel::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindChanged();
    follow();
}

void GuideListModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    follow();
}

void GuideListModel::setQuery(const QString &typed)
{
    if (typed == m_typed)
        return;
    m_typed = typed;
    emit queryChanged();
    // Texts that differ just in outer spaces or case, such as "Ab " and "ab", give one query: the
    // typed text is announced but the rows are not reset.
    const QString query = guideQuery(typed);
    if (query == m_filter.query())
        return;
    beginResetModel();
    m_filter.setQuery(query);
    endResetModel();
}

int GuideListModel::total() const
{
    return m_filter.catalog() ? m_filter.catalog()->size() : 0;
}

const GuideItem &GuideListModel::itemAt(int row) const
{
    // Rows hold positions in the catalog, not entries: if the rows are {2, 5}, row 1 is entry 5.
    // The caller must pass a row below count(), which also implies that a catalog is set.
    return m_filter.catalog()->items().at(m_filter.rows()[size_t(row)]);
}

int GuideListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_filter.rows().size());
}

QVariant GuideListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GuideItem &item = itemAt(index.row());
    switch (role) {
    case TitleRole:
        return guideTitle(item, m_arabic);
    case SubtitleRole:
        return item.subtitleText();
    case HasSubtitleRole:
        return item.hasSubtitle();
    case DescriptionRole:
        return item.descriptionText();
    case PriceBadgeRole:
        return guidePriceBadge(item);
    case SpokenRole:
        return guideSpokenDetails(item);
    case RecordRole:
        return QVariant::fromValue(item);
    default:
        return {};
    }
}

QHash<int, QByteArray> GuideListModel::roleNames() const
{
    return {
        {TitleRole, QByteArrayLiteral("title")},
        {SubtitleRole, QByteArrayLiteral("subtitle")},
        {HasSubtitleRole, QByteArrayLiteral("hasSubtitle")},
        {DescriptionRole, QByteArrayLiteral("descriptionText")},
        {SpokenRole, QByteArrayLiteral("spokenDetails")},
        {PriceBadgeRole, QByteArrayLiteral("priceBadge")},
        {RecordRole, QByteArrayLiteral("record")},
    };
}

void GuideListModel::follow()
{
    // While inactive, the current load and rows are kept; a kind set meanwhile takes effect on the
    // next activation.
    if (!m_source || !m_active)
        return;
    m_arabic = m_source->arabic();
    GuideLoad *next = m_source->guide(m_kind);
    if (next == m_load)
        return;
    // The old load is disconnected as well as unwatched, since it may live on in the source and
    // its later changes must not reach this model.
    if (m_load) {
        disconnect(m_load, nullptr, this, nullptr);
        m_load->unwatch();
    }
    m_load = next;
    m_load->watch();
    connect(m_load, &Load::stateChanged, this, &GuideListModel::takeCatalog);
    emit loadChanged();
    // Called directly because a load that was ready before the connection may send no further
    // signal.
    takeCatalog();
}

void GuideListModel::takeCatalog()
{
    // While the load is still waiting or has failed, the rows taken earlier stay in place.
    if (!m_load || !(m_load->isReady() || m_load->isRefreshing()))
        return;
    // Compares pointers, not entries: a state change that keeps the same catalog causes no reset,
    // so the view is not rebuilt.
    if (m_filter.catalog() == m_load->value())
        return;
    beginResetModel();
    m_filter.setCatalog(m_load->value());
    endResetModel();
}

} // namespace qelora
