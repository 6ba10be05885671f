#include "common/localisation_pref_service.h"
#include "common/user_info_service.h"
#include "platform/storage/assets.h"
#include "play/grid/clue_type.h"
#include "play/grid/grid_screen_shoot.h"
#include "play/model/grid_provider.h"
#include "support/player.h"
#include "ui/dark_mode_manager.h"

namespace quillory {
namespace {

// From here on the grids are at their largest.
constexpr int LargeLevel = 58;

struct Zoom : testing::Test {
  Zoom() { UserInfoService::SetPlayerAlreadyZoomed(false); }

  bool IsInSight(GridPosition position) const {
    const SquareExposer& square = screen.GridView().GetSquareExposer(position);
    return view->boundingRect().contains(square.mapToItem(view, square.boundingRect().center()));
  }

  Driver game;
  GameplayMenu& screen = Player::LaunchAtLevel(game, LargeLevel);
  VantorPinchableScrollRect* view = game.Find<VantorPinchableScrollRect>();
};

TEST_F(Zoom, TheButtonTheWheelAndAPinchAllZoomInAndAllTheWayOut) {
  const GridPosition selected = screen.CurrentLetterPosition();
  const std::function<void(bool)> ways[] = {[&](bool) { game.Tap("zoomButton"); },
                                            [&](bool in) { game.Wheel(view, in ? 1 : -1); },
                                            [&](bool in) { game.Pinch(view, in ? 60 : 200, in ? 200 : 60); }};
  for (const auto& zoom : ways) {
    zoom(true);
    game.Advance(1s);
    EXPECT_GT(screen.GridView().scale(), 2);
    zoom(false);
    game.Advance(1s);
    EXPECT_EQ(screen.GridView().scale(), 1);
    EXPECT_FALSE(view->Zoomed());
  }
  EXPECT_EQ(screen.CurrentLetterPosition(), selected);
  EXPECT_TRUE(UserInfoService::PlayerAlreadyZoomed());
}

TEST_F(Zoom, ADragScrollsWithoutSelectingAndTheViewFollowsTheSelection) {
  const GridPosition selected = screen.CurrentLetterPosition();
  game.Tap("zoomButton");
  game.Advance(1s);
  game.Screenshot("gameplay-zoomed");
  game.Drag(view, {-150, -200});
  game.Advance(1s);
  EXPECT_EQ(screen.CurrentLetterPosition(), selected);
  EXPECT_FALSE(IsInSight(selected));

  for (std::size_t word = 0; word < Player::Grid().Words().size(); ++word) {
    game.Tap("nextWordButton");
    game.Advance(0.3s);
    EXPECT_TRUE(IsInSight(screen.CurrentLetterPosition())) << word;
  }
}

TEST(GridView, AGridOneSquareWideIsFocusedOnItsMiddle) {
  EXPECT_EQ(GridScrollViewExposer::FocusTargetFor({0, 9}, 1, 10), QPointF(0.5, 0));
}

TEST(GridView, ThePictureForSharingIgnoresProgressAndLeavesNothingBehind) {
  Driver game;
  Player::LaunchAtLevel(game, 1);
  const auto blank = game.Await(GridScreenShoot::TakeScreenshot({}));
  Player::SolveSelectedWord(game);
  ASSERT_TRUE(blank);
  EXPECT_NE(blank->pixel(blank->rect().center()), blank->pixel(0, 0));
  EXPECT_EQ(game.Await(GridScreenShoot::TakeScreenshot({})), blank);
  game.Step();
  EXPECT_FALSE(game.Find<GridScreenShoot>());
}

// Zero for a text that does not fit.
double ShownPixelSize(QQuickItem& text) {
  text.ensurePolished();
  const bool fits = text.property("contentWidth").toDouble() <= text.width() + 1 &&
                    text.property("contentHeight").toDouble() <= text.height() + 1;
  return fits ? text.property("fontInfo").value<QJSValue>().property("pixelSize").toNumber() * text.scale() : 0;
}

struct ShippedClues : testing::TestWithParam<const char*> {};

// The level tools refuse a clue below these sizes; here the scene itself shows every clue, in the room and at the zoom
// that the gameplay screen really gives the grid.
TEST_P(ShippedClues, AreReadWithoutZoomAtTheReferenceSizeAndZoomedInTheSmallestWindow) {
  for (const auto& [name, room, zoomed, smallest] : ClueType::ReadingScreens) {
    Driver game;
    LocalisationPrefService::SetPrefToLanguage(GetParam());
    GameplayMenu& screen = Player::LaunchAtLevel(game, LargeLevel);
    game.Resize(zoomed ? Stage::MinimumSize : Stage::ReferenceSize);
    game.Advance(3s);
    if (zoomed) game.Tap("zoomButton");
    game.Advance(1s);
    DarkModeManager::Instance().ToggleDarkMode(GetParam() == std::string("de"));
    game.Screenshot(fmt::format("gameplay-largest-{}-{}", GetParam(), zoomed ? "zoomed" : "whole"));

    const QSizeF view = game.Find<GridScrollViewExposer>()->size();
    ASSERT_EQ(view.toSize() - QSize(GridExposer::Border, GridExposer::Border), room.toSize()) << name;
    const QSize size(Player::Grid().GridWidth(), Player::Grid().GridHeight());
    const double zoom = screen.GridView().scale();
    ASSERT_NEAR(zoom, zoomed ? ClueType::ZoomButtonScale(size) : 1, 0.01) << name;

    auto& board = game.Create<GridExposer>("GridBoard {}");
    board.SetMaxContainerSize(view);
    const auto design =
        GameConfigAsset::FromJson(Assets::Instance().LoadConfig(fmt::format("GridConfig_{}", GetParam())));
    for (int level = 0; level < design.GridCount(); ++level) {
      const GridData grid(design.GetConfig(level));
      board.InitGrid(grid, {});
      const double gridZoom = zoomed ? ClueType::ZoomButtonScale({grid.GridWidth(), grid.GridHeight()}) : 1;
      for (const GridWordDefinition& word : grid.Words()) {
        const QQuickItem* clue =
            board.GetSquareExposer(word.definitionSquarePosition).GetDefinitionRectTransform(word.isFirstDefinition);
        EXPECT_GE(gridZoom * ShownPixelSize(*clue->findChild<QQuickItem*>("clueText")), smallest)
            << name << ", " << level << ": " << word.Definition;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedClues, testing::Values("en", "fr", "de", "it", "nl"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace quillory
