#pragma once

#include "core/state/LoadFamily.h"
#include "core/state/RecordList.h"
#include "features/marketplace/Listing.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class ApiClient;
class ListingFilter;
class StateContainer;

// The listings of the current filter (state.shared<ListingsSource>()): GET
// "commerce/api/listings/" with the filter's query, read as Listings in the
// server's order. Every failure (the request, a refusal, an unreadable
// reply) gives an empty list. Every change of the filter loads again.
class ListingsSource : public QObject
{
    Q_OBJECT

public:
    explicit ListingsSource(StateContainer &state);

    ListLoad<Listing> *load() const { return m_load; }

private:
    ListLoad<Listing> *m_load;
};

// The categories of the catalogue (state.shared<CategoriesSource>()): GET
// "commerce/api/categories/", an empty list on any failure.
class CategoriesSource : public QObject
{
    Q_OBJECT

public:
    explicit CategoriesSource(StateContainer &state);

    ListLoad<ListingCategory> *load() const { return m_load; }

private:
    ListLoad<ListingCategory> *m_load;
};

// The full records of single listings, one load per slug for the run
// (state.shared<ListingDetails>()): GET "commerce/api/listings/{slug}/". A
// refusal is the load's error, with the server's message or "تعذر تحميل
// تفاصيل الصنف"; a transport failure passes through.
class ListingDetails : public QObject
{
    Q_OBJECT

public:
    explicit ListingDetails(StateContainer &state);

    LoadOf<Listing> *listing(const QString &slug);

private:
    ApiClient *m_api;
    LoadFamily<QString, LoadOf<Listing>> m_loads;
};

// A value as one segment of a request path: percent-encoded, so that a
// slug or an id holding "/", "?" or "#" stays inside its segment.
QString pathSegment(const QString &value);

// The text of a refused listing request without message.
QString listingLoadFailureText();

// One listing by slug, for its page: `ListingSource { slug: root.slug }`.
// The listing is fetched while this object exists.
class ListingSource : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY slugChanged)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY slugChanged)
    // The listing has been read at least once.
    Q_PROPERTY(bool known READ isKnown NOTIFY changed)
    Q_PROPERTY(qelora::Listing listing READ listing NOTIFY changed)

public:
    explicit ListingSource(QObject *parent = nullptr);
    // A source over the run's listings, for C++.
    explicit ListingSource(ListingDetails &details, QObject *parent = nullptr);
    ~ListingSource() override;

    QString slug() const { return m_slug; }
    void setSlug(const QString &slug);
    Load *load() const;
    bool isKnown() const;
    Listing listing() const;

    // unitPriceFor(listing, quantity) of the loaded listing.
    Q_INVOKABLE double unitPriceFor(double quantity) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void slugChanged();
    void changed();

private:
    void follow();

    QPointer<ListingDetails> m_details;
    QString m_slug;
    QPointer<LoadOf<Listing>> m_load;
};

// The listings of the current filter, for the catalogue's grid. Roles: the
// properties of Listing (id, title, slug, thumbnailUrl, hasThumbnail,
// description, basePrice, currencyDisplay, minimumOrderQty,
// packagingDetails, leadTimeDays, availableStock, inStock,
// requiresPrescription, volumeDiscountAvailable, store, storeName,
// priceTiers, hasPriceTiers) and "record", the whole Listing.
class ListingListModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ListingListModel(QObject *parent = nullptr);
    explicit ListingListModel(ListingsSource &source, QObject *parent = nullptr);

    const QList<Listing> &records() const { return m_rows.records(); }

protected:
    void attach(StateContainer &state) override;

private:
    RecordRows<Listing, QString> m_rows;
};

// The categories for the category strip. Roles: the properties of
// ListingCategory (id, nameAr, nameEn, slug, displayOrder,
// subcategoriesCount) and "record".
class CategoryListModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CategoryListModel(QObject *parent = nullptr);
    explicit CategoryListModel(CategoriesSource &source, QObject *parent = nullptr);

    const QList<ListingCategory> &records() const { return m_rows.records(); }

protected:
    void attach(StateContainer &state) override;

private:
    RecordRows<ListingCategory, QString> m_rows;
};

} // namespace qelora
