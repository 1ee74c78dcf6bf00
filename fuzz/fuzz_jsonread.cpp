// The lenient scalar rules of the record readers: text forms and the whole
// and decimal number parsers.
#include "FuzzInput.h"

#include "core/api/JsonRead.h"

using namespace qelora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto whole = json::parseInteger(text)) {
        // A whole number reads back from its own decimal text, and as a decimal.
        fuzz::require(json::parseInteger(QString::number(*whole)) == whole);
        fuzz::require(json::parseDecimal(text).has_value());
    }
    (void)json::parseDecimal(text);

    if (const auto value = fuzz::jsonOf(data, size)) {
        const auto form = json::textForm(*value);
        // Reading a value directly gives what reading its text form gives.
        fuzz::require(json::integerOf(*value) == (form ? json::parseInteger(*form) : std::nullopt));
        const auto decimal = json::decimalOf(*value);
        const auto viaText = form ? json::parseDecimal(*form) : std::nullopt;
        fuzz::require(decimal.has_value() == viaText.has_value());
        if (value->is_object()) {
            const json::ObjectReader reader(*value);
            for (const auto &item : value->items()) {
                const std::string &key = item.key();
                (void)reader.optText(key);
                (void)reader.optInteger(key);
                (void)reader.optDecimal(key);
                (void)reader.trueOnlyWhenTrue(key);
                (void)reader.objectOrEmpty(key).optText(key);
                (void)reader.textList(key);
                (void)reader.list(key, [&](const json::ObjectReader &element) { return element.optText(key); });
            }
            (void)reader.ok();
        }
    }
    return 0;
}
