#pragma once

#include "core/api/JsonRead.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// Records of the marketplace's catalogue. Every field is read through the
// shared lenient rules (json::ObjectReader): a value's text form parsed into
// the field's type, the field's default when it is missing, null or does not
// parse. Whole numbers reach QML as double.

// A category of the catalogue (a chip of the category strip).
struct ListingCategory
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString nameAr MEMBER nameAr)
    Q_PROPERTY(QString nameEn MEMBER nameEn)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(double displayOrder READ displayOrderValue)
    Q_PROPERTY(double subcategoriesCount READ subcategoriesCountValue)
    QML_VALUE_TYPE(listingCategory)

public:
    QString id;
    QString nameAr;
    QString nameEn;
    QString slug;
    QString parent;
    QString iconClass;
    QString image;
    qint64 displayOrder = 0;
    qint64 subcategoriesCount = 0;

    double displayOrderValue() const { return double(displayOrder); }
    double subcategoriesCountValue() const { return double(subcategoriesCount); }

    bool operator==(const ListingCategory &) const = default;
};

// The store that offers a listing. Only the name is shown.
struct ListingStore
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(QString slug MEMBER slug)
    QML_VALUE_TYPE(listingStore)

public:
    static inline const QString defaultName = QStringLiteral("متجر معتمد");

    QString id;
    QString storeName = defaultName;
    QString slug;
    QString headline;
    QString description;
    QString logoUrl;
    QString bannerUrl;
    QString badgeLevel;
    QString badgeLevelDisplay;
    QString governorateName;
    QString contactPhone;
    QString whatsappSalesPhone;
    double minimumOrderValue = 0;
    bool offersEscrow = true;
    qint64 averageDispatchHours = 24;
    double rating = 5.0;
    qint64 totalCompletedOrders = 0;

    bool operator==(const ListingStore &) const = default;
};

// A quantity price of a listing: from minQuantity up to maxQuantity (no upper
// bound when absent), each unit at unitPrice.
struct PriceTier
{
    Q_GADGET
    Q_PROPERTY(double minQuantity READ minQuantityValue)
    // -1 when the tier has no upper bound.
    Q_PROPERTY(double maxQuantity READ maxQuantityValue)
    Q_PROPERTY(bool hasUpperBound READ hasUpperBound)
    Q_PROPERTY(double unitPrice MEMBER unitPrice)
    Q_PROPERTY(QString tierLabel MEMBER tierLabel)
    Q_PROPERTY(bool isActive MEMBER isActive)
    QML_VALUE_TYPE(priceTier)

public:
    qint64 id = 0;
    qint64 minQuantity = 1;
    std::optional<qint64> maxQuantity;
    double unitPrice = 0;
    QString tierLabel;
    bool isActive = true;

    double minQuantityValue() const { return double(minQuantity); }
    double maxQuantityValue() const { return maxQuantity ? double(*maxQuantity) : -1.0; }
    bool hasUpperBound() const { return maxQuantity.has_value(); }

    bool operator==(const PriceTier &) const = default;
};

// A picture of a listing's gallery (read, not shown).
struct GalleryImage
{
    Q_GADGET
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString altText MEMBER altText)
    QML_VALUE_TYPE(galleryImage)

public:
    QString id;
    QString imageUrl;
    QString altText;
    qint64 displayOrder = 0;

    bool operator==(const GalleryImage &) const = default;
};

// A listing of the catalogue, or the full record of a listing's page.
struct Listing
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrlText)
    Q_PROPERTY(bool hasThumbnail READ hasThumbnail)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(double basePrice MEMBER basePrice)
    Q_PROPERTY(QString currencyDisplay MEMBER currencyDisplay)
    Q_PROPERTY(double minimumOrderQty READ minimumOrderQtyValue)
    Q_PROPERTY(QString packagingDetails MEMBER packagingDetails)
    Q_PROPERTY(double leadTimeDays READ leadTimeDaysValue)
    Q_PROPERTY(double availableStock READ availableStockValue)
    Q_PROPERTY(bool inStock MEMBER inStock)
    Q_PROPERTY(bool requiresPrescription MEMBER requiresPrescription)
    Q_PROPERTY(bool volumeDiscountAvailable MEMBER volumeDiscountAvailable)
    Q_PROPERTY(qelora::ListingStore store MEMBER store)
    Q_PROPERTY(QString storeName READ storeName)
    // The tiers in the server's order, as PriceTier values.
    Q_PROPERTY(QVariantList priceTiers READ priceTierList)
    Q_PROPERTY(bool hasPriceTiers READ hasPriceTiers)
    QML_VALUE_TYPE(listing)

public:
    static inline const QString defaultCurrency = QStringLiteral("ريال يمني");

    QString id;
    QString title;
    QString slug;
    std::optional<QString> skuCode;
    std::optional<QString> barcode;
    std::optional<QString> categoryName;
    std::optional<QString> thumbnailUrl;
    QString description;
    std::optional<QString> originCountryName;
    json::Json productDetails = json::Json::object();
    double basePrice = 0;
    std::optional<QString> currency;
    QString currencyDisplay = defaultCurrency;
    qint64 minimumOrderQty = 1;
    QString packagingDetails;
    qint64 leadTimeDays = 2;
    qint64 availableStock = 0;
    bool inStock = true;
    bool requiresPrescription = false;
    bool isControlledSubstance = false;
    bool isFeatured = false;
    bool volumeDiscountAvailable = false;
    ListingStore store;
    QList<PriceTier> priceTiers;
    QList<GalleryImage> galleryImages;

    QString thumbnailUrlText() const { return thumbnailUrl.value_or(QString()); }
    bool hasThumbnail() const { return thumbnailUrl.has_value() && !thumbnailUrl->isEmpty(); }
    double minimumOrderQtyValue() const { return double(minimumOrderQty); }
    double leadTimeDaysValue() const { return double(leadTimeDays); }
    double availableStockValue() const { return double(availableStock); }
    QString storeName() const { return store.storeName; }
    QVariantList priceTierList() const;
    bool hasPriceTiers() const { return !priceTiers.isEmpty(); }

    bool operator==(const Listing &) const = default;
};

ListingCategory readListingCategory(const json::ObjectReader &reader);
ListingStore readListingStore(const json::ObjectReader &reader);
PriceTier readPriceTier(const json::ObjectReader &reader);
GalleryImage readGalleryImage(const json::ObjectReader &reader);
// A "store" that is not an object reads as a store with every default, and a
// "specifications_json" that is not an object as an empty one; a
// "price_tiers" or "gallery_images" that is not a list of objects makes the
// listing unreadable (reader.ok() turns false).
Listing readListing(const json::ObjectReader &reader);

// The unit price of a quantity: the first tier, in the server's order, whose
// minimum is at most the quantity and whose maximum (when it has one) is at
// least the quantity; the listing's base price when no tier fits. Inactive
// tiers count like the others.
double unitPriceFor(const Listing &listing, qint64 quantity);

// An amount as shown after rounding: the whole number, a blank and the
// currency label ("1251 ريال يمني").
QString amountText(double amount, const QString &currencyDisplay);

} // namespace qelora
