// The demo stores' payment accounts: a bank account, an exchange office and
// a wallet for most stores, and none for "hadramout-medical", whose buyers
// are asked to contact the seller.
#include "StoreAccounts.h"

namespace qelora::sandbox::marketplace {
namespace {

// Every field is turned into a std::string when seeded, so none may be null; an account without
// instructions has an empty text.
struct AccountSeed {
  const char *store;
  const char *channelType;
  const char *channelDisplay;
  const char *title;
  const char *number;
  const char *institution;
  const char *instructions;
};

// The order of the rows matters: it sets the positions by which StoreAccounts::forStore sorts, so
// a store's first row here is listed first.
const AccountSeed kAccounts[] = {
    {"al-shifa-pharmacy", "bank", "حساب بنكي", "صيدلية الشفاء المركزية", "3012-4587-0019", "بنك الكريمي",
     "يرجى كتابة رقم الطلب في خانة الملاحظات عند التحويل"},
    {"al-shifa-pharmacy", "exchange", "حوالة عبر الصرافة", "محمد عبدالله الشامي", "777120450",
     "شركة النجم للصرافة", "الحوالة باسم المستلم مع ذكر رقم الطلب"},
    {"al-shifa-pharmacy", "wallet", "محفظة إلكترونية", "صيدلية الشفاء", "777120450", "محفظة جوالي", ""},
    {"al-razi-devices", "bank", "حساب بنكي", "مؤسسة الرازي للأجهزة الطبية", "2200-1188-4410",
     "بنك التضامن الإسلامي", "التحويل بالريال اليمني فقط"},
    {"al-razi-devices", "exchange", "حوالة عبر الصرافة", "أحمد علي الرازي", "733456120", "القطيبي للصرافة",
     "يرجى الاحتفاظ بإشعار الحوالة"},
    {"al-razi-devices", "wallet", "محفظة إلكترونية", "مؤسسة الرازي", "733456120", "محفظة ون كاش", ""},
    {"aden-pharma-depot", "bank", "حساب بنكي", "مستودع عدن للأدوية", "1090-3321-7765", "بنك عدن الأول", ""},
    {"aden-pharma-depot", "exchange", "حوالة عبر الصرافة", "سالم ناصر العدني", "771889900",
     "الامتياز للصرافة", ""},
    {"ibn-sina-ortho", "exchange", "حوالة عبر الصرافة", "مركز ابن سينا", "735667788", "شركة النجم للصرافة", ""},
    {"ibn-sina-ortho", "wallet", "محفظة إلكترونية", "مركز ابن سينا", "735667788", "محفظة جيب", ""},
    {"al-amal-pharmacy", "bank", "حساب بنكي", "صيدلية الأمل", "4410-2090-3356", "بنك اليمن والكويت", ""},
    {"al-amal-pharmacy", "wallet", "محفظة إلكترونية", "صيدلية الأمل", "770223344", "محفظة جوالي", ""},
};

}  // namespace

// The stores must be seeded before this runs, since accounts are attached by looking up each
// store's slug. Existing accounts are not looked for, so each call tries to insert all rows again.
void seedStoreAccounts(Db &db) {
  // One counter runs through the whole table instead of restarting for each store. With all stores
  // present, the second store's accounts get 4, 5 and 6; that is enough, as positions are only
  // compared within a store.
  std::int64_t position = 0;
  for (const AccountSeed &a : kAccounts) {
    const auto store = db.queryOne("SELECT id FROM market_stores WHERE slug = ?", {std::string(a.store)});
    // An account whose store is missing is skipped without an error and uses up no position,
    // because the counter is raised only in the insert.
    if (!store)
      continue;
    db.execute(
        "INSERT INTO market_store_accounts (store_id, position, channel_type, channel_type_display, account_title, "
        "account_number, bank_or_exchange_name, deposit_instructions_ar) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {store->at("id").get<std::int64_t>(), ++position, std::string(a.channelType), std::string(a.channelDisplay),
         std::string(a.title), std::string(a.number), std::string(a.institution), std::string(a.instructions)});
  }
}

}  // namespace qelora::sandbox::marketplace
