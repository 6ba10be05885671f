/*
 * Checks how the grid is shown: zoom and scrolling, the picture for sharing, the contrast of the
 * lines, the look of a finished grid and the size of the clues. The line checks locate edges from
 * the live board's items and read their colours from a grabbed image, so the two must match; they
 * serve both a small board built alone and the real screen after its last word. The clue check
 * first confirms the room and zoom that the real screen gives the grid, then measures the clues of
 * the configured levels on a separate board.
 */
#include "common/localisation_pref_service.h"
#include "common/user_info_service.h"
#include "economy/entitlements/stop_ads_service.h"
#include "platform/storage/assets.h"
#include "play/end/end_game_menu.h"
#include "play/grid/clue_type.h"
#include "play/grid/grid_screen_shoot.h"
#include "play/model/grid_provider.h"
#include "support/contrast.h"
#include "support/levels.h"
#include "support/player.h"
#include "ui/dark_mode_manager.h"

namespace quillory {
namespace {

// From here on the grids are at their largest.
constexpr int LargeLevel = 58;

struct Zoom : testing::Test {
  // The members below are initialised before this body runs, so the level is already open when the
  // flag is cleared, and a test that finds it set knows that its own zooming did it.
  Zoom() { UserInfoService::SetPlayerAlreadyZoomed(false); }

  // Only the centre has to be visible, so a square cut by the view's edge can still count.
  bool IsInSight(GridPosition position) const {
    const SquareExposer& square = screen.GridView().GetSquareExposer(position);
    return view->boundingRect().contains(square.mapToItem(view, square.boundingRect().center()));
  }

  bool IsWhollyInSight(GridPosition position) const {
    const SquareExposer& square = screen.GridView().GetSquareExposer(position);
    return view->boundingRect().contains(square.mapRectToItem(view, square.boundingRect()));
  }

  // Taps the square until it is selected in that word.
  void Select(GridPosition position, const GridWordDefinition& word) {
    for (int tap = 0; tap < 2 && screen.CurrentWordDefinition().wordIndex != word.wordIndex; ++tap)
      Player::TapSquare(game, position);
    ASSERT_EQ(screen.CurrentWordDefinition().wordIndex, word.wordIndex);
  }

  // The word is read after the wait, because the action before it may have moved the selection to
  // another word.
  void ExpectTheWordsStartInSight(const std::string& after) {
    game.Advance(1s);
    const GridWordDefinition word = screen.CurrentWordDefinition();
    EXPECT_TRUE(IsWhollyInSight(word.definitionSquarePosition)) << after << ": the clue of " << word.word;
    EXPECT_TRUE(IsWhollyInSight(word.firstLetterPosition)) << after << ": the first letter of " << word.word;
  }

  // The game has to come first, then the launch, as the view is looked up in the opened screen.
  Driver game;
  GameplayMenu& screen = Player::LaunchAtLevel(game, LargeLevel);
  VantorPinchableScrollRect* view = game.Find<VantorPinchableScrollRect>();
};

TEST_F(Zoom, TheButtonTheWheelAndAPinchAllZoomInAndAllTheWayOut) {
  const GridPosition selected = screen.CurrentLetterPosition();
  // The button is a toggle and ignores the direction, so it relies on starting from a grid that is
  // not zoomed. The pinch goes from 60 to 200 to zoom in and the reverse to zoom out.
  const std::function<void(bool)> ways[] = {[&](bool) { game.Tap("zoomButton"); },
                                            [&](bool in) { game.Wheel(view, in ? 1 : -1); },
                                            [&](bool in) { game.Pinch(view, in ? 60 : 200, in ? 200 : 60); }};
  for (const auto& zoom : ways) {
    zoom(true);
    game.Advance(1s);
    EXPECT_GT(screen.GridView().scale(), 2);
    zoom(false);
    game.Advance(1s);
    // Zooming out has to land on exactly 1, not merely near it, before the next way begins.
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
  // Without the square out of sight here, the loop below would not show that the view comes back
  // to the selection.
  EXPECT_FALSE(IsInSight(selected));

  for (std::size_t word = 0; word < Player::Grid().Words().size(); ++word) {
    game.Tap("nextWordButton");
    game.Advance(0.3s);
    EXPECT_TRUE(IsInSight(screen.CurrentLetterPosition())) << word;
  }
}

TEST_F(Zoom, KeepsTheSelectedWordsClueAndFirstLetterInSight) {
  const auto words = Player::Grid().Words();
  // Down words count as 0, so this picks the longest across word, the first of them on a tie.
  const GridWordDefinition longest = std::ranges::max(
      words, {}, [](const GridWordDefinition& word) { return word.isHorizontal ? word.letters.size() : 0; });
  const auto squares = GridData::GetWordSquarePose(longest);
  // The last letter is the farthest from the clue, so a zoom centred on the selection alone could
  // leave the word's start outside the view.
  Select(squares.back(), longest);
  game.Tap("zoomButton");
  ExpectTheWordsStartInSight("a zoom at its last letter");

  game.Tap("zoomButton");
  game.Advance(1s);
  Select(squares.front(), longest);
  game.Tap("zoomButton");
  // The last letter is left out, so a word of five gets four letters and is not completed by the
  // typing.
  for (std::size_t letter = 0; letter + 1 < squares.size(); ++letter) {
    Player::Type(game, longest.word.substr(letter, 1));
    ExpectTheWordsStartInSight(fmt::format("typing letter {}", letter + 1));
  }

  for (int word = 0; word < 5; ++word) {
    game.Tap("nextWordButton");
    ExpectTheWordsStartInSight(fmt::format("the next word, {} times", word + 1));
  }

  // The letter in sight farthest down and right, whose word starts further up or left.
  GridPosition farthest{0, 0};
  // Squares are ranked by column plus row: (4, 9) with 13 beats (6, 6) with 12, and on a tie the
  // one met first stays.
  for (const GridPosition position : Player::Grid().Positions())
    if (Player::Grid().IsModifiable(position) && IsWhollyInSight(position) &&
        position.x + position.y > farthest.x + farthest.y)
      farthest = position;
  Player::TapSquare(game, farthest);
  ExpectTheWordsStartInSight("a tap");
  game.Screenshot("gameplay-zoomed-word-in-sight");
}

TEST(GridView, AGridOneSquareWideIsFocusedOnItsMiddle) {
  // With one column there is no span to take a fraction of (0 of 0), so the middle, 0.5, is
  // expected. The last of ten rows gives 0, which means that the vertical value is counted from
  // the bottom.
  EXPECT_EQ(GridScrollViewExposer::FocusTargetFor({0, 9}, 1, 10), QPointF(0.5, 0));
}

TEST(GridView, ThePictureForSharingIgnoresProgressAndLeavesNothingBehind) {
  Driver game;
  Player::LaunchAtLevel(game, 1);
  const auto blank = game.Await(GridScreenShoot::TakeScreenshot({}));
  Player::SolveSelectedWord(game);
  ASSERT_TRUE(blank);
  // A centre that differs from the corner rules out a picture of one flat colour, for which the
  // comparison below would prove nothing.
  EXPECT_NE(blank->pixel(blank->rect().center()), blank->pixel(0, 0));
  EXPECT_EQ(game.Await(GridScreenShoot::TakeScreenshot({})), blank);
  // The object that takes the picture is given one step to go away.
  game.Step();
  EXPECT_FALSE(game.Find<GridScreenShoot>());
}

// The colour of a square beside an edge: the commonest of the pixels near it, as the strokes of its text and their
// smoothing vary.
QColor Surface(const QImage& picture, QPoint edge, QPoint away) {
  // Swapping the coordinates turns a step across the edge into one along it: (1, 0) becomes (0,
  // 1). This holds for steps along an axis, the kind used here.
  const QPoint along(away.y(), away.x());
  std::map<QRgb, int> counts;
  // Starting three pixels away keeps the line and its smoothing out of the sample. Five distances
  // by five offsets give 25 pixels, all of which must lie inside the picture.
  for (int distance = 3; distance <= 7; ++distance)
    for (int side = -2; side <= 2; ++side) ++counts[picture.pixel(edge + distance * away + side * along)];
  return QColor(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

// Along the edge from `from` by `along`, how often the line stands out from the squares on both sides of it.
double ShareStandingOut(const QImage& picture, QPointF from, QPointF along, QPoint across) {
  int standing = 0;
  // Nine points at the tenths between the ends; the ends themselves are left out because other
  // lines meet there.
  for (int step = 1; step < 10; ++step) {
    const QPoint edge = (from + along * step / 10).toPoint();
    const QColor before = Surface(picture, edge, -across);
    const QColor after = Surface(picture, edge, across);
    double line = 0;
    // After rounding, a thin line can lie on either side of the edge, so both pixels are tried and
    // the better one counts. For each, the weaker of its two contrasts is taken: 3.0 against one
    // square and 1.2 against the other counts as 1.2 and fails the 1.5 below.
    for (const QPoint at : {edge - across, edge})
      line =
          std::max(line, std::min(Contrast(picture.pixelColor(at), before), Contrast(picture.pixelColor(at), after)));
    standing += line >= 1.5;
  }
  // The callers ask for at least 0.5, which takes five points of the nine, since four give only
  // 0.44.
  return standing / 9.0;
}

// Every edge between two squares, and the divider of every two-clue square, as the picture shows them.
void ExpectLinesStandOutIn(const QImage& picture, const GridExposer& board, const GridData& grid,
                           const std::string& state) {
  // Takes a point as fractions of the square, so (0, 1) is its bottom left corner, and gives its
  // place in the window at the board's present position and scale.
  const auto corner = [&](GridPosition position, QPointF at) {
    const SquareExposer& square = board.GetSquareExposer(position);
    return square.mapToScene({at.x() * square.width(), at.y() * square.height()});
  };
  for (const GridPosition position : grid.Positions()) {
    // Each square answers for its left and top edges only, so an inner edge is checked once and
    // the outer border not at all. A grid of 4 by 3 squares has 9 upright and 8 level edges to
    // check.
    if (position.x > 0) {
      const QPointF top = corner(position, {0, 0});
      EXPECT_GE(ShareStandingOut(picture, top, corner(position, {0, 1}) - top, {1, 0}), 0.5)
          << fmt::format("{}: left of {}", state, position);
    }
    if (position.y > 0) {
      const QPointF left = corner(position, {0, 0});
      EXPECT_GE(ShareStandingOut(picture, left, corner(position, {1, 0}) - left, {0, 1}), 0.5)
          << fmt::format("{}: above {}", state, position);
    }
  }
  for (const GridWordDefinition& word : grid.Words()) {
    // The divider is the top edge of the second clue, so first clues have nothing to measure.
    if (word.isFirstDefinition) continue;
    const QQuickItem* second = board.GetSquareExposer(word.definitionSquarePosition).GetDefinitionRectTransform(false);
    const QPointF left = second->mapToScene({0, 0});
    EXPECT_GE(ShareStandingOut(picture, left, second->mapToScene({second->width(), 0}) - left, {0, 1}), 0.5)
        << fmt::format("{}: the divider at {}", state, word.definitionSquarePosition);
  }
}

// A two-clue square at (0, 0): OWL down from (1, 0), and AWAY along the second row.
constexpr std::string_view Owl = R"(difficulty: Easy

# O # #
A W A Y
# L # #

right-down  OWL   Night hunter
down-right  AWAY  Not here
)";

// Draws the grid in one state of its squares after another, and reads its lines off the screen.
struct GridLines : testing::Test {
  GridLines() {
    board.setPosition({10, 10});
    board.SetMaxContainerSize({136, 104});
    board.InitGrid(grid, {});
  }

  // Clue squares and letter squares are set separately, and black squares are left as they are.
  // Untyped squares get the letter 0, which clears what an earlier state typed.
  void Show(LetterExposer::VisualState state, bool typed, bool clueSelected) {
    for (const GridWordDefinition& word : grid.Words())
      board.GetSquareExposer(word.definitionSquarePosition)
          .SetDefinitionVisualState(
              clueSelected ? DefinitionExposer::VisuaState::Selected : DefinitionExposer::VisuaState::NotSelected,
              word.isFirstDefinition);
    for (const GridPosition position : grid.Positions())
      if (grid.GetSquare(position).isLetter && !grid.GetSquare(position).IsBlackSquare()) {
        board.GetSquareExposer(position).SetLetter(typed ? u'W' : 0);
        board.GetSquareExposer(position).SetLetterVisualState(state, false);
      }
  }

  // The tasks are started together and not awaited; the steps taken before the next grab give them
  // time to run.
  void Solve() {
    for (const GridPosition position : grid.Positions())
      if (grid.GetSquare(position).isLetter && !grid.GetSquare(position).IsBlackSquare())
        board.Tasks().Spawn(board.GetSquareExposer(position).SetValidated({}));
  }

  void ExpectLinesStandOut(const std::string& state) {
    game.Step(30);
    ExpectLinesStandOutIn(game.Grab(), board, grid, state);
  }

  Driver game;
  GridData grid{TestLevels::Parse(Owl)};
  // The window must exist before the board is created in it. Scaling from the top left corner
  // keeps that corner at (10, 10), so at a larger zoom the board grows only right and down.
  GridExposer& board = [this]() -> GridExposer& {
    game.OpenEmptyWindow();
    return game.Create<GridExposer>("GridBoard { transformOrigin: Item.TopLeft }");
  }();
};

TEST_F(GridLines, StandOutInEveryStateOfTheSquaresInBothThemesAndAtEveryZoom) {
  // Two themes, four zooms and six states make 48 pictures. The fractional zooms put edges between
  // whole pixels, where a thin line is most easily lost.
  for (const bool dark : {false, true})
    for (const double zoom : {1.0, 1.3, 1.7, 2.6}) {
      DarkModeManager::Instance().ToggleDarkMode(dark);
      board.setScale(zoom);
      const std::string theme = fmt::format("{} at {}", dark ? "dark" : "light", zoom);
      Show(LetterExposer::NotSelected, false, false);
      ExpectLinesStandOut(theme + ", empty");
      Show(LetterExposer::NotSelected, true, true);
      ExpectLinesStandOut(theme + ", typed");
      Show(LetterExposer::WordSelected, true, false);
      ExpectLinesStandOut(theme + ", in the selected word");
      Show(LetterExposer::SquareSelected, true, true);
      ExpectLinesStandOut(theme + ", selected");
      Show(LetterExposer::Wrong, true, false);
      ExpectLinesStandOut(theme + ", wrong");
      Show(LetterExposer::NotSelected, true, false);
      Solve();
      ExpectLinesStandOut(theme + ", solved");
      game.Screenshot(fmt::format("grid-lines-{}-{}", dark ? "dark" : "light", zoom));
      // Rebuilds the squares, so that the solved state does not carry over into the next theme or
      // zoom.
      board.InitGrid(grid, {});
    }
}

// How opaque the item is shown, with everything above it.
double ShownOpacity(const QQuickItem* item) {
  // Opacities multiply: an item at 0.5 inside a parent at 0.5 is shown at 0.25. A null item gives
  // 1, so a part that is not found never passes for dimmed.
  double opacity = 1;
  for (; item; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

TEST(GridView, AFinishedGridIsShownWholeWithItsLinesBeforeTheScreenLeaves) {
  for (const auto [size, dark] : {std::pair{QSize(360, 640), false}, std::pair{QSize(768, 1024), true}}) {
    Driver game;
    GameplayMenu& screen = Player::LaunchAtLevel(game, LargeLevel, size);
    InfiniteStopAdsService::SetStopAdsPurchased(true);
    DarkModeManager::Instance().ToggleDarkMode(dark);
    // The grid is solved while zoomed in, so the scale of 1 expected at the end has to come from
    // the screen itself.
    game.Tap("zoomButton");
    game.Advance(1s);
    Player::SolveGrid(game);

    const auto* view = game.Find<VantorPinchableScrollRect>();
    GridExposer& board = screen.GridView();
    QImage last;
    double lastScale = 0;
    bool whole = false;
    bool offersZoomIn = false;
    // Watches frame by frame until the screen begins to leave, at most 300 frames. The conditions
    // are tested before the grab, so the values kept come from the last frame in which the view
    // was still fully opaque. If no frame qualified, the scale would stay 0 and fail below.
    for (int frame = 0; frame < 300 && game.Find("zoomButton") && ShownOpacity(view) == 1 && !game.Find<EndGameMenu>();
         ++frame) {
      last = game.Grab();
      lastScale = board.scale();
      whole = view->mapRectToScene(view->boundingRect()).contains(board.mapRectToScene(board.boundingRect()));
      offersZoomIn = game.Find("zoomButton")->property("zoomIn").toBool();
      game.Step();
    }
    const std::string row = fmt::format("{}x{}", size.width(), size.height());
    EXPECT_EQ(lastScale, 1) << row;
    EXPECT_TRUE(whole) << row;
    EXPECT_TRUE(offersZoomIn) << row << ": a whole grid under the zoom-out icon";
    ExpectLinesStandOutIn(last, board, Player::Grid(), row);
    if (const QString folder = qEnvironmentVariable("QUILLORY_SCREENSHOTS"); !folder.isEmpty())
      last.save(QString("%1/gameplay-finished-%2.png").arg(folder, QString::fromStdString(row)));
  }
}

// Once the last word is solved, nothing is left to type: the clue bar and the keyboard rest, dimmed, while the grid
// is admired and before the screen leaves.
TEST(GridView, AFinishedGridDimsItsClueBarAndKeyboardBeforeTheScreenLeaves) {
  Driver game;
  Player::LaunchAtLevel(game, 2);
  Player::SolveGrid(game);
  const auto* header = game.Find("settingsButton");
  const auto dimmed = [&](const char* part) { return ShownOpacity(game.Find(part)) <= 0.6; };
  // All three must hold at the same moment: a header still at full opacity shows that the parts
  // are dimmed by themselves and not by the whole screen fading out.
  EXPECT_TRUE(game.RunUntil([&] { return dimmed("clueBar") && dimmed("keyQ") && ShownOpacity(header) == 1; }, 3s));
  game.Screenshot("gameplay-finished-at-rest");
}

// Zero for a text that does not fit.
double ShownPixelSize(QQuickItem& text) {
  // The text's layout has to be up to date before its content size is read.
  text.ensurePolished();
  const bool fits = text.property("contentWidth").toDouble() <= text.width() + 1 &&
                    text.property("contentHeight").toDouble() <= text.height() + 1;
  // The size is that of the font in use, times the item's own scale: 20 pixels at 0.5 count as 10.
  // A text that overflows gives 0, which is below any positive minimum.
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
    // One language is shown dark and the others light. The parameter is a character pointer, so
    // without the std::string the comparison would be of addresses, not of text.
    DarkModeManager::Instance().ToggleDarkMode(GetParam() == std::string("de"));
    game.Screenshot(fmt::format("gameplay-largest-{}-{}", GetParam(), zoomed ? "zoomed" : "whole"));

    const QSizeF view = game.Find<GridScrollViewExposer>()->size();
    // This and the zoom check below tie the listed room and scale to the real screen. They stop
    // the test on a mismatch, as the sizes measured on the separate board would then say nothing
    // about what a player sees.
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
      // The zoom is worked out for each grid, since it depends on the grid's width and height. The
      // board itself stays unscaled, so the factor is applied in the comparison: 6 pixels at a
      // zoom of 2 count as 12.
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

// Each language becomes a test of its own, with its code as the name's ending, so a failure shows
// which language it is in.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedClues, testing::Values("en", "fr", "de", "it", "nl"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace quillory
