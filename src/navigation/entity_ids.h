/*
 * Gives the ids by which screens and popups are opened and their definitions found; the config
 * check skips None, and the popup numbers have gaps, as from 11 to 15.
 */
#pragma once

namespace quillory {

enum class ViewEntityId { None = 0, Game = 1, EndGame = 2, Profile = 3 };

enum class PopupEntityId {
  None = 0,
  PopupWithOneButton = 1,
  PopupWithTwoButtons = 2,
  PopupWithoutButton = 3,
  DailyReward = 4,
  FiveDaysDailyReward = 5,
  GameplayTutorial = 6,
  PointRankPopup = 7,
  RateTheGame = 8,
  Shop = 10,
  StopAdsPresentation = 11,
  FirstBuyOffer = 15,
  SpecialOffer = 16,
  SeasonalPackSpring = 17,
  SeasonalPackSummer = 18,
  SeasonalPackAutumn = 19,
  SeasonalPackWinter = 20,
  RewardPresentationPopup = 21,
  EditLeagueName = 22,
  LeagueNotInGroupPopup = 23,
  LeagueReward = 24,
  LeagueRanking = 25,
};

}  // namespace quillory
