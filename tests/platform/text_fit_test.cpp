#include "platform/text/text_fit.h"

#include "support/driver.h"

namespace quillory {
namespace {

constexpr int Smallest = 8;
constexpr int Largest = 40;
constexpr qreal LineHeight = 0.86;

struct Box {
  const char* text;
  qreal width;
  qreal height;
};

// What a text of the scene shows at that size, measured by the scene's own layout.
bool Fits(QQuickItem& label, const Box& box, int size) {
  label.setProperty("text", box.text);
  label.setProperty("size", size);
  label.setSize({box.width, box.height});
  label.ensurePolished();
  return label.property("contentWidth").toDouble() <= box.width &&
         label.property("contentHeight").toDouble() <= box.height;
}

TEST(TextFit, ChoosesTheLargestSizeAtWhichTheSceneShowsTheTextWhole) {
  Driver game;
  game.OpenEmptyWindow();
  auto& label = game.Create(R"(Label {
      font.family: Theme.clueFontFamily
      font.weight: Font.Normal
      lineHeight: 0.86
      wrapMode: Text.WordWrap
  })");
  const QString family = label.property("font").value<QFont>().family();
  const Box boxes[] = {{"Sun", 200, 200},
                       {"Capital of the country north of Spain", 70, 80},
                       {"A word that is long", 64, 120},
                       {"Two", 150, 20},
                       {"Shipwrecked", 60, 200},
                       {"Of many sailors and their ships", 150, 60}};
  for (const Box& box : boxes) {
    const int size =
        TextFit::pixelSize(box.text, family, QFont::Normal, box.width, box.height, Smallest, Largest, LineHeight);
    EXPECT_TRUE(Fits(label, box, size)) << box.text << " at " << size;
    if (size < Largest) EXPECT_FALSE(Fits(label, box, size + 1)) << box.text << " at " << size + 1;
  }
}

TEST(TextFit, FallsBackToTheLimitsWhereNoSizeOrAnySizeWillDo) {
  const QString family = "Roboto Condensed";
  // Wrapping between words cannot narrow one word below its width.
  EXPECT_EQ(TextFit::pixelSize("Incomprehensibilities", family, QFont::Normal, 20, 200, Smallest, Largest, 1),
            Smallest);
  EXPECT_EQ(TextFit::pixelSize("", family, QFont::Normal, 20, 20, Smallest, Largest, 1), Largest);
  EXPECT_EQ(TextFit::pixelSize("Sun", family, QFont::Normal, 0, 20, Smallest, Largest, 1), Largest);
  EXPECT_EQ(TextFit::pixelSize("Sun", family, QFont::Normal, 100, 100, Smallest, Smallest - 3, 1), Smallest);
}

}  // namespace
}  // namespace quillory
