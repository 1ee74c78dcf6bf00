// Tables of the marketplace: stores with their payment accounts, categories,
// listings with their price tiers and pictures, orders with their items,
// payment proofs and delivery manifests, and the marketplace clock's offset.
#include "MarketplaceArea.h"

#include "core/Db.h"

namespace qelora::sandbox::marketplace {

// Creates what is absent and leaves existing tables untouched, so it can run again on a filled
// database. For the same reason a column or constraint edited here does not reach a table that
// already exists. Tables that others refer to come first: stores and categories before listings,
// listings and orders before their details. The users table that orders refer to is not created
// here, so inserting an order relies on it being there.
void schema(Db &db) {
  // Several constraints carry rules the C++ code leans on. The status list in market_orders must
  // hold the same keys as kStatuses in Orders.cpp, or a status accepted there fails on writing.
  // order_number may be NULL because it is built from the row's id after the insert. The UNIQUE
  // order_id of the manifests and the single id of market_clock are the conflict targets of their
  // upserts. Payment proofs have no such limit: an order may have several, and the newest is
  // shown. The CHECK on available_stock rejects an update that would take it below zero.
  db.executeScript(R"sql(
CREATE TABLE IF NOT EXISTS market_stores (
  id                     INTEGER PRIMARY KEY AUTOINCREMENT,
  slug                   TEXT NOT NULL UNIQUE,
  store_name             TEXT NOT NULL,
  headline               TEXT NOT NULL DEFAULT '',
  description            TEXT NOT NULL DEFAULT '',
  logo_url               TEXT,
  badge_level            TEXT NOT NULL DEFAULT 'verified',
  badge_level_display    TEXT NOT NULL DEFAULT 'مورد موثق',
  governorate_name       TEXT NOT NULL DEFAULT '',
  contact_phone          TEXT NOT NULL DEFAULT '',
  whatsapp_sales_phone   TEXT NOT NULL DEFAULT '',
  minimum_order_value    REAL NOT NULL DEFAULT 0,
  offers_escrow          INTEGER NOT NULL DEFAULT 1,
  average_dispatch_hours INTEGER NOT NULL DEFAULT 24,
  rating                 REAL NOT NULL DEFAULT 5.0,
  total_completed_orders INTEGER NOT NULL DEFAULT 0
);

-- The accounts a store takes payments into, in `position` order.
CREATE TABLE IF NOT EXISTS market_store_accounts (
  id                      INTEGER PRIMARY KEY AUTOINCREMENT,
  store_id                INTEGER NOT NULL REFERENCES market_stores(id) ON DELETE CASCADE,
  position                INTEGER NOT NULL DEFAULT 0,
  channel_type            TEXT NOT NULL,
  channel_type_display    TEXT NOT NULL,
  account_title           TEXT NOT NULL,
  account_number          TEXT NOT NULL,
  bank_or_exchange_name   TEXT NOT NULL DEFAULT '',
  deposit_instructions_ar TEXT NOT NULL DEFAULT '',
  qr_code_url             TEXT,
  supported_currency      TEXT NOT NULL DEFAULT 'YER'
);
CREATE INDEX IF NOT EXISTS market_store_accounts_store ON market_store_accounts(store_id, position);

CREATE TABLE IF NOT EXISTS market_categories (
  id            INTEGER PRIMARY KEY AUTOINCREMENT,
  slug          TEXT NOT NULL UNIQUE,
  name_ar       TEXT NOT NULL,
  name_en       TEXT NOT NULL,
  parent_id     INTEGER REFERENCES market_categories(id),
  icon_class    TEXT NOT NULL DEFAULT '',
  display_order INTEGER NOT NULL DEFAULT 0
);

-- available_stock is what can still be bought: a purchase takes its quantity
-- off at once (the reservation) and a cancelled or expired order gives it
-- back. created_at and the orders' times are seconds since the epoch.
CREATE TABLE IF NOT EXISTS market_listings (
  id                        INTEGER PRIMARY KEY AUTOINCREMENT,
  slug                      TEXT NOT NULL UNIQUE,
  store_id                  INTEGER NOT NULL REFERENCES market_stores(id),
  category_id               INTEGER NOT NULL REFERENCES market_categories(id),
  title                     TEXT NOT NULL,
  description               TEXT NOT NULL DEFAULT '',
  sku_code                  TEXT NOT NULL DEFAULT '',
  barcode                   TEXT,
  origin_country_name       TEXT,
  product_details_json      TEXT NOT NULL DEFAULT '{}',
  base_price                REAL NOT NULL CHECK (base_price >= 0),
  currency                  TEXT NOT NULL DEFAULT 'YER',
  minimum_order_qty         INTEGER NOT NULL DEFAULT 1 CHECK (minimum_order_qty >= 1),
  packaging_details         TEXT NOT NULL DEFAULT '',
  lead_time_days            INTEGER NOT NULL DEFAULT 2,
  available_stock           INTEGER NOT NULL DEFAULT 0 CHECK (available_stock >= 0),
  requires_prescription     INTEGER NOT NULL DEFAULT 0,
  is_controlled_substance   INTEGER NOT NULL DEFAULT 0,
  is_featured               INTEGER NOT NULL DEFAULT 0,
  volume_discount_available INTEGER NOT NULL DEFAULT 0,
  thumbnail_url             TEXT,
  created_at                INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS market_listings_category ON market_listings(category_id);

-- max_quantity NULL: no upper bound. Tiers apply in `position` order.
CREATE TABLE IF NOT EXISTS market_price_tiers (
  id           INTEGER PRIMARY KEY AUTOINCREMENT,
  listing_id   INTEGER NOT NULL REFERENCES market_listings(id) ON DELETE CASCADE,
  position     INTEGER NOT NULL,
  min_quantity INTEGER NOT NULL CHECK (min_quantity >= 1),
  max_quantity INTEGER,
  unit_price   REAL NOT NULL CHECK (unit_price >= 0),
  tier_label   TEXT NOT NULL DEFAULT '',
  is_active    INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS market_price_tiers_listing ON market_price_tiers(listing_id, position);

CREATE TABLE IF NOT EXISTS market_gallery_images (
  id            INTEGER PRIMARY KEY AUTOINCREMENT,
  listing_id    INTEGER NOT NULL REFERENCES market_listings(id) ON DELETE CASCADE,
  image_url     TEXT NOT NULL,
  alt_text      TEXT NOT NULL DEFAULT '',
  display_order INTEGER NOT NULL DEFAULT 0
);

-- stock_held: 1 while the order's quantities are off the listings' stock and
-- would go back on cancellation or expiry.
CREATE TABLE IF NOT EXISTS market_orders (
  id                           INTEGER PRIMARY KEY AUTOINCREMENT,
  order_number                 TEXT UNIQUE,
  buyer_id                     INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  store_id                     INTEGER NOT NULL REFERENCES market_stores(id),
  order_scope                  TEXT NOT NULL DEFAULT 'direct_purchase',
  status                       TEXT NOT NULL DEFAULT 'pending_payment'
                               CHECK (status IN ('draft', 'pending_payment', 'payment_submitted', 'verified',
                                                 'processing', 'dispatched', 'delivered', 'completed',
                                                 'disputed', 'cancelled', 'expired')),
  currency                     TEXT NOT NULL DEFAULT 'YER',
  subtotal_amount              REAL NOT NULL DEFAULT 0,
  discount_amount              REAL NOT NULL DEFAULT 0,
  delivery_fee                 REAL NOT NULL DEFAULT 0,
  grand_total                  REAL NOT NULL DEFAULT 0,
  delivery_recipient_name      TEXT NOT NULL DEFAULT '',
  delivery_phone               TEXT NOT NULL DEFAULT '',
  delivery_address             TEXT NOT NULL DEFAULT '',
  order_notes                  TEXT NOT NULL DEFAULT '',
  stock_reservation_expires_at INTEGER,
  stock_held                   INTEGER NOT NULL DEFAULT 0,
  created_at                   INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS market_orders_buyer ON market_orders(buyer_id, created_at);

CREATE TABLE IF NOT EXISTS market_order_items (
  id              INTEGER PRIMARY KEY AUTOINCREMENT,
  order_id        INTEGER NOT NULL REFERENCES market_orders(id) ON DELETE CASCADE,
  listing_id      INTEGER NOT NULL REFERENCES market_listings(id),
  item_title      TEXT NOT NULL,
  sku_code        TEXT NOT NULL DEFAULT '',
  quantity        INTEGER NOT NULL CHECK (quantity >= 1),
  unit_price      REAL NOT NULL,
  discount_amount REAL NOT NULL DEFAULT 0,
  line_total      REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS market_order_items_order ON market_order_items(order_id);

CREATE TABLE IF NOT EXISTS market_payment_proofs (
  id                    INTEGER PRIMARY KEY AUTOINCREMENT,
  order_id              INTEGER NOT NULL REFERENCES market_orders(id) ON DELETE CASCADE,
  channel_type          TEXT NOT NULL,
  channel_type_display  TEXT NOT NULL,
  transaction_reference TEXT NOT NULL,
  sender_full_name      TEXT NOT NULL,
  sender_phone          TEXT NOT NULL,
  deposited_amount      REAL NOT NULL,
  receipt_image_url     TEXT,
  is_verified           INTEGER NOT NULL DEFAULT 0,
  verified_by_name      TEXT,
  verified_at           INTEGER,
  rejection_reason      TEXT,
  created_at            INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS market_delivery_manifests (
  id                    INTEGER PRIMARY KEY AUTOINCREMENT,
  order_id              INTEGER NOT NULL UNIQUE REFERENCES market_orders(id) ON DELETE CASCADE,
  manifest_number       TEXT NOT NULL,
  driver_name           TEXT NOT NULL DEFAULT '',
  driver_phone          TEXT NOT NULL DEFAULT '',
  is_cash_on_delivery   INTEGER NOT NULL DEFAULT 0,
  cod_amount_to_collect REAL NOT NULL DEFAULT 0,
  dispatched_at         INTEGER,
  delivered_at          INTEGER,
  delivery_notes        TEXT NOT NULL DEFAULT ''
);

-- One row at most: how far the marketplace's clock runs ahead of the
-- system's (tests move it to reach reservation expiries).
CREATE TABLE IF NOT EXISTS market_clock (
  id             INTEGER PRIMARY KEY CHECK (id = 1),
  offset_seconds INTEGER NOT NULL DEFAULT 0
);
)sql");
}

}  // namespace qelora::sandbox::marketplace
