/*
 * Checks how marked text becomes plain text, coloured pieces and shaped lines, and how the Text
 * widget fits and reports its words. The markup and layout tests call StripMarkup and LayOutText
 * directly, with no engine running. The remaining ones place Text on the fixture's canvas, since
 * fitting and visibility belong to the widget.
 */
#include "engine/ui/inspect.h"
#include "interface_fixture.h"

namespace taviq::ui {
namespace {

using TextTest = InterfaceTest;

TEST(MarkupTest, OnlyKnownTagsAreTakenOut) {
  // A bracket that does not belong to a complete known tag stays as written, as the outer pair
  // around Name and the unfinished colour do. A closing tag with nothing open is still removed.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>Out</color>!", "Out!"},    {"<b><size=20>Six</size></b>", "Six"},
      {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},     {"<<b>Name</b>>", "<Name>"},
      {"</color>stray <color=", "stray <color="},
  };
  for (const auto& [marked, plain] : cases) EXPECT_EQ(StripMarkup(marked), plain);
}

TEST(MarkupTest, ColoursNest) {
  const auto pieces = LayOutText("<color=#ff0000>a <color=#00ff0080>b</color> c</color> d", {}).lines[0].pieces;
  // The pieces are "a ", "b", " c" and " d". Closing the inner colour goes back to red rather than
  // to none, and outside both tags a piece carries no colour.
  ASSERT_EQ(pieces.size(), 4);
  EXPECT_EQ(pieces[1].color, Color::Bytes(0, 255, 0, 128));
  EXPECT_EQ(pieces[2].color, colors::kRed);
  EXPECT_FALSE(pieces[3].color);
}

TEST(TextLayoutTest, HindiIsShapedInItsOwnFaceBesideLatin) {
  const auto pieces = LayOutText("6रन", {}).lines[0].pieces;
  ASSERT_EQ(pieces.size(), 2);
  EXPECT_NE(pieces[0].face, pieces[1].face);
  // Shaping joins these three characters into one letter.
  EXPECT_LT(LayOutText("क्ष", {}).size.x, 0.7f * LayOutText("कष", {}).size.x);
}

TEST(TextLayoutTest, MalformedBytesAreReplaced) {
  // The first bad byte can never occur in UTF-8 and the other two are a three-byte character cut
  // short. One mark stands for each byte, not for each broken character.
  EXPECT_EQ(LayOutText("a\xff\xe0\xa4", {}).lines[0].pieces[0].text, "a???");
}

TEST_F(TextTest, TextShrinksOnlyAsFarAsItMustToFit) {
  Text& text = Place(canvas, "Text", {}, {}).Add<Text>();
  text.SetText("Melbourne Champions need twelve runs");
  EXPECT_EQ(text.Fitted({900, 40}).size, text.NaturalSize());
  // The lower bound catches shrinking further than the box demands; the upper one allows a unit of
  // rounding over 200.
  EXPECT_THAT(text.Fitted({200, 40}).size.x, testing::AllOf(testing::Gt(175), testing::Le(201)));

  text.wraps = true;
  EXPECT_EQ(text.Fitted({200, 45}).lines.size(), 2);
  EXPECT_LE(text.Fitted({200, 45}).size.x, 201);
}

TEST_F(TextTest, OnlyTextThatCanBeReadCountsAsVisible) {
  const auto label = [&](std::string_view words) -> SceneObject& {
    SceneObject& object = Place(canvas, "Text", {}, {100, 40});
    object.Add<Text>().SetText(words);
    return object;
  };
  // The later labels each fail in one way: inactive, alpha 0, scale 0 or blank. The one that
  // counts is reported without its tags.
  label("<b>Shown</b>");
  label("Hidden").SetActive(false);
  label("Faded").Add<InputGroup>().alpha = 0;
  label("Shrunk").SetLocalScale(Vec3(0));
  label(" ");
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Shown"));
}

}  // namespace
}  // namespace taviq::ui
