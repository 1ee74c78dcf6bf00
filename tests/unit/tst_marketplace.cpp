// The marketplace's records and rules: reading listings, categories and their
// parts, the quantity price, and the catalogue's query.

#include "features/marketplace/Listing.h"
#include "features/marketplace/ListingFilter.h"

#include <QTest>

using namespace qelora;

namespace {

// QByteArray::toStdString copies the bytes unchanged, so the Arabic text in the rows reaches the
// parser in the encoding this source is compiled with.
json::Json parse(const QByteArray &text)
{
    return json::Json::parse(text.toStdString());
}

// Parses the text, then lets json::readRecord apply readListing to it. An empty result means the
// listing as a whole was refused, which is different from a listing filled with defaults, so a
// caller has to test the optional before reading through it.
std::optional<Listing> listingFrom(const QByteArray &text)
{
    return json::readRecord(parse(text), readListing);
}

// One field of a listing as text, so that one table covers fields of every type.
QString fieldOf(const Listing &listing, const QString &field)
{
    // Gives a missing optional its own marker, so that a row can tell an absent field from one
    // that is present but empty.
    const auto shown = [](const std::optional<QString> &text) { return text.value_or(QStringLiteral("<absent>")); };
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    if (field == u"id")
        return listing.id;
    if (field == u"title")
        return listing.title;
    if (field == u"slug")
        return listing.slug;
    if (field == u"thumbnailUrl")
        return shown(listing.thumbnailUrl);
    if (field == u"skuCode")
        return shown(listing.skuCode);
    // QString::number writes a double with at most six significant digits. 1250.75 just fits,
    // while 1234567 would come out as 1.23457e+06, so prices in the table need to stay within six
    // digits to be compared exactly.
    if (field == u"basePrice")
        return QString::number(listing.basePrice);
    if (field == u"currencyDisplay")
        return listing.currencyDisplay;
    if (field == u"minimumOrderQty")
        return QString::number(listing.minimumOrderQty);
    if (field == u"leadTimeDays")
        return QString::number(listing.leadTimeDays);
    if (field == u"availableStock")
        return QString::number(listing.availableStock);
    if (field == u"inStock")
        return flag(listing.inStock);
    if (field == u"requiresPrescription")
        return flag(listing.requiresPrescription);
    if (field == u"volumeDiscountAvailable")
        return flag(listing.volumeDiscountAvailable);
    if (field == u"storeName")
        return listing.store.storeName;
    if (field == u"storeRating")
        return QString::number(listing.store.rating);
    if (field == u"storeOffersEscrow")
        return flag(listing.store.offersEscrow);
    if (field == u"storeDispatchHours")
        return QString::number(listing.store.averageDispatchHours);
    // dump() without arguments writes compact JSON with no blanks, which is the form the expected
    // column has to use.
    if (field == u"productDetails")
        return QString::fromStdString(listing.productDetails.dump());
    if (field == u"tierCount")
        return QString::number(listing.priceTiers.size());
    // Each tier becomes minimum-maximum@price, with * for a missing maximum and a suffix when it
    // is inactive. A tier from 50 with no maximum at 80 that is switched off gives
    // 50-*@80(inactive). The list is not sorted here, so the joined text also checks the order of
    // the tiers.
    if (field == u"tiers") {
        QStringList tiers;
        for (const PriceTier &tier : listing.priceTiers)
            tiers.append(QStringLiteral("%1-%2@%3%4")
                             .arg(tier.minQuantity)
                             .arg(tier.maxQuantity ? QString::number(*tier.maxQuantity) : QStringLiteral("*"))
                             .arg(tier.unitPrice)
                             .arg(tier.isActive ? QString() : QStringLiteral("(inactive)")));
        return tiers.join(u' ');
    }
    if (field == u"galleryCount")
        return QString::number(listing.galleryImages.size());
    // Aborts the run on a field name this function does not know. A misspelt name in a row
    // therefore can't pass by being compared with an empty string. A new field needs a branch
    // above before a row can use it.
    qFatal("unknown field %s", qPrintable(field));
}

// Joins each pair as key=value without any escaping and keeps the order of the pairs, so a
// comparison with the result checks the order of the parameters as well as their values.
QStringList flatten(const QueryItems &items)
{
    QStringList flat;
    for (const auto &[key, value] : items)
        flat.append(key + u'=' + value);
    return flat;
}

// Builds a tier for the price tables. An empty max means the tier has no upper end, and isActive
// keeps the default of PriceTier, so a row that needs another value sets it afterwards.
PriceTier tier(qint64 min, std::optional<qint64> max, double price)
{
    PriceTier made;
    made.minQuantity = min;
    made.maxQuantity = max;
    made.unitPrice = price;
    return made;
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data fills the table, and the slot of
// the same name without the suffix then runs once for each row. Renaming one of the pair without
// the other separates the test from its rows.
class TestMarketplace : public QObject
{
    Q_OBJECT

private slots:
    void listingFields_data()
    {
        // The column types must match the types given to QFETCH in listingFields exactly. The
        // expected value is text whatever the field's own type is, because fieldOf turns the field
        // into text before the comparison.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        // Numbers are read through their text form.
        QTest::newRow("price as text") << QByteArray(R"({"base_price": "1250.75"})") << "basePrice" << "1250.75";
        QTest::newRow("price as number") << QByteArray(R"({"base_price": 1250.75})") << "basePrice" << "1250.75";
        QTest::newRow("price missing") << QByteArray(R"({})") << "basePrice" << "0";
        // Text that is not a number costs the listing only its price, which falls back to 0; the
        // listing itself is still read.
        QTest::newRow("price unreadable") << QByteArray(R"({"base_price": "غالي"})") << "basePrice" << "0";
        QTest::newRow("moq as text") << QByteArray(R"({"minimum_order_qty": "12"})") << "minimumOrderQty" << "12";
        QTest::newRow("moq as number") << QByteArray(R"({"minimum_order_qty": 12})") << "minimumOrderQty" << "12";
        // The text form of 2.0 is not that of a whole number, so the quantity takes its default of
        // 1 and is not cut down to 2. The next row expects the same when the value arrives as
        // text.
        QTest::newRow("moq with a fraction") << QByteArray(R"({"minimum_order_qty": 2.0})") << "minimumOrderQty" << "1";
        QTest::newRow("moq text with a fraction") << QByteArray(R"({"minimum_order_qty": "2.0"})") << "minimumOrderQty"
                                                  << "1";
        QTest::newRow("moq null") << QByteArray(R"({"minimum_order_qty": null})") << "minimumOrderQty" << "1";
        QTest::newRow("lead time default") << QByteArray(R"({})") << "leadTimeDays" << "2";
        QTest::newRow("stock as text") << QByteArray(R"({"available_stock": "40"})") << "availableStock" << "40";
        // Ids are kept as text, so a server may send 17 or "a1-b2" and both can be held by the
        // same field.
        QTest::newRow("id as number") << QByteArray(R"({"id": 17})") << "id" << "17";
        QTest::newRow("id as text") << QByteArray(R"({"id": "a1-b2"})") << "id" << "a1-b2";
        QTest::newRow("currency default") << QByteArray(R"({})") << "currencyDisplay" << "ريال يمني";
        QTest::newRow("currency given") << QByteArray(R"({"currency_display": "دولار"})") << "currencyDisplay"
                                        << "دولار";
        QTest::newRow("thumbnail absent") << QByteArray(R"({"thumbnail_url": null})") << "thumbnailUrl" << "<absent>";
        QTest::newRow("sku absent") << QByteArray(R"({})") << "skuCode" << "<absent>";
        QTest::newRow("sku as number") << QByteArray(R"({"sku_code": 998})") << "skuCode" << "998";

        // "true unless false" against "true only when true".
        QTest::newRow("in stock missing") << QByteArray(R"({})") << "inStock" << "true";
        // Only the JSON value false takes a listing out of stock. Null, the text "false" and the
        // number 0 leave it in stock, as the rows below show one by one.
        QTest::newRow("in stock null") << QByteArray(R"({"in_stock": null})") << "inStock" << "true";
        QTest::newRow("in stock text false") << QByteArray(R"({"in_stock": "false"})") << "inStock" << "true";
        QTest::newRow("in stock false") << QByteArray(R"({"in_stock": false})") << "inStock" << "false";
        QTest::newRow("in stock zero") << QByteArray(R"({"in_stock": 0})") << "inStock" << "true";
        QTest::newRow("discount missing") << QByteArray(R"({})") << "volumeDiscountAvailable" << "false";
        // Here the default is false and only the JSON value true changes it, so neither the text
        // "true" nor the number 1 announces a discount.
        QTest::newRow("discount text true") << QByteArray(R"({"volume_discount_available": "true"})")
                                            << "volumeDiscountAvailable" << "false";
        QTest::newRow("discount one") << QByteArray(R"({"volume_discount_available": 1})")
                                      << "volumeDiscountAvailable" << "false";
        QTest::newRow("discount true") << QByteArray(R"({"volume_discount_available": true})")
                                       << "volumeDiscountAvailable" << "true";
        QTest::newRow("prescription text true") << QByteArray(R"({"requires_prescription": "true"})")
                                                << "requiresPrescription" << "false";

        // The store: all defaults when it is not an object.
        QTest::newRow("store missing") << QByteArray(R"({})") << "storeName" << "متجر معتمد";
        QTest::newRow("store null") << QByteArray(R"({"store": null})") << "storeName" << "متجر معتمد";
        QTest::newRow("store text") << QByteArray(R"({"store": "صيدلية"})") << "storeName" << "متجر معتمد";
        // A store wrapped in a list is not unwrapped: the name "x" inside it is ignored and the
        // default name is used.
        QTest::newRow("store list") << QByteArray(R"({"store": [{"store_name": "x"}]})") << "storeName"
                                    << "متجر معتمد";
        QTest::newRow("store text rating default") << QByteArray(R"({"store": 5})") << "storeRating" << "5";
        QTest::newRow("store name") << QByteArray(R"({"store": {"store_name": "صيدلية الشفاء"}})") << "storeName"
                                    << "صيدلية الشفاء";
        QTest::newRow("store name number") << QByteArray(R"({"store": {"store_name": 12}})") << "storeName" << "12";
        // The escrow flag follows the same rule as the stock flag. It is on when missing and when
        // it holds the text "false", and only a JSON false turns it off.
        QTest::newRow("store escrow missing") << QByteArray(R"({"store": {}})") << "storeOffersEscrow" << "true";
        QTest::newRow("store escrow false") << QByteArray(R"({"store": {"offers_escrow": false}})")
                                            << "storeOffersEscrow" << "false";
        QTest::newRow("store escrow text") << QByteArray(R"({"store": {"offers_escrow": "false"}})")
                                           << "storeOffersEscrow" << "true";
        QTest::newRow("store dispatch default") << QByteArray(R"({"store": {}})") << "storeDispatchHours" << "24";
        QTest::newRow("store rating text") << QByteArray(R"({"store": {"rating": "4.5"}})") << "storeRating"
                                           << "4.5";

        // Product details: an empty object unless the server sends one.
        QTest::newRow("product details list") << QByteArray(R"({"specifications_json": [1]})") << "productDetails"
                                             << "{}";
        // The expected text has "b" before "a", as in the input, so the details must be held in a
        // JSON type that keeps the order of its keys. One that sorts them would fail this row.
        QTest::newRow("product details object")
            << QByteArray(R"({"specifications_json": {"b": 1, "a": "x"}})") << "productDetails" << R"({"b":1,"a":"x"})";

        // Tiers in the server's order; a missing or unreadable maximum is no bound.
        QTest::newRow("tiers")
            << QByteArray(R"({"price_tiers": [
                   {"min_quantity": "10", "max_quantity": 49, "unit_price": "90"},
                   {"min_quantity": 1, "max_quantity": "9", "unit_price": 100.5},
                   {"min_quantity": 50, "max_quantity": null, "unit_price": 80, "is_active": false},
                   {"max_quantity": "كثير"}]})")
            << "tiers" << "10-49@90 1-9@100.5 50-*@80(inactive) 1-*@0";
        // Null counts as an empty list of tiers. Other values that are not lists make the listing
        // unreadable, as unreadableListings checks.
        QTest::newRow("tiers null") << QByteArray(R"({"price_tiers": null})") << "tierCount" << "0";
        // An image entry without an address is still kept, so the empty object counts and the size
        // is 2.
        QTest::newRow("gallery") << QByteArray(R"({"gallery_images": [{"image_url": "a.png"}, {}]})")
                                 << "galleryCount" << "2";
    }

    void listingFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const std::optional<Listing> listing = listingFrom(json);
        // QVERIFY leaves the slot when it fails, so the next line dereferences the optional only
        // when it holds a listing.
        QVERIFY(listing);
        QCOMPARE(fieldOf(*listing, field), expected);
    }

    // A key that must hold a list of objects and holds anything else makes
    // the whole listing unreadable.
    void unreadableListings_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The title is readable here, yet the listing is refused: a valid field elsewhere does not
        // make up for tiers of the wrong shape.
        QTest::newRow("tiers object") << QByteArray(R"({"title": "x", "price_tiers": {"min_quantity": 1}})");
        QTest::newRow("tiers text") << QByteArray(R"({"price_tiers": "1-9"})");
        // One element that is not an object is enough to refuse the list it stands in, and with it
        // the listing. The good tier before it is not kept.
        QTest::newRow("tier not an object") << QByteArray(R"({"price_tiers": [{"min_quantity": 1}, 5]})");
        QTest::newRow("gallery object") << QByteArray(R"({"gallery_images": {"image_url": "a.png"}})");
        QTest::newRow("not an object") << QByteArray(R"(["title"])");
    }

    void unreadableListings()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!listingFrom(json));
    }

    void listingListIsWholeOrNothing()
    {
        // Uses the same reader as the single listing, applied to each element of a list.
        const auto read = [](const QByteArray &text) { return json::readRecordList(parse(text), readListing); };
        const auto two = read(R"([{"id": 1, "title": "أ"}, {"id": "2", "title": "ب"}])");
        QVERIFY(two);
        QCOMPARE(two->size(), qsizetype(2));
        QCOMPARE(two->at(1).title, QStringLiteral("ب"));
        // The first listing is fine, but the second has an object where its tiers should be a
        // list. The failure passes from the tiers to the listing and on to the whole list, so no
        // shortened list is returned.
        QVERIFY(!read(R"([{"id": 1}, {"id": 2, "price_tiers": {"a": 1}}])"));
        QVERIFY(!read(R"([{"id": 1}, "x"])"));
        // A JSON null gives a list that is present and empty, not a failed read.
        QVERIFY(read("null")->isEmpty());
    }

    void categoryFields()
    {
        const auto category = json::readRecord(
            parse(R"({"id": 3, "name_ar": "أجهزة", "slug": "devices", "display_order": "4",
                      "subcategories_count": 2.5, "parent": null})"),
            readListingCategory);
        QVERIFY(category);
        QCOMPARE(category->id, QStringLiteral("3"));
        QCOMPARE(category->nameAr, QStringLiteral("أجهزة"));
        QCOMPARE(category->slug, QStringLiteral("devices"));
        QCOMPARE(category->displayOrder, qint64(4));
        // The count 2.5 is not a whole number and falls back to 0, while the display order "4",
        // sent as text, is read as 4.
        QCOMPARE(category->subcategoriesCount, qint64(0));
        // Two QStrings compare equal when one is null and the other empty, so this accepts either
        // for a null parent.
        QCOMPARE(category->parent, QString());

        const auto bare = json::readRecord(parse("{}"), readListingCategory);
        QVERIFY(bare);
        QCOMPARE(bare->nameAr, QString());
        QCOMPARE(bare->slug, QString());
    }

    void amountsAreRoundedWithTheirCurrency_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("shown");
        // The price is rounded only for display: the listing keeps 1250.75 and the text shows
        // 1251.
        QTest::newRow("text") << QByteArray(R"({"base_price": "1250.75"})") << "1251 ريال يمني";
        QTest::newRow("number") << QByteArray(R"({"base_price": 1250.75})") << "1251 ريال يمني";
        QTest::newRow("missing") << QByteArray(R"({})") << "0 ريال يمني";
        // A half is rounded up, 2.5 to 3. Rounding halves to the even neighbour would give 2 and
        // fail here.
        QTest::newRow("half") << QByteArray(R"({"base_price": "2.5", "currency_display": "دولار"})") << "3 دولار";
    }

    void amountsAreRoundedWithTheirCurrency()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, shown);
        const std::optional<Listing> listing = listingFrom(json);
        QVERIFY(listing);
        QCOMPARE(amountText(listing->basePrice, listing->currencyDisplay), shown);
    }

    void unitPrice_data()
    {
        QTest::addColumn<QList<PriceTier>>("tiers");
        QTest::addColumn<double>("basePrice");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<double>("expected");

        // Three steps without gaps, 1 to 9, 10 to 49 and 50 upwards. Both ends belong to a tier,
        // so 9 still costs 100, 10 already costs 90 and 49 still does. The base price of 150
        // differs from the tier prices, which makes a fallback to it visible.
        const QList<PriceTier> steps = {tier(1, 9, 100), tier(10, 49, 90), tier(50, std::nullopt, 80)};
        QTest::newRow("steps 1") << steps << 150.0 << qint64(1) << 100.0;
        QTest::newRow("steps 9") << steps << 150.0 << qint64(9) << 100.0;
        QTest::newRow("steps 10") << steps << 150.0 << qint64(10) << 90.0;
        QTest::newRow("steps 49") << steps << 150.0 << qint64(49) << 90.0;
        QTest::newRow("steps 50") << steps << 150.0 << qint64(50) << 80.0;
        QTest::newRow("steps 500") << steps << 150.0 << qint64(500) << 80.0;

        // Quantities on either side of the only tier, 5 and 60, fall back to the base price of
        // 120. Leaving a tier at its upper end does not keep its price.
        const QList<PriceTier> single = {tier(10, 49, 90)};
        QTest::newRow("single 5") << single << 120.0 << qint64(5) << 120.0;
        QTest::newRow("single 10") << single << 120.0 << qint64(10) << 90.0;
        QTest::newRow("single 60") << single << 120.0 << qint64(60) << 120.0;

        // The first tier in list order that holds the quantity wins, not the cheapest or the
        // narrowest. 12 fits all three and costs 70 although 60 is on offer, 50 misses the first
        // and costs 95, and 200 fits only the last and costs 60.
        const QList<PriceTier> overlapping = {tier(5, 20, 70), tier(1, 100, 95), tier(10, std::nullopt, 60)};
        QTest::newRow("overlap 3") << overlapping << 99.0 << qint64(3) << 95.0;
        QTest::newRow("overlap 12") << overlapping << 99.0 << qint64(12) << 70.0;
        QTest::newRow("overlap 50") << overlapping << 99.0 << qint64(50) << 95.0;
        QTest::newRow("overlap 200") << overlapping << 99.0 << qint64(200) << 60.0;

        QTest::newRow("no tiers") << QList<PriceTier>() << 33.4 << qint64(3) << 33.4;
        PriceTier inactive = tier(1, std::nullopt, 10);
        inactive.isActive = false;
        // The price lookup does not look at isActive: a quantity of 2 gets the tier's 10, not the
        // base price of 50.
        QTest::newRow("inactive tier still applies") << QList<PriceTier>{inactive} << 50.0 << qint64(2) << 10.0;
        // Zero lies below the first minimum of 1, so no tier holds it and the base price of 150 is
        // returned.
        QTest::newRow("zero quantity") << steps << 150.0 << qint64(0) << 150.0;
    }

    void unitPrice()
    {
        QFETCH(QList<PriceTier>, tiers);
        QFETCH(double, basePrice);
        QFETCH(qint64, quantity);
        QFETCH(double, expected);
        Listing listing;
        listing.basePrice = basePrice;
        listing.priceTiers = tiers;
        // For doubles QCOMPARE allows a tiny relative difference, so a price such as 33.4 need not
        // match to the last bit.
        QCOMPARE(unitPriceFor(listing, quantity), expected);
    }

    void catalogueQuery_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("inStockOnly");
        QTest::addColumn<QStringList>("expected");

        // The untouched filter still sends the sort order; a search or category that is empty
        // sends no parameter.
        QTest::newRow("initial") << "" << "" << false << QStringList{"sort=-created_at"};
        QTest::newRow("blank search") << "   " << "" << false << QStringList{"sort=-created_at"};
        QTest::newRow("search") << "باراسيتامول" << "" << false
                                << QStringList{"q=باراسيتامول", "sort=-created_at"};
        // The flag is sent as in_stock=1 when set and left out when not, so there is no
        // in_stock=0. The parameters come in the fixed order q, category, in_stock, sort.
        QTest::newRow("in stock") << "" << "" << true << QStringList{"in_stock=1", "sort=-created_at"};
        QTest::newRow("everything") << "جهاز" << "devices" << true
                                    << QStringList{"q=جهاز", "category=devices", "in_stock=1", "sort=-created_at"};
        QTest::newRow("category and search") << "ضغط" << "devices" << false
                                             << QStringList{"q=ضغط", "category=devices", "sort=-created_at"};
    }

    void catalogueQuery()
    {
        QFETCH(QString, search);
        QFETCH(QString, category);
        QFETCH(bool, inStockOnly);
        QFETCH(QStringList, expected);
        // Each with... call returns a filter value that the next call builds on, so the three
        // settings add up in one expression.
        const ListingFilterValue filter =
            ListingFilterValue().withSearch(search).withCategory(category).withInStockOnly(inStockOnly);
        QCOMPARE(flatten(listingsQuery(filter)), expected);
    }

    void filterChangesReplaceOneField()
    {
        const ListingFilterValue start = ListingFilterValue().withSearch(QStringLiteral("a")).withCategory(
            QStringLiteral("c")).withInStockOnly(true);
        const ListingFilterValue searched = start.withSearch(QStringLiteral("b"));
        QCOMPARE(searched.search, QStringLiteral("b"));
        QCOMPARE(searched.category, QStringLiteral("c"));
        QVERIFY(searched.inStockOnly);
        // An empty category removes the category choice while the search and the stock flag stay
        // as they were.
        const ListingFilterValue all = searched.withCategory({});
        QCOMPARE(all.search, QStringLiteral("b"));
        QCOMPARE(all.category, QString());
        QVERIFY(all.inStockOnly);
        const ListingFilterValue any = all.withInStockOnly(false);
        QCOMPARE(any.search, QStringLiteral("b"));
        QVERIFY(!any.inStockOnly);
        // None of the changes above touches the sort order, so it still holds its initial value at
        // the end of the chain.
        QCOMPARE(any.sort, QStringLiteral("-created_at"));
    }
};

// Supplies main() with a QCoreApplication and no GUI, so the tests run without a display. The moc
// include after it is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestMarketplace)
#include "tst_marketplace.moc"
