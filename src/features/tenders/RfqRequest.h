#pragma once

#include "core/api/JsonRead.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// Records of the drug tenders (requests for quotation). Every field is read
// through the shared lenient rules (json::ObjectReader): a value's text form
// parsed into the field's type, the field's default when it is missing, null
// or does not parse. Whole numbers reach QML as double.

// A supplier's answer to a request: its unit price, how soon it can deliver
// and until when the offer holds.
struct RfqQuote
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(double offeredUnitPrice MEMBER offeredUnitPrice)
    Q_PROPERTY(QString currencyDisplay MEMBER currencyDisplay)
    Q_PROPERTY(double leadTimeDays READ leadTimeDaysValue)
    Q_PROPERTY(QString validUntil MEMBER quoteValidUntil)
    Q_PROPERTY(QString notes MEMBER proposalNotes)
    Q_PROPERTY(bool isAccepted MEMBER isAccepted)
    Q_PROPERTY(QString storeName READ storeName)
    // "{price} {currency}" (the whole number; "ريال يمني" without a label).
    Q_PROPERTY(QString priceText READ priceText)
    // "التوريد خلال {days} أيام".
    Q_PROPERTY(QString leadTimeText READ leadTimeText)
    // "العرض ساري حتى {date}"; "" without a date.
    Q_PROPERTY(QString validUntilText READ validUntilText)
    QML_VALUE_TYPE(rfqQuote)

public:
    QString id;
    double offeredUnitPrice = 0;
    QString currency;
    QString currencyDisplay;
    qint64 availableLeadTimeDays = 3;
    QString quoteValidUntil;
    QString proposalNotes;
    QString catalogSheetUrl;
    bool isAccepted = false;
    QString sellerStoreName;
    QString sellerBadgeLevel;
    QString createdAt;

    double leadTimeDaysValue() const { return double(availableLeadTimeDays); }
    // The seller's name; "متجر معتمد" when the server sent none.
    QString storeName() const;
    QString priceText() const;
    QString leadTimeText() const;
    QString validUntilText() const;

    bool operator==(const RfqQuote &) const = default;
};

// A request for quotation: what is wanted, how much, where to, and the
// quotes that suppliers sent for it.
struct RfqRequest
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString rfqNumber READ rfqNumberText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double requiredQuantity READ requiredQuantityValue)
    Q_PROPERTY(QString destinationCity MEMBER destinationCity)
    Q_PROPERTY(QString specifications READ specificationsText)
    Q_PROPERTY(bool hasSpecifications READ hasSpecifications)
    Q_PROPERTY(QString statusDisplay READ statusText)
    Q_PROPERTY(QString expiryDate READ expiryDateText)
    Q_PROPERTY(QString buyerDisplayName READ buyerText)
    Q_PROPERTY(bool hasTargetPrice READ hasTargetPrice)
    Q_PROPERTY(double quotesCount READ quotesCountValue)
    // cardLine(): "المطلوب: {required_quantity} وحدة • إلى: {destination_city}".
    Q_PROPERTY(QString cardLine READ cardLine)
    // badgeText(): "{quotes_count} عروض".
    Q_PROPERTY(QString badgeText READ badgeText)
    // "{quantity} وحدة".
    Q_PROPERTY(QString quantityText READ quantityText)
    // "{price} {currency}" of the target unit price; "" without one.
    Q_PROPERTY(QString targetPriceText READ targetPriceText)
    // The quotes in the server's order, as rfqQuote values.
    Q_PROPERTY(QVariantList quoteList READ quoteList)
    Q_PROPERTY(bool hasQuotes READ hasQuotes)
    QML_VALUE_TYPE(rfqRequest)

public:
    QList<RfqQuote> quotes;
    QString id;
    std::optional<QString> rfqNumber;
    QString title;
    std::optional<QString> categoryName;
    qint64 requiredQuantity = 100;
    std::optional<double> targetUnitPrice;
    std::optional<QString> preferredCurrency;
    std::optional<QString> currencyDisplay;
    QString destinationCity;
    std::optional<QString> specificationsDescription;
    std::optional<QString> status;
    std::optional<QString> statusDisplay;
    std::optional<QString> expiryDate;
    std::optional<QString> buyerDisplayName;
    qint64 quotesCount = 0;
    std::optional<QString> createdAt;

    QString rfqNumberText() const { return rfqNumber.value_or(QString()); }
    double requiredQuantityValue() const { return double(requiredQuantity); }
    QString specificationsText() const { return specificationsDescription.value_or(QString()); }
    bool hasSpecifications() const { return !specificationsText().trimmed().isEmpty(); }
    // The status as the server words it, else its code.
    QString statusText() const { return statusDisplay.value_or(status.value_or(QString())); }
    QString expiryDateText() const { return expiryDate.value_or(QString()); }
    QString buyerText() const { return buyerDisplayName.value_or(QString()); }
    bool hasTargetPrice() const { return targetUnitPrice.has_value(); }
    double quotesCountValue() const { return double(quotesCount); }
    QString cardLine() const;
    QString badgeText() const;
    QString quantityText() const;
    QString targetPriceText() const;
    QVariantList quoteList() const;
    bool hasQuotes() const { return !quotes.isEmpty(); }

    bool operator==(const RfqRequest &) const = default;
};

// is_accepted is true only for the JSON literal true.
RfqQuote readRfqQuote(const json::ObjectReader &reader);
// A "quotes" that is not a list of objects makes the request unreadable
// (reader.ok() turns false).
RfqRequest readRfqRequest(const json::ObjectReader &reader);
// The requests of a reply's "data", in the server's order (null: none).
// Nothing when the data is not a list of readable requests.
std::optional<QList<RfqRequest>> readRfqRequests(const json::Json &data);

// What the patient typed into the new-request form, as text.
struct RfqEntry
{
    QString title;
    QString quantity;
    QString destination;
    QString specifications;
};

// The body that publishes a request, keys in this order: "title",
// "required_quantity", "destination_city", "specifications_description".
// The texts are trimmed; the quantity is a whole number when the field holds
// ASCII digits only (surrounding blanks ignored) and null otherwise, for the
// server to refuse. What is acceptable beyond that is the server's to judge.
json::Json rfqRequestBody(const RfqEntry &entry);

} // namespace qelora
