/*
 * Fills the shop's seasonal tile in two steps: Init checks the product and writes its rewards,
 * then InitSeasonalPack picks the season and the on-offer or owned look. CollectAnimation later
 * moves a shown tile from the first look to the second after a purchase.
 */
#include "economy/shop/screen/seasonal_pack_exposer.h"

#include <QDate>
#include <QLocale>

#include "economy/shop/shop_service.h"
#include "platform/core/enum_name.h"

namespace quillory {
namespace {

// The day goes through the texts, which can tell the first of the month from the others ("1er août").
std::string DateText(DateTime instant) {
  // The instant is turned into the player's local day first, so near midnight the date can differ
  // from the one in UTC.
  const auto local = Calendar::LocalDate(instant);
  const QDate date(static_cast<int>(local.year()), static_cast<int>(unsigned(local.month())),
                   static_cast<int>(unsigned(local.day())));
  const QLocale locale(QString::fromStdString(Localization::Instance().SelectedLocaleCode()));
  return Localize("Shop_DateFormat", date.day(), locale.toString(date, "MMM").toStdString());
}

}  // namespace

bool SeasonalPackExposer::Init(const ShopProduct& product) {
  const auto rewards = ShopService::ValidateShopProductAsSeasonal(product);
  if (!rewards) return false;
  // Validation has ensured exactly one currency, so Amount() is the whole sum and not merely the
  // first of several.
  currencyText->SetValue(product.Amount());
  limitedStopAdsText->SetValue(rewards->stopAds.daysDuration);
  limitedStarBoosterText->SetValue(rewards->starBooster.daysDuration);
  return true;
}

bool SeasonalPackExposer::InitSeasonalPack(SeasonsType currentSeason,
                                           const std::optional<SeasonalPackInfo>& activePack) {
  // An owned pack keeps the season it was bought in: one claimed in February and still running in
  // March shows Winter, although the calendar says Spring.
  const SeasonsType shown = activePack ? activePack->seasonType : currentSeason;
  if (shown == SeasonsType::None) {
    Log::Exception("Try to init SeasonalPackExposer with None seasonfrom{}",
                   activePack ? "active pack" : "current season");
    return false;
  }
  season = QString::fromStdString(EnumName(shown));
  emit seasonChanged();
  if (activePack) ShowEndDate(*activePack);
  activePack ? collectAnimation->EvaluateLastFrame() : collectAnimation->EvaluateFirstFrame();
  return true;
}

Task<> SeasonalPackExposer::CollectAnimation(const SeasonalPackInfo& pack, CancellationToken token) {
  // The date is written before the animation starts, so the owned look already carries it when it
  // appears.
  ShowEndDate(pack);
  return collectAnimation->PlayThenWhenPausedAsync(std::move(token));
}

void SeasonalPackExposer::ShowEndDate(const SeasonalPackInfo& pack) {
  remainingTimeText->SetValue(DateText(pack.endDate));
}

}  // namespace quillory
