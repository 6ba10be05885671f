#include "platform/text/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>

namespace quillory {
namespace {

struct EmbeddedFont {
  const char* family;
  const char* style;
  const char* file;
};

constexpr EmbeddedFont EmbeddedFonts[] = {{"Inter", "Medium", "Inter-Medium.otf"},
                                          {"Inter", "Bold", "Inter-Bold.otf"},
                                          {"Roboto Condensed", "Regular", "RobotoCondensed-Regular.ttf"}};

}  // namespace

std::jthread ReadFontConfiguration() {
  return std::jthread([] { FcInit(); });
}

void LoadFonts() {
  // Installed fonts are indexed by fontconfig already; adding a copy would index it again at every start.
  const QStringList installed = QFontDatabase::families();
  for (const auto& [family, style, file] : EmbeddedFonts)
    if (!installed.contains(family) || !QFontDatabase::styles(family).contains(style))
      QFontDatabase::addApplicationFont(QString(":/assets/fonts/") + file);
  // A text is first measured in the application's font, before its own applies: as the body type of the layouts, that
  // is a font they load anyway.
  QGuiApplication::setFont(LabelFont("Inter", QFont::Medium, 16));
}

QFont LabelFont(const QString& family, int weight, int pixelSize) {
  QFont font(family);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace quillory
