/*
 * Turns the server's JSON into request and quote records, words their fields for the screens, and
 * builds the JSON that publishes a new request. The readers fill plain fields once; the text
 * methods work out their result from those fields at each call, so nothing has to be kept in step.
 * In the other direction, rfqRequestBody() takes the typed texts and alone decides what counts as
 * a quantity.
 */
#include "features/tenders/RfqRequest.h"

#include "core/ui/Format.h"
#include "core/ui/VariantList.h"

#include <QCoreApplication>

namespace qelora {

namespace {

// Looks a text up in the "qelora::RfqRequest" context. The argument is a run-time pointer, so
// callers wrap their literals in QT_TRANSLATE_NOOP with this same context for the translation
// tools to find them.
QString tr(const char *text)
{
    return QCoreApplication::translate("qelora::RfqRequest", text);
}

// The currency label after an amount: the server's, else the Yemeni rial.
QString currencyLabel(const QString &display)
{
    // A label of blanks counts as missing, but a real one is returned as it came, untrimmed.
    return display.trimmed().isEmpty() ? tr(QT_TRANSLATE_NOOP("qelora::RfqRequest", "ريال يمني")) : display;
}

} // namespace

QString RfqQuote::storeName() const
{
    return sellerStoreName.trimmed().isEmpty() ? tr(QT_TRANSLATE_NOOP("qelora::RfqRequest", "متجر معتمد"))
                                               : sellerStoreName;
}

QString RfqQuote::priceText() const
{
    // A quote always has a price text: a missing price was read as 0. Only the target price of a
    // request can be absent.
    return wholeNumberText(offeredUnitPrice) + QLatin1Char(' ') + currencyLabel(currencyDisplay);
}

QString RfqQuote::leadTimeText() const
{
    return tr(QT_TRANSLATE_NOOP("qelora::RfqRequest", "التوريد خلال %1 أيام")).arg(availableLeadTimeDays);
}

QString RfqQuote::validUntilText() const
{
    // The date is shown as the server wrote it; it is not parsed, only tested for blanks.
    if (quoteValidUntil.trimmed().isEmpty())
        return {};
    return tr(QT_TRANSLATE_NOOP("qelora::RfqRequest", "العرض ساري حتى %1")).arg(quoteValidUntil);
}

QString RfqRequest::cardLine() const
{
    // This form of arg() fills both places in one pass and takes texts only, hence
    // QString::number(). 100 and "صنعاء" give "المطلوب: 100 وحدة • إلى: صنعاء".
    return tr(QT_TRANSLATE_NOOP("qelora::RfqRequest", "المطلوب: %1 وحدة • إلى: %2"))
        .arg(QString::number(requiredQuantity), destinationCity);
}

QString RfqRequest::badgeText() const
{
    // Shows the server's own count, not the length of `quotes`. The two are read from separate
    // keys, and hasQuotes() looks at the list.
    return tr(QT_TRANSLATE_NOOP("qelora::RfqRequest", "%1 عروض")).arg(quotesCount);
}

QString RfqRequest::quantityText() const
{
    return tr(QT_TRANSLATE_NOOP("qelora::RfqRequest", "%1 وحدة")).arg(requiredQuantity);
}

QString RfqRequest::targetPriceText() const
{
    // Tests presence, not value: a target price of 0 still gives a text.
    if (!targetUnitPrice)
        return {};
    return wholeNumberText(*targetUnitPrice) + QLatin1Char(' ') + currencyLabel(currencyDisplay.value_or(QString()));
}

QVariantList RfqRequest::quoteList() const
{
    return toVariantList(quotes);
}

RfqQuote readRfqQuote(const json::ObjectReader &reader)
{
    // The defaults given here, 0 for the price and 3 for the lead time, repeat the initialisers in
    // RfqQuote; change them together.
    RfqQuote quote;
    quote.id = reader.text("id");
    quote.offeredUnitPrice = reader.decimal("offered_unit_price", 0);
    quote.currency = reader.text("currency");
    quote.currencyDisplay = reader.text("currency_display");
    quote.availableLeadTimeDays = reader.integer("available_lead_time_days", 3);
    quote.quoteValidUntil = reader.text("quote_valid_until");
    quote.proposalNotes = reader.text("proposal_notes");
    quote.catalogSheetUrl = reader.text("catalog_sheet_url");
    quote.isAccepted = reader.trueOnlyWhenTrue("is_accepted");
    quote.sellerStoreName = reader.text("seller_store_name");
    quote.sellerBadgeLevel = reader.text("seller_badge_level");
    quote.createdAt = reader.text("created_at");
    return quote;
}

RfqRequest readRfqRequest(const json::ObjectReader &reader)
{
    RfqRequest request;
    request.quotes = reader.list("quotes", readRfqQuote);
    request.id = reader.text("id");
    // The optional fields keep "not sent" apart from a text; statusText() relies on this to fall
    // back from status_display to status.
    request.rfqNumber = reader.optText("rfq_number");
    request.title = reader.text("title");
    request.categoryName = reader.optText("category_name");
    request.requiredQuantity = reader.integer("required_quantity", 100);
    request.targetUnitPrice = reader.optDecimal("target_unit_price");
    request.preferredCurrency = reader.optText("preferred_currency");
    request.currencyDisplay = reader.optText("currency_display");
    request.destinationCity = reader.text("destination_city");
    request.specificationsDescription = reader.optText("specifications_description");
    request.status = reader.optText("status");
    request.statusDisplay = reader.optText("status_display");
    request.expiryDate = reader.optText("expiry_date");
    request.buyerDisplayName = reader.optText("buyer_display_name");
    request.quotesCount = reader.integer("quotes_count", 0);
    request.createdAt = reader.optText("created_at");
    return request;
}

std::optional<QList<RfqRequest>> readRfqRequests(const json::Json &data)
{
    return json::readRecordList(data, readRfqRequest);
}

json::Json rfqRequestBody(const RfqEntry &entry)
{
    json::Json body = json::Json::object();
    body["title"] = entry.title.trimmed().toStdString();
    const QString quantity = entry.quantity.trimmed();
    // Starts false for an empty field, because the loop would not run and could not turn it false.
    bool digitsOnly = !quantity.isEmpty();
    for (const QChar c : quantity)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // The digit test comes first, so signs, points and Arabic-Indic digits never reach
    // parseInteger(). " 50 " gives 50; "-5", "2.5" and "٥٠" give null, as do digits that
    // parseInteger() turns down.
    const std::optional<qint64> whole = digitsOnly ? json::parseInteger(quantity) : std::nullopt;
    if (whole)
        body["required_quantity"] = *whole;
    else
        body["required_quantity"] = nullptr;
    // toStdString() gives UTF-8, the encoding JSON texts need, so Arabic titles pass through
    // whole.
    body["destination_city"] = entry.destination.trimmed().toStdString();
    body["specifications_description"] = entry.specifications.trimmed().toStdString();
    return body;
}

} // namespace qelora
