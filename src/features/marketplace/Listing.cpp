/*
 * Turns JSON objects of the catalogue into plain value records and works out the price and amount
 * texts shown for them. Each reader starts from a default-constructed record and fills it field by
 * field from the ObjectReader it is given; readListing calls the store, tier and gallery readers
 * for the nested parts. The readers hold no state of their own, and failures are recorded in the
 * passed reader. unitPriceFor then works on the tiers exactly as they were read, so their order
 * carries meaning.
 */
#include "features/marketplace/Listing.h"

#include "core/ui/Format.h"
#include "core/ui/VariantList.h"

namespace qelora {

// The list is built again on each read of the QML property, so a list QML already holds does not
// follow later changes to the tiers.
QVariantList Listing::priceTierList() const
{
    return toVariantList(priceTiers);
}

// parent, iconClass and image are filled here too, though the type gives QML no property for them.
ListingCategory readListingCategory(const json::ObjectReader &reader)
{
    ListingCategory category;
    category.id = reader.text("id");
    category.nameAr = reader.text("name_ar");
    category.nameEn = reader.text("name_en");
    category.slug = reader.text("slug");
    category.parent = reader.text("parent");
    category.iconClass = reader.text("icon_class");
    category.image = reader.text("image");
    category.displayOrder = reader.integer("display_order", 0);
    category.subcategoriesCount = reader.integer("subcategories_count", 0);
    return category;
}

// The fallbacks passed here match the member initialisers of ListingStore, so an empty object
// reads as a store equal to a default-constructed one. Change both places together.
ListingStore readListingStore(const json::ObjectReader &reader)
{
    ListingStore store;
    store.id = reader.text("id");
    store.storeName = reader.text("store_name", ListingStore::defaultName);
    store.slug = reader.text("slug");
    store.headline = reader.text("headline");
    store.description = reader.text("description");
    store.logoUrl = reader.text("logo_url");
    store.bannerUrl = reader.text("banner_url");
    store.badgeLevel = reader.text("badge_level");
    store.badgeLevelDisplay = reader.text("badge_level_display");
    store.governorateName = reader.text("governorate_name");
    store.contactPhone = reader.text("contact_phone");
    store.whatsappSalesPhone = reader.text("whatsapp_sales_phone");
    store.minimumOrderValue = reader.decimal("minimum_order_value", 0);
    store.offersEscrow = reader.trueUnlessFalse("offers_escrow");
    store.averageDispatchHours = reader.integer("average_dispatch_hours", 24);
    store.rating = reader.decimal("rating", 5.0);
    store.totalCompletedOrders = reader.integer("total_completed_orders", 0);
    return store;
}

PriceTier readPriceTier(const json::ObjectReader &reader)
{
    PriceTier tier;
    tier.id = reader.integer("id", 0);
    tier.minQuantity = reader.integer("min_quantity", 1);
    // Stays without a value when the server gives no usable maximum, which unitPriceFor takes as
    // unbounded and QML sees as -1.
    tier.maxQuantity = reader.optInteger("max_quantity");
    tier.unitPrice = reader.decimal("unit_price", 0);
    tier.tierLabel = reader.text("tier_label");
    tier.isActive = reader.trueUnlessFalse("is_active");
    return tier;
}

GalleryImage readGalleryImage(const json::ObjectReader &reader)
{
    GalleryImage image;
    image.id = reader.text("id");
    image.imageUrl = reader.text("image_url");
    image.altText = reader.text("alt_text");
    image.displayOrder = reader.integer("display_order", 0);
    return image;
}

Listing readListing(const json::ObjectReader &reader)
{
    Listing listing;
    listing.id = reader.text("id");
    listing.title = reader.text("title");
    listing.slug = reader.text("slug");
    // The optional texts keep "not given" apart from an empty text; hasThumbnail() has to test for
    // both.
    listing.skuCode = reader.optText("sku_code");
    listing.barcode = reader.optText("barcode");
    listing.categoryName = reader.optText("category_name");
    listing.thumbnailUrl = reader.optText("thumbnail_url");
    listing.description = reader.text("description");
    listing.originCountryName = reader.optText("origin_country_name");
    // The pointer is tested before it is used, as the key may be absent. The object is copied, so
    // the listing does not depend on the parsed reply.
    if (const json::Json *details = reader.value("specifications_json"); details && details->is_object())
        listing.productDetails = *details;
    listing.basePrice = reader.decimal("base_price", 0);
    listing.currency = reader.optText("currency");
    listing.currencyDisplay = reader.text("currency_display", Listing::defaultCurrency);
    listing.minimumOrderQty = reader.integer("minimum_order_qty", 1);
    listing.packagingDetails = reader.text("packaging_details");
    listing.leadTimeDays = reader.integer("lead_time_days", 2);
    listing.availableStock = reader.integer("available_stock", 0);
    // Without a usable value a listing counts as in stock, while the four flags below stay off, as
    // in the member initialisers.
    listing.inStock = reader.trueUnlessFalse("in_stock");
    listing.requiresPrescription = reader.trueOnlyWhenTrue("requires_prescription");
    listing.isControlledSubstance = reader.trueOnlyWhenTrue("is_controlled_substance");
    listing.isFeatured = reader.trueOnlyWhenTrue("is_featured");
    listing.volumeDiscountAvailable = reader.trueOnlyWhenTrue("volume_discount_available");
    // The store is a plain value, not an optional, so storeName() works even for a listing that
    // came without one.
    listing.store = readListingStore(reader.objectOrEmpty("store"));
    // The tiers must keep the order they arrive in: unitPriceFor returns the first that fits, so
    // sorting them could change the price.
    listing.priceTiers = reader.list("price_tiers", readPriceTier);
    listing.galleryImages = reader.list("gallery_images", readGalleryImage);
    return listing;
}

// With tiers 1 to 9 at 100 and 10 upwards at 90, a quantity of 12 passes over the first (9 is
// below 12) and gets 90. Where tiers overlap, the earlier one wins; a quantity in a gap between
// tiers gets the base price.
double unitPriceFor(const Listing &listing, qint64 quantity)
{
    for (const PriceTier &tier : listing.priceTiers) {
        if (tier.minQuantity > quantity)
            continue;
        if (!tier.maxQuantity || *tier.maxQuantity >= quantity)
            return tier.unitPrice;
    }
    return listing.basePrice;
}

QString amountText(double amount, const QString &currencyDisplay)
{
    return wholeNumberText(amount) + QLatin1Char(' ') + currencyDisplay;
}

} // namespace qelora
