#pragma once

#include "core/api/JsonRead.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// Which of the three logo images a BrandLogo shows.
enum class BrandLogoVariant {
    Logo,   // the wide logo
    Icon,   // the square mark
    Splash, // the mark drawn for the splash screen's coloured ground
};

// "icon" and "splash" name their variants; anything else is the wide logo.
BrandLogoVariant brandLogoVariantFromName(const QString &name);

// The look and names of the clinic or network that deploys the application.
// An immutable record: the branding source replaces it as a whole.
struct Branding
{
    Q_GADGET
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QString slogan READ sloganText)
    Q_PROPERTY(QString subSlogan READ subSloganText)
    Q_PROPERTY(QString logoUrl READ logoUrlText)
    Q_PROPERTY(QString iconUrl READ iconUrlText)
    Q_PROPERTY(QString splashUrl READ splashUrlText)
    Q_PROPERTY(QColor primaryColor READ primary)
    Q_PROPERTY(QColor accentColor READ accent)
    Q_PROPERTY(QString phone READ phoneText)
    QML_VALUE_TYPE(branding)

public:
    static inline const QString defaultName = QStringLiteral("قيلورا | Qelora");
    static inline const QString defaultSlogan = QStringLiteral("صحتك .. أولويتنا");
    static inline const QString defaultSubSlogan = QStringLiteral("منظومة صحية ذكية بلمسة واحدة .. لحياة أفضل");
    // What a server reply without "sub_slogan" gives; shorter than the built-in text.
    static inline const QString fallbackSubSlogan = QStringLiteral("منظومة صحية ذكية .. لحياة أفضل");
    static inline const QString defaultPhone = QStringLiteral("+967 1 800 000");
    static inline const QColor defaultPrimaryColor = QColor(0x00, 0x66, 0xFF);
    static inline const QColor defaultAccentColor = QColor(0x00, 0xC4, 0x8C);

    QString name = defaultName;
    QString slogan = defaultSlogan;
    QString subSlogan = defaultSubSlogan;
    std::optional<QString> logoUrl;
    std::optional<QString> iconUrl;
    std::optional<QString> splashUrl;
    QColor primaryColor = defaultPrimaryColor;
    QColor accentColor = defaultAccentColor;
    QString phone = defaultPhone;

    // The built-in record the application starts with.
    static Branding defaults() { return Branding(); }

    QString nameText() const { return name; }
    QString sloganText() const { return slogan; }
    QString subSloganText() const { return subSlogan; }
    QString logoUrlText() const { return logoUrl.value_or(QString()); }
    QString iconUrlText() const { return iconUrl.value_or(QString()); }
    QString splashUrlText() const { return splashUrl.value_or(QString()); }
    QColor primary() const { return primaryColor; }
    QColor accent() const { return accentColor; }
    QString phoneText() const { return phone; }

    // The network address and the built-in image of one logo variant, for
    // QML (variant "logo", "icon" or "splash"); see brandLogoSource().
    Q_INVOKABLE QString logoAddress(const QString &variant) const;
    Q_INVOKABLE QString logoAsset(const QString &variant) const;

    bool operator==(const Branding &) const = default;
};

// A colour written as "#" and exactly six hexadecimal digits (either case),
// read as an opaque colour. Nothing for any other text.
std::optional<QColor> parseBrandColor(const QString &text);

// The record of a branding object. Names, slogans and phone are taken through
// their text form, with the fallbacks above for a missing or null value; a
// colour that does not read falls back to its own default; the addresses are
// absent when missing or null. A value that is not an object reads as if
// every key were missing.
Branding parseBranding(const json::Json &data);

// Where a logo variant's image comes from.
struct BrandLogoSource
{
    // The server's image: empty when there is none to try.
    QString networkUrl;
    // The image shipped with the application ("qrc:/assets/logos/...").
    QString assetUrl;
};

// The splash variant takes splashUrl; the icon variant iconUrl, or logoUrl
// when iconUrl is absent; the logo variant logoUrl.
BrandLogoSource brandLogoSource(const Branding &branding, BrandLogoVariant variant);

} // namespace qelora
