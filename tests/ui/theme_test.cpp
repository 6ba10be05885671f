#include <algorithm>

#include "support/contrast.h"
#include "support/driver.h"
#include "ui/dark_mode_manager.h"

namespace quillory {
namespace {

// The theme's colours by name, in the light theme and then the dark one.
struct Themes : testing::Test {
  template <class Check>
  void ForBoth(Check check) {
    for (const bool dark : {false, true}) {
      DarkModeManager::Instance().ToggleDarkMode(dark);
      ASSERT_EQ(theme->property("dark").toBool(), dark);
      check(dark);
    }
  }

  QColor Color(const QString& name) const {
    const auto color = theme->property(qPrintable(name)).value<QColor>();
    EXPECT_TRUE(color.isValid()) << name.toStdString();
    return color;
  }

  // What a surface looks like through the popups' scrim.
  QColor Dimmed(const QString& surface) const {
    const QColor scrim = Color("scrim");
    const QColor under = Color(surface);
    const auto mix = [&](double top, double bottom) { return scrim.alphaF() * top + (1 - scrim.alphaF()) * bottom; };
    return QColor::fromRgbF(mix(scrim.redF(), under.redF()), mix(scrim.greenF(), under.greenF()),
                            mix(scrim.blueF(), under.blueF()));
  }

  Driver game;
  QObject* theme = [this] {
    game.OpenEmptyWindow();
    return game.Create("Item { property QtObject theme: Theme }").property("theme").value<QObject*>();
  }();
};

const QString plain = "paper card sunken ";
const QString squares = "square squareInWord squareSolved squareWrong ";

TEST_F(Themes, EveryInkReadsOnItsSurfacesInBothThemes) {
  const QString soft = "accentSoft successSoft dangerSoft goldSoft ";
  const std::pair<const char*, QString> surfacesOf[] = {
      {"ink", plain + soft + squares + "clue keyboard key"},
      {"inkSoft", plain + soft + squares + "keyboard key"},
      {"inkOnFill", "accentFill successFill dangerFill clueSelected squareBlack"},
      {"inkOnGold", "gold squareSelected"},
      {"accentInk", plain + "accentSoft"},
      {"successInk", plain + squares + "successSoft"},
      {"dangerInk", plain + "dangerSoft squareWrong"},
      {"goldInk", plain + "goldSoft accentSoft"},
  };
  ForBoth([&](bool dark) {
    for (const auto& [ink, surfaces] : surfacesOf)
      for (const QString& surface : surfaces.split(' ')) {
        SCOPED_TRACE(fmt::format("{} on {}, dark: {}", ink, surface.toStdString(), dark));
        EXPECT_GE(Contrast(Color(ink), Color(surface)), 4.5);
      }
  });
}

// Switches, unlit stars, the selected square, grid lines and popups, against what is around them.
TEST_F(Themes, EveryMarkStandsOutFromItsSurroundingsInBothThemes) {
  struct Row {
    const char* mark;
    QString surroundings;
    double least;
  };
  const Row rows[] = {
      {"unlit", plain, 3},
      {"accent", plain, 3},
      {"squareSelectedEdge", squares + "clue", 3},
      {"gridLine", squares + "squareSelected clue clueSelected", 1.5},
      {"clue", "square", 1.5},
  };
  ForBoth([&](bool dark) {
    for (const auto& [mark, surroundings, least] : rows)
      for (const QString& surface : surroundings.split(' ', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(fmt::format("{} beside {}, dark: {}", mark, surface.toStdString(), dark));
        EXPECT_GE(Contrast(Color(mark), Color(surface)), least);
      }
    EXPECT_GE(Contrast(Color("popupEdge"), Dimmed("paper")), 3) << "dark: " << dark;
  });
}

// The star is a drawing, so its rim is measured where it is drawn: on a popup's card.
TEST_F(Themes, ALitStarHasARimThatStandsOutFromItsCard) {
  ForBoth([&](bool dark) {
    const auto& star =
        game.Create("Card { width: 80; height: 80; Picture { x: 14; y: 14; name: \"star\"; size: 52 } }");
    game.Step(2);
    const QImage picture = game.Grab().copy(star.mapRectToScene(star.boundingRect()).toAlignedRect());
    double strongest = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        strongest = std::max(strongest, Contrast(picture.pixelColor(x, y), Color("card")));
    EXPECT_GE(strongest, 3) << "dark: " << dark;
  });
}

}  // namespace
}  // namespace quillory
