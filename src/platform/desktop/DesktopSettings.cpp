/*
 * Fills the settings and their catalogue entries from named fields. What goes through Read has an
 * initial value in the header to fall back on.
 */
#include "platform/desktop/DesktopSettings.h"

#include "engine/render/Sprite.h"

namespace platform {

void CatalogueEntry::Load(engine::Fields& fields) {
    fields.Require("TitleKey", TitleKey);
    fields.Require("Picture", Picture);
    // Whole cents: 199 becomes a price of 1.99 in the store.
    fields.Require("PriceInCents", PriceInCents);
}

void DesktopSettings::Load(engine::Fields& fields) {
    fields.Require("Panels", Panels);
    fields.Read("VideoSeconds", VideoSeconds);
    fields.Read("VideoWaitSeconds", VideoWaitSeconds);
    fields.Read("IsVideoRefused", IsVideoRefused);
    fields.Require("CurrencyCode", CurrencyCode);
    // An empty map leaves the store nothing to sell, and its initialization then reports
    // NoProductsAvailable.
    fields.Read("Products", Products);
    fields.Read("AccountPicture", AccountPicture);
    fields.Read("AlertPicture", AlertPicture);
    fields.Read("LeaderboardSize", LeaderboardSize);
    fields.Read("AnalyticsFileBytes", AnalyticsFileBytes);
}

} // namespace platform
