#include "platform/storage/settings.h"
#include "play/model/progress/level_progression.h"
#include "settings/rating/popup_rating.h"
#include "settings/rating/rate_the_game_popup_service.h"
#include "standins/store_review_stand_in.h"
#include "support/fake_desktop.h"
#include "support/player.h"
#include "support/sound_recorder.h"

namespace quillory {
namespace {

using LevelProgressionService::SetCurrentLevelIndex;
using RateTheGamePopupService::ShouldShowRateTheGamePopup;
using testing::ElementsAre;
using testing::IsEmpty;

StoreReviewStandIn& Store() { return Process::Current().Get<StoreReviewStandIn>(); }

// The gameplay screen of the first level that asks, with the prompt over it.
struct Prompt : Driver {
  // The level must be set and the key removed before Launch, or the prompt waited for here might
  // not come.
  Prompt() {
    Player::StartAtLevel(*this, 3);
    Preferences().DeleteKey("RateTheGamePopupAlreadyShown");
    Launch();
    WaitFor<PopupRating>();
  }

  void TapStar(int star) { Tap(QString("star%1").arg(star)); }

  void Rate(int stars) {
    TapStar(stars);
    Tap("rateButton");
    Player::WaitForGrid(*this);
  }

  // One character a star, once they have come to rest.
  std::string Stars() {
    Advance(1s);
    std::string stars;
    // With three stars lit the result is "***..". The stars must be on the screen, so this needs
    // the popup to be open.
    for (int star = 1; star <= 5; ++star)
      stars += Find(QString("star%1").arg(star))->property("shine").toDouble() > 0 ? '*' : '.';
    return stars;
  }
};

// Moves the current level as it goes and leaves it at 39, so a test that needs a certain level has
// to set it again afterwards.
std::vector<int> DueLevels() {
  std::vector<int> levels;
  for (int level = 0; level < 40; ++level) {
    SetCurrentLevelIndex(level);
    if (ShouldShowRateTheGamePopup()) levels.push_back(level);
  }
  return levels;
}

TEST(Rating, IsDueEveryElevenLevelsBeyondTheLastAnswered) {
  Driver game;
  EXPECT_THAT(DueLevels(), ElementsAre(3, 14, 25, 36));
  // The answer counts for the current level, so 14 is set first. It settles level 3 as well,
  // leaving 25 and 36.
  SetCurrentLevelIndex(14);
  RateTheGamePopupService::SetRateTheGamePopupShown();
  game.RestartProcess();
  EXPECT_THAT(DueLevels(), ElementsAre(25, 36));
}

TEST(Rating, StarsFollowTheLastTapEvenWhileTheyAreStillLighting) {
  Prompt game;
  game.Screenshot("rating-unrated");
  SoundRecorder sounds;
  game.Tap("rateButton");
  EXPECT_EQ(game.Stars(), ".....") << "nothing to confirm yet";

  game.TapStar(3);
  game.TapStar(3);
  EXPECT_EQ(game.Stars(), "***..");
  // Of the three taps since the recording began, one on the button and two on the third star, only
  // one makes a sound.
  EXPECT_EQ(sounds.Take().size(), 1);
  game.Screenshot("rating");

  // The single star is tapped at once, a few frames in, or 60 frames after the five, so leftovers
  // of the earlier lighting would show as extra stars.
  for (const int frames : {0, 3, 60}) {
    game.TapStar(5);
    game.Step(frames);
    game.TapStar(1);
    EXPECT_EQ(game.Stars(), "*....") << frames;
  }
}

TEST(Rating, AnythingShortOfFiveStarsPutsThePromptOffToItsNextLevel) {
  const std::map<std::string, std::function<void(Prompt&)>> answers{
      {"close", [](Prompt& game) { game.Tap("closeButton"); }},
      {"back key", [](Prompt& game) { game.PressBack(); }},
      {"background", [](Prompt& game) { game.TapAt({10, 100}); }},
      {"four stars", [](Prompt& game) { game.Rate(4); }},
  };
  // Each answer gets a fresh Prompt, since the one before has already put level 3 behind it.
  for (const auto& [name, answer] : answers) {
    SCOPED_TRACE(name);
    Prompt game;
    game.TapText("Enjoying Quillory?");
    game.Advance(1s);
    ASSERT_TRUE(game.Find<PopupRating>()) << "the card is not the background";
    answer(game);
    Player::WaitForGrid(game);
    EXPECT_EQ(Store().launches, 0);
    game.RestartProcess();
    EXPECT_THAT(DueLevels(), ElementsAre(14, 25, 36));
  }
}

TEST(Rating, FiveStarsLeadToTheReviewOrElseTheStorePageAndEndTheAsking) {
  struct Row {
    std::optional<ReviewError> request, launch;
    int launches;
    std::string logged;
  };
  // With no error the review is launched once and no link opens. A failed request means no launch,
  // while a failed launch still counts as one; both open the store page instead.
  for (const Row& row :
       {Row{{}, {}, 1, ""}, Row{ReviewError::StoreNotFound, {}, 0, "requestReviewOperation Error: StoreNotFound"},
        Row{{}, ReviewError::LaunchFailed, 1, "launchReviewOperation Error: LaunchFailed"}}) {
    SCOPED_TRACE(row.logged);
    Prompt game;
    Store().requestError = row.request;
    Store().launchError = row.launch;
    game.Rate(5);
    EXPECT_EQ(Store().launches, row.launches);
    if (row.logged.empty()) {
      EXPECT_THAT(FakeDesktop::Instance().openedLinks, IsEmpty());
    } else {
      EXPECT_EQ(game.log.Take(row.logged), 1);
      EXPECT_THAT(FakeDesktop::Instance().openedLinks, ElementsAre(Settings::Instance().Text("storePageUrl")));
    }
    game.RestartProcess();
    // None of the forty levels is due any more, even where the review itself failed.
    EXPECT_THAT(DueLevels(), IsEmpty());
  }
}

TEST(Rating, APromptLeftUnansweredComesBackUnrated) {
  Prompt game;
  game.TapStar(5);
  // Five stars were tapped but not confirmed, so neither a rating nor an answer may outlast the
  // relaunch.
  game.Relaunch();
  game.WaitFor<PopupRating>();
  EXPECT_EQ(game.Stars(), ".....");
}

}  // namespace
}  // namespace quillory
