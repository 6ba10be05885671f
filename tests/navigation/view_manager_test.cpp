#include "navigation/navigation_manager.h"
#include "platform/core/enum_name.h"
#include "support/driver.h"

namespace quillory {
namespace {

using enum TransitionResult;
using enum ViewEntityId;
using testing::ElementsAre;

// Each step takes a frame and is noted, as "Game.Open(Profile)", when it begins.
class NotingView : public IViewEntity {
 public:
  NotingView(ViewEntityId id, std::vector<std::string>& notes) : id(id), notes(notes) {}

  ViewEntityId Id() const override { return id; }
  Task<> PrepareOpen(ViewEntityId from, CancellationToken) override { return Step("PrepareOpen", from); }
  Task<> Open(ViewEntityId from, CancellationToken) override { return Step("Open", from); }
  Task<> PrepareClose(ViewEntityId to, CancellationToken) override { return Step("PrepareClose", to); }
  Task<> Close(ViewEntityId to, CancellationToken) override { return Step("Close", to); }

  std::string failingStep;

 private:
  Task<> Step(std::string name, ViewEntityId other) {
    notes.push_back(fmt::format("{}.{}({})", EnumName(id), name, EnumName(other)));
    co_await NextFrame();
    if (name == failingStep) throw std::runtime_error("broken");
  }

  ViewEntityId id;
  std::vector<std::string>& notes;
};

struct Views : testing::Test {
  TransitionResult Go(NotingView& to, bool skipHistory = false) {
    notes.clear();
    return game.Await(manager.TransitTo(&to, false, {}, skipHistory));
  }

  Driver game;
  std::vector<std::string> notes;
  NotingView play{Game, notes}, end{EndGame, notes}, profile{Profile, notes};
  ViewManager manager{{.overrides = {{.to = Profile, .from = EndGame, .type = TransitionType::OpenClose}}}};
};

TEST_F(Views, AMoveWarmsBothViewsUpAndThenFollowsItsRule) {
  Go(play);
  EXPECT_THAT(notes, ElementsAre("Game.PrepareOpen(None)", "Game.Open(None)"));
  Go(end);
  EXPECT_THAT(notes, ElementsAre("Game.PrepareClose(EndGame)", "EndGame.PrepareOpen(Game)", "Game.Close(EndGame)",
                                 "EndGame.Open(Game)"));
  Go(profile);
  EXPECT_THAT(notes, ElementsAre("EndGame.PrepareClose(Profile)", "Profile.PrepareOpen(EndGame)",
                                 "Profile.Open(EndGame)", "EndGame.Close(Profile)"));
}

TEST_F(Views, GoingToAnEarlierViewUnwindsTheHistoryUnlessToldNotTo) {
  for (NotingView* view : {&play, &end, &profile}) Go(*view);
  Go(end, true);
  EXPECT_THAT(manager.History(), ElementsAre(&play, &end, &profile, &end));
  EXPECT_EQ(game.Await(manager.TransitBack(false, {})), Valid);
  EXPECT_EQ(manager.State().current, &profile);
  Go(play);
  EXPECT_THAT(manager.History(), ElementsAre(&play));
  EXPECT_EQ(manager.CanTransitBack(), InvalidNoBackAvailable);
}

TEST_F(Views, ARefusedMoveChangesNothing) {
  EXPECT_EQ(game.Await(manager.TransitBack(false, {})), InvalidWrongFrom);
  Go(play);
  Task<TransitionResult> running = manager.TransitTo(&end, false, {});
  EXPECT_EQ(Go(profile), InvalidIsTransiting);
  EXPECT_EQ(Go(end), InvalidGoToSelf);
  game.Await(std::move(running));
  EXPECT_EQ(game.Await(manager.TransitBackTo(&profile, false, {})), InvalidWrongBackTo);
  EXPECT_THAT(manager.History(), ElementsAre(&play, &end));
}

TEST_F(Views, AFailedStepIsPassedOnAndTheNextMoveIsAccepted) {
  Go(play);
  for (const char* step : {"PrepareOpen", "Open"}) {
    end.failingStep = step;
    EXPECT_THROW(Go(end), std::runtime_error);
    EXPECT_EQ(Go(play), Valid) << step;
  }
}

TEST(TransitionsRules, TheFirstMatchingOverrideWins) {
  using enum TransitionType;
  const TransitionsRules rules{CloseOpen, {{Profile, false, Game, OpenClose, true}, {Profile, true, None, Cross}}};
  for (const auto [from, to, type] : {std::tuple{Game, Profile, OpenClose},
                                      {Profile, Game, OpenClose},
                                      {EndGame, Profile, Cross},
                                      {Profile, EndGame, CloseOpen}})
    EXPECT_EQ(rules.GetTransitionType(from, to), type) << EnumName(from) << " to " << EnumName(to);
}

TEST(ViewDefinitions, EachKindShowsItsScreenOnlyWhileItIsOpen) {
  Driver game;
  game.OpenEmptyWindow();
  const std::string screen =
      R"(ViewExposer { objectName: "{}"; viewIn: f.viewIn; viewOut: f.viewOut; ScreenFrame { id: f } })";
  const auto named = [&](const char* name) { return std::string(screen).replace(screen.find("{}"), 2, name); };
  QQmlComponent prefab(&Stage::Instance().Engine());
  prefab.setData(QByteArray::fromStdString("import Quillory\n" + named("prefab")), QUrl("qrc:/Prefab.qml"));

  NavigationConfig config;
  config.views.push_back(std::make_unique<CanvasViewDefinition>(Game, game.Create<ViewExposer>(named("canvas"))));
  config.views.push_back(std::make_unique<PrefabViewDefinition>(EndGame, prefab));
  config.views.push_back(std::make_unique<AddressableViewDefinition>(Profile, "Splash", false));
  NavigationManager navigation(std::move(config));
  const auto shownAfterOpening = [&](ViewEntityId id) {
    navigation.Open(id);
    game.Advance(1s);
    const auto* shown = game.Find<ViewExposer>();
    return shown && shown->isEnabled() ? shown->objectName().toStdString() : "";
  };

  EXPECT_EQ(game.Find<ViewExposer>(), nullptr);
  EXPECT_EQ(shownAfterOpening(EndGame), "prefab");
  EXPECT_EQ(shownAfterOpening(Game), "canvas");
  EXPECT_EQ(game.Find("prefab"), nullptr);
  shownAfterOpening(Game);
  EXPECT_EQ(game.log.Take("Transition: from Game, to Game  InvalidGoToSelf"), 1);
  shownAfterOpening(Profile);
  EXPECT_EQ(game.log.Take("ViewExposer 'quillory::ViewExposer' is missing when loaded Profile"), 1);
  EXPECT_EQ(shownAfterOpening(Game), "canvas");
}

}  // namespace
}  // namespace quillory
