/*
 * Reads a store's payment account from JSON, builds its two display texts and picks the key for
 * looking accounts up.
 */
#include "features/marketplace/StoreAccount.h"

namespace qelora {

QString StoreAccount::rowTitle() const
{
    // Both values go into one arg() call, so a "%2" inside the server's label is not taken for a
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(channelTypeDisplay, accountTitle);
}

QString StoreAccount::choiceText() const
{
    return QStringLiteral("%1: %2").arg(channelTypeDisplay, accountNumber);
}

StoreAccount readStoreAccount(const json::ObjectReader &reader)
{
    StoreAccount account;
    account.id = reader.text("id");
    account.channelType = reader.text("channel_type");
    account.channelTypeDisplay = reader.text("channel_type_display", StoreAccount::defaultChannelDisplay);
    account.accountTitle = reader.text("account_title");
    account.accountNumber = reader.text("account_number");
    account.bankOrExchangeName = reader.text("bank_or_exchange_name");
    account.depositInstructionsAr = reader.text("deposit_instructions_ar");
    account.qrCodeUrl = reader.text("qr_code_url");
    account.supportedCurrency = reader.text("supported_currency");
    account.currencyDisplay = reader.text("currency_display");
    return account;
}

QString storeKeyOf(const MarketOrder &order)
{
    // With slug "al-shifa" the key is "al-shifa"; with an empty slug and id "42" it is "42".
    return order.sellerStoreSlug.isEmpty() ? order.id : order.sellerStoreSlug;
}

} // namespace qelora
