#include "settings/debug/options/capture_options.h"

#include <QRegularExpression>

#include "platform/scene/scene.h"
#include "play/gameplay/gameplay_menu.h"

namespace quillory {
namespace {

using namespace DebugBinding;
using enum ThemeOverrides::Role;

// #RGB, #RRGGBB, #RGBA, #RRGGBBAA or a name. Qt expects the alpha first, and knows longer forms.
QColor ParseHtmlColor(const std::string& html) {
  QString text = QString::fromStdString(html).trimmed();
  if (!text.startsWith('#')) return QColor::fromString(text);
  if (text.size() == 5) text.replace(QRegularExpression("([^#])"), R"(\1\1)");
  if (text.size() == 9) text = '#' + text.last(2) + text.sliced(1, 6);
  return text.size() <= 9 ? QColor::fromString(text) : QColor();
}

void Paint(ThemeOverrides::Role role, const QColor& color) {
  if (color.isValid() && FindShownGameplayMenu()) ThemeOverrides::Instance().Set(role, color);
}

}  // namespace

GameplayMenu* FindShownGameplayMenu() {
  auto* screen = Scene::Current().Root().findChild<GameplayMenu*>();
  return screen && screen->isVisible() ? screen : nullptr;
}

DebugMembers DebugCaptureGreenBackgroundOptions::Members() {
  return {Action("Grid GreenBackground", [] { Paint(GridBackground, Qt::green); }),
          Action("Keyboard GreenBackground", [] { Paint(KeyboardBackground, Qt::green); })};
}

DebugMembers DebugCaptureColorOptions::Members() {
  return {
      Field("Def Bck Selected Color", colorTexts[ClueSelected]), Field("Def Bck Not Selected Color", colorTexts[Clue]),
      Field("Def Text Color", colorTexts[ClueText]), Field("Letter Bck Not Selected Color", colorTexts[Square]),
      Field("Letter Bck Selected Color", colorTexts[SquareSelected]),
      Field("Letter Bck Word Selected Color", colorTexts[SquareInWord]),
      Field("Letter Bck Wrong Word Color", colorTexts[SquareWrong]),
      Field("Letter Bck Black Square Color", colorTexts[SquareBlack]),
      Field("Letter Text Color", colorTexts[LetterText]), Field("Valid Letter Marker Color", colorTexts[SquareSolved]),
      // Every square follows the theme, so there is nothing to collect.
      Action("1- Load Grid Element", [] {}), Action("2- Update Colors Element", [this] { UpdateColors(); })};
}

void DebugCaptureColorOptions::UpdateColors() const {
  for (const auto& [role, text] : colorTexts) Paint(role, ParseHtmlColor(text));
}

}  // namespace quillory
