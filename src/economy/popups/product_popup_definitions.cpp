/*
 * Gates product popups on the data stored under their token.
 */
#include "economy/popups/product_popup_definitions.h"

#include "economy/offers/popup_product_presentation_data.h"
#include "economy/seasons/season_pack_popup.h"
#include "economy/shop/shop_service.h"

namespace quillory {
namespace {

template <class Data>
bool HasValidData(PopupToken token, Log::Level levelWhenMissing) {
  const auto& table = PopupDataManager<Data>::Instance();
  // Tested before GetData, so a token without data is logged and refused instead of being looked
  // up.
  if (table.HasData(token)) return table.GetData(token).IsDataValid();
  Log::Write(levelWhenMissing, "Cannot find data for token: " + token.ToString());
  return false;
}

}  // namespace

bool AddressableSeasonPopup::CanOpen(PopupToken token) const {
  return HasValidData<SeasonalPackPopupData>(token, Log::Level::Error);
}

bool AdressableOfferPresentationPopup::CanOpen(PopupToken token) const {
  // The shop is tested first: until it is initialized, the data is neither checked nor logged as
  // missing.
  return ShopService::Instance().IsInitialized() &&
         HasValidData<PopupProductPresentationData>(token, Log::Level::Warning);
}

}  // namespace quillory
