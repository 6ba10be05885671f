#include <algorithm>
#include <array>
#include <cmath>

#include "support/contrast.h"
#include "support/driver.h"
#include "ui/dark_mode_manager.h"
#include "ui/popups/message_popups.h"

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

// Switches, unlit stars, the selected square, grid lines, bars and popups, against what is around them.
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
      // The line also parts two clues in one square; the selected square and clue are set apart by their own fill.
      {"gridLine", squares + "clue", 3},
      {"gridBorder", squares + "clue", 3},
      {"clue", "square", 1.5},
      // A bar's track on its card, and the gold that fills it.
      {"track", "card gold", 3},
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

enum class Vision { Protanopia, Deuteranopia };

// A colour as an eye without its red or its green cones sees it: the usual simulation matrices, on linear light.
QColor Simulated(const QColor& color, Vision vision) {
  using Matrix = std::array<std::array<double, 3>, 3>;
  static constexpr Matrix protanopia{
      {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
  static constexpr Matrix deuteranopia{
      {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
  const Matrix& matrix = vision == Vision::Protanopia ? protanopia : deuteranopia;
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const auto encoded = [](double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  };
  const std::array<double, 3> in{linear(color.redF()), linear(color.greenF()), linear(color.blueF())};
  std::array<double, 3> out{};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) out[row] += matrix[row][column] * in[column];
  return QColor::fromRgbF(encoded(out[0]), encoded(out[1]), encoded(out[2]));
}

// One man in twelve cannot tell red from green: to him a wrong word must still look wrong beside a solved one, by
// the line under its letters, and the letters of both must still read.
TEST_F(Themes, AWrongWordIsToldFromASolvedOneWithoutItsHue) {
  struct Row {
    const char* mark;
    const char* surface;
    double least;
  };
  const Row rows[] = {
      {"squareWrongMark", "squareWrong", 3},
      {"squareWrongMark", "squareSolved", 3},
      {"dangerInk", "squareWrong", 4.5},
      {"successInk", "squareSolved", 4.5},
  };
  ForBoth([&](bool dark) {
    for (const Vision vision : {Vision::Protanopia, Vision::Deuteranopia})
      for (const auto& [mark, surface, least] : rows) {
        SCOPED_TRACE(fmt::format("{} on {}, {}, dark: {}", mark, surface,
                                 vision == Vision::Protanopia ? "protanopia" : "deuteranopia", dark));
        EXPECT_GE(Contrast(Simulated(Color(mark), vision), Simulated(Color(surface), vision)), least);
      }
  });
}

// A message stands over the dimmed screen as a popup does: its card is seen by its edge, where its shadow is lost.
TEST_F(Themes, AMessageCardStandsOutFromTheDimmedScreen) {
  const Task<> message = PopupWithOneButton::ShowPopupFromText("One moment", true, nullptr, {});
  game.Advance(1s);
  const QQuickItem* card = game.Find("messageCard");
  ASSERT_TRUE(card);
  ForBoth([&](bool dark) {
    game.Step(2);
    const QImage frame = game.Grab();
    const QRect box = card->mapRectToScene(card->boundingRect()).toAlignedRect();
    const int y = box.center().y();
    for (const auto [outside, edge] : {std::pair{box.left() - 3, box.left()}, {box.right() + 3, box.right() - 2}}) {
      double strongest = 0;
      for (int x = edge; x < edge + 3; ++x)
        strongest = std::max(strongest, Contrast(frame.pixelColor(x, y), frame.pixelColor(outside, y)));
      EXPECT_GE(strongest, 3) << "dark: " << dark << ", beside x " << outside;
    }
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

// A medal not yet won is pale, but what there is to win must still be seen on its card.
TEST_F(Themes, ALockedMedalStandsOutFromItsCard) {
  auto& row = game.Create(R"(MedalsRow {
      width: 300
      medals: [{ place: 1, count: 0 }, { place: 2, count: 0 }, { place: 3, count: 0 }]
  })");
  game.Step(2);
  std::vector<const QQuickItem*> medals;
  const auto collect = [&](this const auto& self, const QQuickItem& item) -> void {
    if (item.property("name").toString().startsWith("medal-")) medals.push_back(&item);
    for (const QQuickItem* child : item.childItems()) self(*child);
  };
  collect(row);
  ASSERT_EQ(medals.size(), 3u);
  ForBoth([&](bool dark) {
    game.Step(2);
    const QImage frame = game.Grab();
    for (const QQuickItem* medal : medals) {
      // The middle of the drawing, clear of the lock in the card's corner.
      const QRect box = medal->mapRectToScene(medal->boundingRect()).toAlignedRect();
      const QImage picture = frame.copy(box.adjusted(box.width() / 4, 0, -box.width() / 4, 0));
      double strongest = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
          strongest = std::max(strongest, Contrast(picture.pixelColor(x, y), Color("card")));
      EXPECT_GE(strongest, 3) << medal->property("name").toString().toStdString() << ", dark: " << dark;
    }
  });
}

}  // namespace
}  // namespace quillory
