/*
 * Lists the screens and popups that navigation can open. `MakeNavigationConfig` fills one
 * configuration through `AddView` and `AddPopup`, which turn an id into a definition with its
 * layout. The scene passes the result to its `NavigationManager`.
 */
#include "app/navigation_setup.h"

#include "economy/popups/product_popup_definitions.h"
#include "platform/core/enum_name.h"

namespace quillory {
namespace {

using enum PopupPriority;
using enum PopupDuplicationType;

// Becomes the last argument of the view's definition: `Keep` is passed as true, `Release` as
// false.
enum class OnClose { Keep, Release };

void AddView(NavigationConfig& config, ViewEntityId id, std::string layout, OnClose onClose) {
  config.views.push_back(std::make_unique<AddressableViewDefinition>(id, std::move(layout), onClose == OnClose::Keep));
}

// The layout of a popup is named after its id.
template <class Definition = AddressablePopupDefinition>
void AddPopup(NavigationConfig& config, PopupEntityId id, PopupPriority priority,
              PopupDuplicationType duplication = Merge) {
  // `PopupEntityId::Shop` gives the layout "Shop", so renaming an enumerator means renaming its
  // layout too. Any `Definition` must accept the traits and this name.
  config.popups.push_back(std::make_unique<Definition>(PopupTraits{id, priority, duplication}, EnumName(id)));
}

}  // namespace

NavigationConfig MakeNavigationConfig() {
  // A screen closes before the next opens: the offers that follow a grid must see the level before it advances.
  NavigationConfig config{.transitionsRules = {.defaultType = TransitionType::CloseOpen},
                          .depths = {.standardDepth = 100, .backDepth = 10, .depthStep = 10}};

  // Views pass their layout explicitly because id and layout differ: `Game` opens "GameplayMenu".
  AddView(config, ViewEntityId::Game, "GameplayMenu", OnClose::Keep);
  AddView(config, ViewEntityId::EndGame, "EndGameMenu", OnClose::Keep);
  // The one view that is not kept when it closes.
  AddView(config, ViewEntityId::Profile, "ProfileMenu", OnClose::Release);

  // A popup must outrank every popup that awaits it.
  AddPopup(config, PopupEntityId::PopupWithOneButton, Extreme, Additive);
  // These general popups share the highest rank used here, so they also outrank the `High` ones.
  // They alone replace the default `Merge`.
  AddPopup(config, PopupEntityId::PopupWithTwoButtons, Extreme, Additive);
  AddPopup(config, PopupEntityId::PopupWithoutButton, Extreme, Additive);
  AddPopup(config, PopupEntityId::GameplayTutorial, Normal);
  AddPopup(config, PopupEntityId::PointRankPopup, Normal);
  AddPopup(config, PopupEntityId::RateTheGame, Normal);
  AddPopup(config, PopupEntityId::DailyReward, Normal);
  AddPopup(config, PopupEntityId::FiveDaysDailyReward, High);
  AddPopup(config, PopupEntityId::Shop, Normal);
  // Offers and season packs differ from the other popups in their definition type, while the
  // layout still comes from the id: each season needs a layout of its own, such as
  // "SeasonalPackSpring".
  for (const auto id : {PopupEntityId::StopAdsPresentation, PopupEntityId::FirstBuyOffer, PopupEntityId::SpecialOffer})
    AddPopup<AdressableOfferPresentationPopup>(config, id, High);
  for (const auto id : {PopupEntityId::SeasonalPackSpring, PopupEntityId::SeasonalPackSummer,
                        PopupEntityId::SeasonalPackAutumn, PopupEntityId::SeasonalPackWinter})
    AddPopup<AddressableSeasonPopup>(config, id, High);
  AddPopup(config, PopupEntityId::LeagueRanking, Normal);
  // Outranks `LeagueRanking`, as does `EditLeagueName`, so either can be awaited from the ranking
  // under the rule above.
  AddPopup(config, PopupEntityId::LeagueReward, High);
  AddPopup(config, PopupEntityId::EditLeagueName, High);
  AddPopup(config, PopupEntityId::LeagueNotInGroupPopup, Normal);
  AddPopup(config, PopupEntityId::RewardPresentationPopup, Normal);
  return config;
}

}  // namespace quillory
