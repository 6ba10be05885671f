#include <algorithm>
#include <cmath>

#include "support/driver.h"
#include "ui/dark_mode_manager.h"

namespace quillory {
namespace {

double Luminance(const QColor& color) {
  const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
  return (lighter + 0.05) / (darker + 0.05);
}

TEST(Theme, EveryInkReadsOnItsSurfacesInBothThemes) {
  const QString plain = "paper card sunken ";
  const QString soft = "accentSoft successSoft dangerSoft goldSoft ";
  const QString squares = "square squareInWord squareSolved squareWrong ";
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
  Driver game;
  game.OpenEmptyWindow();
  const auto* theme = game.Create("Item { property QtObject theme: Theme }").property("theme").value<QObject*>();
  const auto color = [&](const QString& name) { return theme->property(qPrintable(name)).value<QColor>(); };

  for (const bool dark : {false, true}) {
    DarkModeManager::Instance().ToggleDarkMode(dark);
    ASSERT_EQ(theme->property("dark").toBool(), dark);
    for (const auto& [ink, surfaces] : surfacesOf)
      for (const QString& surface : surfaces.split(' ')) {
        SCOPED_TRACE(fmt::format("{} on {}, dark: {}", ink, surface.toStdString(), dark));
        ASSERT_TRUE(color(ink).isValid() && color(surface).isValid());
        EXPECT_GE(Contrast(color(ink), color(surface)), 4.5);
      }
  }
}

}  // namespace
}  // namespace quillory
