/*
 * Fetches marketplace listings and categories and hands them to QML as list models and as a
 * single-listing source. The two list sources each own one load, which the models take from the
 * container or from a source passed in. Single listings come from a family of loads keyed by slug,
 * and ListingSource watches the one its slug names. It needs both the details and a slug, which
 * may arrive in either order, so each arrival runs follow().
 */
#include "features/marketplace/Catalogue.h"

#include "core/api/ApiClient.h"
#include "core/state/EnvelopeFetch.h"
#include "core/state/StateContainer.h"
#include "features/marketplace/ListingFilter.h"

#include <QUrl>

namespace qelora {

namespace {

// Returns nullopt for an unreadable list, which stays distinct from a readable list with no
// records.
template <class T, class Read>
std::optional<RecordPage<T>> readPage(const json::Json &data, Read read)
{
    if (auto items = json::readRecordList(data, read))
        return RecordPage<T>{std::move(*items), 0};
    return std::nullopt;
}

} // namespace

ListingsSource::ListingsSource(StateContainer &state)
{
    ApiClient *api = &state.api();
    ListingFilter *filter = state.shared<ListingFilter>();
    m_load = new ListLoad<Listing>(
        [api, filter](QObject *context, std::function<void(ListLoad<Listing>::Result)> done) {
            // The filter is read inside the fetch, not when the load is made, so each reload asks
            // with the filter's current value.
            readEnvelope<RecordPage<Listing>>(
                api->get(QStringLiteral("commerce/api/listings/"), listingsQuery(filter->value())), context,
                [](const json::Json &data) { return readPage<Listing>(data, readListing); },
                FailurePolicy<RecordPage<Listing>>::fallbackOnFailure({}), std::move(done));
        },
        RecordPage<Listing>(), this);
    connect(filter, &ListingFilter::changed, m_load, &Load::invalidate);
}

CategoriesSource::CategoriesSource(StateContainer &state)
{
    m_load = new ListLoad<ListingCategory>(
        envelopeFetcher<RecordPage<ListingCategory>>(
            &state.api(), QStringLiteral("commerce/api/categories/"), {},
            [](const json::Json &data) { return readPage<ListingCategory>(data, readListingCategory); },
            FailurePolicy<RecordPage<ListingCategory>>::fallbackOnFailure({})),
        RecordPage<ListingCategory>(), this);
}

QString pathSegment(const QString &value)
{
    // The encoded text is plain ASCII, so Latin-1 loses nothing: "a/b" becomes "a%2Fb", and other
    // scripts become the percent codes of their UTF-8 bytes.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString listingLoadFailureText()
{
    return QStringLiteral("تعذر تحميل تفاصيل الصنف");
}

ListingDetails::ListingDetails(StateContainer &state)
    : m_api(&state.api()),
      m_loads([this](const QString &slug) {
          return new LoadOf<Listing>(
              envelopeFetcher<Listing>(m_api, QStringLiteral("commerce/api/listings/%1/").arg(pathSegment(slug)), {},
                                       [](const json::Json &data) { return json::readRecord(data, readListing); },
                                       FailurePolicy<Listing>::error(listingLoadFailureText())),
              Listing(), this);
      })
{
}

LoadOf<Listing> *ListingDetails::listing(const QString &slug)
{
    return m_loads.get(slug);
}

ListingSource::ListingSource(QObject *parent) : QObject(parent) {}

ListingSource::ListingSource(ListingDetails &details, QObject *parent) : QObject(parent), m_details(&details) {}

ListingSource::~ListingSource()
{
    // Balances the watch() made in follow() for the load still held.
    if (m_load)
        m_load->unwatch();
}

void ListingSource::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this)) {
        // QML may have set the slug before this point, when there were no details to ask; follow()
        // now picks it up.
        m_details = state->shared<ListingDetails>();
        follow();
    }
}

void ListingSource::setSlug(const QString &slug)
{
    if (slug == m_slug)
        return;
    m_slug = slug;
    follow();
    // follow() emits nothing when the load stays the same, as it does before the details are
    // known, so the new slug is announced here as well.
    emit slugChanged();
    emit changed();
}

void ListingSource::follow()
{
    // Without details or with an empty slug there is nothing to load, and any load held so far is
    // let go.
    LoadOf<Listing> *next = m_details && !m_slug.isEmpty() ? m_details->listing(m_slug) : nullptr;
    if (next == m_load)
        return;
    if (m_load) {
        // The old load may outlive this object's interest in it, so its signals are cut and its
        // watch is given back before the pointer moves on. Otherwise a change of the previous
        // listing would still be reported as a change of this one.
        disconnect(m_load, nullptr, this, nullptr);
        m_load->unwatch();
    }
    m_load = next;
    if (m_load) {
        // Connected before watch(), so that a state change it causes is not missed.
        connect(m_load, &Load::stateChanged, this, &ListingSource::changed);
        m_load->watch();
    }
    emit slugChanged();
    emit changed();
}

Load *ListingSource::load() const
{
    return m_load;
}

bool ListingSource::isKnown() const
{
    return m_load && (m_load->isReady() || m_load->isRefreshing());
}

Listing ListingSource::listing() const
{
    return m_load ? m_load->value() : Listing();
}

double ListingSource::unitPriceFor(double quantity) const
{
    // The cast drops the fraction, so 2.9 is priced as 2. The qualified name is needed because
    // this method hides the free function.
    return qelora::unitPriceFor(listing(), qint64(quantity));
}

namespace {
QString listingKey(const Listing &listing)
{
    return listing.id;
}
QString categoryKey(const ListingCategory &category)
{
    return category.slug;
}
} // namespace

ListingListModel::ListingListModel(QObject *parent)
    : RecordListModel(Listing::staticMetaObject, parent), m_rows(*this, listingKey)
{
    // The rows are a member and are built after the base class, so the base can receive them only
    // here.
    setRows(&m_rows);
}

ListingListModel::ListingListModel(ListingsSource &source, QObject *parent) : ListingListModel(parent)
{
    // The delegated constructor has already joined the rows to the model, so the records have a
    // place to go.
    m_rows.setSource(source.load());
}

void ListingListModel::attach(StateContainer &state)
{
    m_rows.setSource(state.shared<ListingsSource>()->load());
}

CategoryListModel::CategoryListModel(QObject *parent)
    : RecordListModel(ListingCategory::staticMetaObject, parent), m_rows(*this, categoryKey)
{
    setRows(&m_rows);
}

CategoryListModel::CategoryListModel(CategoriesSource &source, QObject *parent) : CategoryListModel(parent)
{
    m_rows.setSource(source.load());
}

void CategoryListModel::attach(StateContainer &state)
{
    m_rows.setSource(state.shared<CategoriesSource>()->load());
}

} // namespace qelora
