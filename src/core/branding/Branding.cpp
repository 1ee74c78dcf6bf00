/*
 * Turns a JSON object into a Branding record and picks the images for a logo variant. Each key is
 * read on its own, so one bad colour does not spoil the other values. The two methods meant for
 * QML both go through brandLogoSource(), which keeps a variant's network address and built-in
 * image paired.
 */
#include "core/branding/Branding.h"

#include <algorithm>

namespace qelora {

namespace {

bool isHexDigit(QChar c)
{
    // Compares ASCII ranges directly, since QChar::isDigit() also accepts the digits of other
    // scripts.
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

QColor colorAt(const json::ObjectReader &reader, std::string_view key, const QColor &fallback)
{
    const std::optional<QString> text = reader.optText(key);
    if (!text)
        return fallback;
    return parseBrandColor(*text).value_or(fallback);
}

} // namespace

BrandLogoVariant brandLogoVariantFromName(const QString &name)
{
    if (name == QLatin1String("icon"))
        return BrandLogoVariant::Icon;
    if (name == QLatin1String("splash"))
        return BrandLogoVariant::Splash;
    return BrandLogoVariant::Logo;
}

std::optional<QColor> parseBrandColor(const QString &text)
{
    // The size test comes first, so front() is never called on an empty text. Short forms such as
    // #06F are refused here.
    if (text.size() != 7 || text.front() != QLatin1Char('#'))
        return std::nullopt;
    const QStringView digits = QStringView(text).mid(1);
    // toUInt() in base 16 also takes a 0x prefix, so without this test #0x12AB would pass as a
    // colour.
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Sets the alpha byte to 255: #0066FF is read as 0x0066FF and becomes 0xFF0066FF.
    return QColor::fromRgba(0xFF000000u | rgb);
}

Branding parseBranding(const json::Json &data)
{
    const json::ObjectReader reader(data);
    Branding branding;
    branding.name = reader.text("name", Branding::defaultName);
    branding.slogan = reader.text("slogan", Branding::defaultSlogan);
    // This fallback differs from the text of a default-built record, so even an empty object gives
    // a record unequal to defaults().
    branding.subSlogan = reader.text("sub_slogan", Branding::fallbackSubSlogan);
    branding.logoUrl = reader.optText("logo_url");
    branding.iconUrl = reader.optText("icon_url");
    branding.splashUrl = reader.optText("splash_url");
    branding.primaryColor = colorAt(reader, "primary_color", Branding::defaultPrimaryColor);
    branding.accentColor = colorAt(reader, "accent_color", Branding::defaultAccentColor);
    branding.phone = reader.text("phone", Branding::defaultPhone);
    return branding;
}

BrandLogoSource brandLogoSource(const Branding &branding, BrandLogoVariant variant)
{
    switch (variant) {
    case BrandLogoVariant::Splash:
        return {branding.splashUrlText(), QStringLiteral("qrc:/assets/logos/splash.png")};
    case BrandLogoVariant::Icon:
        // Only an absent icon address gives way to the logo; one that is present but empty is
        // returned as it is.
        return {branding.iconUrl ? *branding.iconUrl : branding.logoUrlText(),
                QStringLiteral("qrc:/assets/logos/icon.png")};
    case BrandLogoVariant::Logo:
        break;
    }
    return {branding.logoUrlText(), QStringLiteral("qrc:/assets/logos/logo.png")};
}

QString Branding::logoAddress(const QString &variant) const
{
    return brandLogoSource(*this, brandLogoVariantFromName(variant)).networkUrl;
}

QString Branding::logoAsset(const QString &variant) const
{
    return brandLogoSource(*this, brandLogoVariantFromName(variant)).assetUrl;
}

} // namespace qelora
