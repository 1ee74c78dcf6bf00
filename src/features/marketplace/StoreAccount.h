#pragma once

#include "core/api/JsonRead.h"
#include "features/marketplace/MarketOrder.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// One of a store's accounts that a buyer pays an order into (a bank
// account, an exchange office, a wallet). Shown: the channel's label, the
// account's title and its number; the rest is carried.
struct StoreAccount
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString channelType MEMBER channelType)
    Q_PROPERTY(QString channelTypeDisplay MEMBER channelTypeDisplay)
    Q_PROPERTY(QString accountTitle MEMBER accountTitle)
    Q_PROPERTY(QString accountNumber MEMBER accountNumber)
    Q_PROPERTY(QString bankOrExchangeName MEMBER bankOrExchangeName)
    // "{channel_type_display} ({account_title})", the row's bold title.
    Q_PROPERTY(QString rowTitle READ rowTitle)
    // "{channel_type_display}: {account_number}", the drop-down's entry.
    Q_PROPERTY(QString choiceText READ choiceText)
    QML_VALUE_TYPE(storeAccount)

public:
    static inline const QString defaultChannelDisplay = QStringLiteral("حساب مالي");

    QString id;
    QString channelType;
    QString channelTypeDisplay = defaultChannelDisplay;
    QString accountTitle;
    QString accountNumber;
    QString bankOrExchangeName;
    QString depositInstructionsAr;
    QString qrCodeUrl;
    QString supportedCurrency;
    QString currencyDisplay;

    QString rowTitle() const;
    QString choiceText() const;

    bool operator==(const StoreAccount &) const = default;
};

// Keys in this order: id, channel_type, channel_type_display ("حساب مالي"),
// account_title, account_number, bank_or_exchange_name,
// deposit_instructions_ar, qr_code_url, supported_currency, currency_display
// (all "" by default).
StoreAccount readStoreAccount(const json::ObjectReader &reader);

// The key under which an order's store gives its accounts: the order's
// seller_store_slug, or the order's own id when the slug is empty.
QString storeKeyOf(const MarketOrder &order);

} // namespace qelora
