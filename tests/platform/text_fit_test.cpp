/*
 * Compares the sizes that TextFit computes with what real labels of the scene measure, so that the
 * calculation and the layout cannot drift apart. Each size is checked from both sides: it must
 * fit, and a slightly larger one must not. A further test checks balanced wrapping in the same
 * way, and the last one covers input for which there is nothing to measure or no size fits. The
 * window has to be open before a label is created in it.
 */
#include "platform/text/text_fit.h"

#include "support/driver.h"

namespace quillory {
namespace {

constexpr int Smallest = 8;
constexpr int Largest = 40;
// Has to match the lineHeight written in the Label below, or the computed and the measured heights
// would differ.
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
  // Forces the pending layout to happen now; otherwise the content size read next could belong to
  // the previous text or size.
  label.ensurePolished();
  // The width is checked too, since word wrapping lets a single long word stick out of the box.
  return label.property("contentWidth").toDouble() <= box.width &&
         label.property("contentHeight").toDouble() <= box.height;
}

TEST(TextFit, ChoosesTheLargestSizeAtWhichTheSceneShowsTheTextWhole) {
  Driver game;
  game.OpenEmptyWindow();
  auto& label = game.Create(R"(Label {
      font.family: ClueType.family
      font.weight: Font.Normal
      lineHeight: 0.86
      wrapMode: Text.WordWrap
  })");
  // Read back from the label so that both measurements use the same font.
  const QString family = label.property("font").value<QFont>().family();
  // Different sides limit different boxes: "Two" has plenty of width but only 20 pixels of height,
  // while "Shipwrecked" is one unbreakable word in 60 pixels of width.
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
    // At Largest the next size lies outside the permitted range, so there is nothing to compare.
    if (size < Largest) EXPECT_FALSE(Fits(label, box, size + 1)) << box.text << " at " << size + 1;
  }
}

TEST(TextFit, ShrinksALineToItsWidthByAPixelAtMostMoreThanNeeded) {
  Driver game;
  game.OpenEmptyWindow();
  auto& label = game.Create("FittedLabel { strong: true; size: 40 }");
  const auto natural = [&](const char* text, int size) {
    label.setProperty("text", text);
    label.setProperty("size", size);
    // A FittedLabel shrinks its text to its width, so it gets far more room than needed to reveal
    // the natural width at this size.
    label.setWidth(10'000);
    label.ensurePolished();
    return label.property("contentWidth").toDouble();
  };
  const std::pair<const char*, qreal> lines[] = {{"Level 59", 300},
                                                 {"Level 59", 80},
                                                 {"Übermorgen gehts los", 120},
                                                 {"A\nlonger second line", 90},
                                                 {"Unfittable", 2}};
  for (const auto& [text, width] : lines) {
    const int size = TextFit::lineSize(text, "Inter", QFont::Bold, width, Smallest, Largest);
    const bool fits = natural(text, size) <= width;
    // "Unfittable" cannot fit into 2 pixels even at size 8, so an overflowing text is accepted at
    // the lower limit only.
    EXPECT_TRUE(fits || size == Smallest) << text << " at " << size;
    // Allows for one pixel of caution: if the result is 20, size 21 may still fit but 22 must
    // overflow. Results of 39 and 40 skip this because two more would pass Largest.
    if (size + 2 <= Largest) EXPECT_GT(natural(text, size + 2), width) << text << " at " << size + 2;
  }
  // Now the label does its own shrinking: asked for 40 in a width of 80, it must end up within the
  // width and below that size.
  label.setProperty("text", "Level 59");
  label.setProperty("size", 40);
  label.setWidth(80);
  label.ensurePolished();
  EXPECT_LE(label.property("contentWidth").toDouble(), 80);
  EXPECT_LT(label.property("font").value<QFont>().pixelSize(), 40);
}

// A balanced label keeps its lines but no more width than they need: a pixel or two less would add a line.
TEST(TextFit, BalancesALabelIntoAsFewLinesAsItsWidthAllows) {
  Driver game;
  game.OpenEmptyWindow();
  auto& label = game.Create("Label { width: 295; balanced: true }");
  const auto lines = [&](const char* text, qreal width, bool balanced) {
    label.setProperty("text", text);
    label.setProperty("balanced", balanced);
    label.setWidth(width);
    label.ensurePolished();
    return label.property("lineCount").toInt();
  };
  const std::pair<const char*, qreal> texts[] = {
      {"A gift is waiting for you here, every day.", 295},
      {"Short", 295},
      {"Möchtest du eine Benachrichtigung erhalten, wenn ein Geschenk da ist?", 200},
      {"One\ntwo three four five six seven", 120}};
  for (const auto& [text, width] : texts) {
    const int count = lines(text, width, false);
    EXPECT_EQ(lines(text, width, true), count) << text;
    // Has to be read before the next call of lines, which switches balancing off and lays the
    // label out again.
    const qreal balanced = label.property("balancedWidth").toDouble();
    EXPECT_LE(balanced, width) << text;
    // If two lines were balanced at 160 pixels, 158 would have to give at least three. Texts of
    // one line are left out, having no break to move.
    if (count > 1) EXPECT_GT(lines(text, balanced - 2, false), count) << text;
  }
}

TEST(TextFit, FallsBackToTheLimitsWhereNoSizeOrAnySizeWillDo) {
  const QString family = "Roboto Condensed";
  // Wrapping between words cannot narrow one word below its width.
  EXPECT_EQ(TextFit::pixelSize("Incomprehensibilities", family, QFont::Normal, 20, 200, Smallest, Largest, 1),
            Smallest);
  // With no text or no width there is nothing to shrink for, so the upper limit comes back, not
  // the lower.
  EXPECT_EQ(TextFit::pixelSize("", family, QFont::Normal, 20, 20, Smallest, Largest, 1), Largest);
  EXPECT_EQ(TextFit::pixelSize("Sun", family, QFont::Normal, 0, 20, Smallest, Largest, 1), Largest);
  // The limits are reversed here, 8 to 5, and the lower limit wins.
  EXPECT_EQ(TextFit::pixelSize("Sun", family, QFont::Normal, 100, 100, Smallest, Smallest - 3, 1), Smallest);
  EXPECT_EQ(TextFit::lineSize("", "Inter", QFont::Bold, 10, Smallest, Largest), Largest);
  EXPECT_EQ(TextFit::lineSize("Sun", "Inter", QFont::Bold, 0, Smallest, Largest), Largest);
}

}  // namespace
}  // namespace quillory
