#pragma once

#include "core/api/JsonRead.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// The kinds of guide; a kind chooses the address and how an entry is read.
inline const QString guideMedication = QStringLiteral("medication");
inline const QString guideDiagnosis = QStringLiteral("diagnosis");
inline const QString guideProcedure = QStringLiteral("procedure");

// One entry of a public medical guide (a medication, a disease or a
// procedure). Optional texts are absent when the server sends no value
// (missing key or null); QML sees them as empty texts and asks `has...`.
struct GuideItem
{
    Q_GADGET
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString nameAr READ nameArText)
    Q_PROPERTY(QString description READ descriptionText)
    Q_PROPERTY(QString subtitle READ subtitleText)
    Q_PROPERTY(bool hasSubtitle READ hasSubtitle)
    Q_PROPERTY(double price READ priceValue)
    Q_PROPERTY(bool hasPrice READ hasPrice)
    QML_VALUE_TYPE(guideItem)

public:
    qint64 id = 0;
    double idValue() const { return double(id); }
    QString name;
    std::optional<QString> nameAr;
    std::optional<QString> description;
    std::optional<QString> subtitle;
    std::optional<double> price;
    std::optional<QString> category; // read, not shown

    QString nameArText() const { return nameAr.value_or(QString()); }
    QString descriptionText() const { return description.value_or(QString()); }
    QString subtitleText() const { return subtitle.value_or(QString()); }
    bool hasSubtitle() const { return subtitle.has_value(); }
    double priceValue() const { return price.value_or(0.0); }
    bool hasPrice() const { return price.has_value(); }

    bool operator==(const GuideItem &) const = default;
};

// An entry of the guide of `kind` ("medication", "diagnosis", "procedure";
// any other kind reads as a medication):
//   medication: subtitle "{form} {strength} ({active_ingredient})", the
//     brackets only for a non-empty ingredient, trimmed, always present;
//     price from "price";
//   diagnosis: subtitle "رمز التشخيص الدولي: {icd_10_code}" for a non-empty
//     code, else absent; no price;
//   procedure: subtitle "procedure_type"; price from "cost" when it has a
//     value (an unreadable cost gives no price), else from "price".
GuideItem readGuideItem(const json::ObjectReader &reader, const QString &kind);

// The entries of a success envelope's "data": the "results" of an object
// whose "results" has a value (a paginated reply), else the data itself
// when it is a list, else none. Elements that are not objects are left out.
QList<GuideItem> readGuideItems(const json::Json &data, const QString &kind);

// The server path of a kind's guide.
QString guidePath(const QString &kind);

// The title of a card: the Arabic name in Arabic when it is present and not
// empty, otherwise the name.
QString guideTitle(const GuideItem &item, bool arabic);

// The price badge ("{price} YER", rounded to a whole number), or an empty
// text when the entry has no price above zero.
QString guidePriceBadge(const GuideItem &item);

// What a screen reader says of a card after its title: the subtitle and
// the price badge, those that are not empty, joined by "، ".
QString guideSpokenDetails(const GuideItem &item);

} // namespace qelora
