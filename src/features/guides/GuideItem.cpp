/*
 * Turns the server's guide entries into GuideItem values and derives the texts a card shows or
 * speaks. The kind decides both the path to fetch and the fields that are read, so the same kind
 * has to be used for guidePath() and readGuideItems(). The display functions work from the
 * finished item and need no kind.
 */
#include "features/guides/GuideItem.h"

#include <QCoreApplication>

#include <cmath>
#include <initializer_list>

namespace qelora {

namespace {

// Keys are tried in the given order and the first one with a value wins. An empty text counts as a
// value, so an empty "description" hides a filled "details".
std::optional<QString> firstText(const json::ObjectReader &reader, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (std::optional<QString> text = reader.optText(key))
            return text;
    }
    return std::nullopt;
}

std::optional<double> decimalText(const json::ObjectReader &reader, std::string_view key)
{
    if (std::optional<QString> text = reader.optText(key))
        return json::parseDecimal(*text);
    return std::nullopt;
}

QString medicationSubtitle(const json::ObjectReader &reader)
{
    const QString ingredient = reader.text("active_ingredient");
    // The spaces are added even around missing parts and the ends trimmed afterwards: "Tablet",
    // "500 mg" and no ingredient give "Tablet 500 mg". With all three empty the result is an empty
    // text.
    QString line = reader.text("form") + QLatin1Char(' ') + reader.text("strength") + QLatin1Char(' ');
    if (!ingredient.isEmpty())
        line += QLatin1Char('(') + ingredient + QLatin1Char(')');
    return line.trimmed();
}

} // namespace

GuideItem readGuideItem(const json::ObjectReader &reader, const QString &kind)
{
    GuideItem item;
    item.id = reader.integer("id");
    item.name = reader.text("name");
    item.nameAr = reader.optText("name_ar");
    item.description = firstText(reader, {"description", "details", "notes"});
    item.category = firstText(reader, {"category", "category_display"});
    if (kind == guideDiagnosis) {
        const QString code = reader.text("icd_10_code");
        if (!code.isEmpty())
            item.subtitle = QCoreApplication::translate("qelora::GuideItem", "رمز التشخيص الدولي: %1").arg(code);
    } else if (kind == guideProcedure) {
        item.subtitle = reader.optText("procedure_type");
        item.price = reader.has("cost") ? decimalText(reader, "cost") : decimalText(reader, "price");
    } else {
        item.subtitle = medicationSubtitle(reader);
        item.price = decimalText(reader, "price");
    }
    return item;
}

QList<GuideItem> readGuideItems(const json::Json &data, const QString &kind)
{
    const json::Json *list = nullptr;
    if (data.is_object()) {
        const auto results = data.find("results");
        // An object without usable "results" leaves the list null and yields no entries. Results
        // of another type than a list are turned away by the check below.
        if (results != data.end() && !results->is_null())
            list = &*results;
    } else if (data.is_array()) {
        list = &data;
    }
    QList<GuideItem> items;
    if (!list || !list->is_array())
        return items;
    items.reserve(qsizetype(list->size()));
    for (const json::Json &element : *list) {
        if (element.is_object())
            items.append(readGuideItem(json::ObjectReader(element), kind));
    }
    return items;
}

QString guidePath(const QString &kind)
{
    if (kind == guideProcedure)
        return QStringLiteral("api/catalog/procedures/");
    if (kind == guideDiagnosis)
        return QStringLiteral("api/catalog/diagnoses/");
    return QStringLiteral("api/catalog/medications/");
}

QString guideTitle(const GuideItem &item, bool arabic)
{
    if (arabic && item.nameAr && !item.nameAr->isEmpty())
        return *item.nameAr;
    return item.name;
}

QString guidePriceBadge(const GuideItem &item)
{
    // Written as a negated comparison so that NaN, which is not greater than zero, gets no badge
    // either.
    if (!item.price || !(*item.price > 0))
        return {};
    // Halves round away from zero, so 1250.5 shows as "1251 YER", without digit grouping.
    return QStringLiteral("%1 YER").arg(QString::number(std::llround(*item.price)));
}

QString guideSpokenDetails(const GuideItem &item)
{
    QStringList parts;
    if (!item.subtitleText().isEmpty())
        parts.append(item.subtitleText());
    const QString badge = guidePriceBadge(item);
    if (!badge.isEmpty())
        parts.append(badge);
    return parts.join(QStringLiteral("، "));
}

} // namespace qelora
