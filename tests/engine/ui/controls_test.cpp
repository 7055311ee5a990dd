/*
 * Drives buttons, toggles, scroll views, sliders and text fields through simulated presses, drags
 * and typed input, and checks what they report. Buttons and toggles append their names to one
 * shared list, so a test can compare which controls reacted and in what order. Positions are in
 * screen units with y upwards, and `Drag` leaves the finger down until `Release`.
 */
#include "engine/core/time.h"
#include "engine/ui/inspect.h"
#include "interface_fixture.h"

namespace taviq::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public InterfaceTest {
 protected:
  Button& AddButton(SceneObject& parent, const std::string& name, Vec2 corner, Vec2 size = {100, 100}) {
    Button& button = Place(parent, name, corner, size).Add<Button>();
    // The name is captured by value, because the listener outlives this call.
    button.clicked.Connect([this, name] { heard.push_back(name); });
    return button;
  }

  Toggle& AddToggle(ToggleGroup& group, const std::string& name, Vec2 corner) {
    Toggle& toggle = Place(canvas, name, corner, {100, 100}).Add<Toggle>();
    toggle.SetGroup(&group);
    toggle.changed.Connect([this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    return toggle;
  }

  /// A window 300 high on ten buttons of 100, the first at the top.
  ScrollView& AddList() {
    SceneObject& window = Place(canvas, "List", {0, 200}, {200, 300});
    window.Add<Clip>();
    ScrollView& view = window.Add<ScrollView>();
    // A bottom edge at -700 and a height of 1000 put the content's top at 300, level with the
    // window's. On screen that is y = 500, and row "2" spans 200 to 300.
    SceneObject& content = Place(window, "Content", {0, -700}, {200, 1000});
    // The column places the rows, so the buttons are added without a corner of their own.
    content.Add<Layout>(Layout::Flow::Column);
    view.content = content.Get<Rect>();
    for (int i = 0; i < 10; ++i) AddButton(content, std::to_string(i), {}, {200, 100});
    return view;
  }

  std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOverItEvenWhilePaused) {
  Button& button = AddButton(canvas, "Play", {0, 0});
  // The icon lies under the pointer at (50, 50), so a press on it has to reach the button that
  // holds it.
  Place(button.Object(), "Icon", {40, 40}, {20, 20}).Add<Image>();
  time::SetScale(0);

  // Three ways not to click: released elsewhere, pressed elsewhere, and pressed while the button
  // was switched off, even though it is on again by the release.
  Drag({50, 50}, {300, 50});
  Release({300, 50});
  Drag({300, 50}, {50, 50});
  Release({50, 50});
  button.SetInteractable(false);
  Press({50, 50});
  button.SetInteractable(true);
  Release({50, 50});
  EXPECT_THAT(heard, IsEmpty());

  Tap({50, 50});
  EXPECT_THAT(heard, ElementsAre("Play"));
}

TEST_F(ControlsTest, ThePointerFindsWhatIsDrawnLast) {
  SceneObject& front = SceneObject::Create("Front");
  front.Add<Canvas>();
  Button& under = AddButton(canvas, "Under", {0, 0});
  AddButton(canvas, "Over", {0, 0});
  Tap({50, 50});
  // Moves "Under" behind "Over" in the order of siblings, so it is drawn last and gets the next
  // tap.
  under.Object().SetSiblingIndex(1);
  Tap({50, 50});

  SceneObject& shade = Place(front, "Shade", {0, 0}, {200, 200});
  shade.Add<Image>();
  EXPECT_TRUE(Inspect(under).covered);
  // Nothing is heard, as the shade's canvas lies in front. A sort order of -1 puts it at the back,
  // and the last tap reaches "Under".
  Tap({50, 50});
  front.Get<Canvas>()->sortOrder = -1;
  Tap({50, 50});

  EXPECT_THAT(heard, ElementsAre("Over", "Under", "Under"));
}

TEST_F(ControlsTest, AnInputGroupSwallowsPressesOrLetsThemThrough) {
  AddButton(canvas, "Behind", {0, 0});
  SceneObject& screen = Place(canvas, "Screen", {0, 0}, {200, 200});
  InputGroup& group = screen.Add<InputGroup>();
  AddButton(screen, "Inside", {0, 0});

  // A group that is not interactable still catches the press, so neither button hears it. Once it
  // stops blocking, the press falls through to the button behind.
  group.interactable = false;
  Tap({50, 50});
  EXPECT_THAT(heard, IsEmpty());
  group.blocksPointer = false;
  Tap({50, 50});
  EXPECT_THAT(heard, ElementsAre("Behind"));
}

TEST_F(ControlsTest, FocusLastsFromAPressOnAControlToItsReleaseAndNoLonger) {
  AddButton(canvas, "Run", {0, 0});
  Press({50, 50});
  EXPECT_TRUE(ControlHasFocus());
  Release({50, 50});
  // The release itself does not take the focus away; the press on an empty place below does.
  EXPECT_TRUE(ControlHasFocus());
  Press({600, 400});
  EXPECT_FALSE(ControlHasFocus());
  EXPECT_FALSE(PointerIsOverInterface());
}

TEST_F(ControlsTest, TwoFingersWorkTwoButtonsAndSurviveOneBeingDestroyed) {
  Button& left = AddButton(canvas, "Left", {0, 0});
  AddButton(canvas, "Right", {200, 0});
  Press({50, 50}, 0);
  Press({250, 50}, 1);
  left.Object().Destroy();
  // The other finger's press must not be lost with the destroyed button, whose own release then
  // does nothing.
  Release({250, 50}, 1);
  Release({50, 50}, 0);
  EXPECT_THAT(heard, ElementsAre("Right"));
}

TEST_F(ControlsTest, InAGroupTheOldToggleGoesOffBeforeTheNewOneComesOn) {
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  Toggle& first = AddToggle(group, "A", {0, 0});
  AddToggle(group, "B", {200, 0});

  first.SetOn(true);
  Tap({250, 50});
  // A tap on the toggle that is already on changes nothing, so "B on" is heard once.
  Tap({250, 50});
  EXPECT_THAT(heard, ElementsAre("A on", "A off", "B on"));

  heard.clear();
  // The copy stays in the group but has no listener, so only "B off" is heard. Unlike a tap,
  // `SetOn(false)` may leave the group with nothing selected.
  Toggle& copy = *first.Object().Clone(&canvas).Get<Toggle>();
  copy.SetOn(true);
  EXPECT_EQ(group.Selected(), &copy);
  copy.SetOn(false);
  EXPECT_EQ(group.Selected(), nullptr);
  EXPECT_THAT(heard, ElementsAre("B off"));
}

TEST_F(ControlsTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
  ScrollView& view = AddList();
  int drags = 0;
  view.Object().Add<PointerEvents>().dragBegan.Connect([&](const PointerEvent&) { ++drags; });

  Drag({100, 250}, {100, 450});
  // Holding the finger still for a second lets its speed die away, so the release does not fling
  // the list.
  engine.Advance(1);
  Release({100, 450});
  engine.Advance(1);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(drags, 1);

  // The drag moved the content's top from 500 to 700. A tap at 450 is thus 250 down, on row "2";
  // one at 550 would hit row "1", but lies above the window's edge.
  Tap({100, 450});
  Tap({100, 550});
  EXPECT_THAT(heard, ElementsAre("2")) << "the rows above the window are clipped";
}

TEST_F(ControlsTest, AFlungListCoastsAndSpringsBackFromItsEnd) {
  ScrollView& view = AddList();
  Drag({100, 250}, {100, 350});
  Release({100, 350});
  const float atRelease = view.NormalizedPosition().y;
  engine.Advance(3);
  // The position falls as the list moves on towards its end, so it must have coasted by at least a
  // tenth of its range.
  EXPECT_LT(view.NormalizedPosition().y, atRelease - 0.1f);
  EXPECT_THAT(view.velocity, IsAt(0, 0));

  view.ScrollToStart();
  Drag({100, 450}, {100, 250});
  // The list is already at its start, so pulling down draws its top edge below the window's at
  // 500. After the release it springs back there.
  EXPECT_LT(view.content->ScreenBounds().max.y, 490);
  Release({100, 250});
  engine.Advance(1);
  EXPECT_THAT(view.content->ScreenBounds().max, IsAt(200, 500));
}

TEST_F(ControlsTest, AControlOutOfViewIsReachedByScrollingToIt) {
  Button& last = *AddList().Object().Find("9")->Get<Button>();
  ASSERT_TRUE(Inspect(last).covered);
  Inspect(last).scrollView->ScrollTo(last.GetRect());
  // Inspected again, because scrolling has moved the button and with it the point to touch.
  Tap(Inspect(last).touchPoint);
  EXPECT_THAT(heard, ElementsAre("9"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Slider& slider = Place(canvas, "Overs", {100, 0}, {200, 50}).Add<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.fill = Place(slider.Object(), "Fill", {}, {}).Get<Rect>();

  Tap({163, 25});
  // The finger is 63 along a width of 200, which gives 3.15 of 10 and rounds to 3. The fill shows
  // the rounded value, 60 wide and not 63.
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_NEAR(slider.fill->Width(), 60, 0.01f);
  // The finger ends far outside the slider, which keeps following it and stops at the maximum.
  Drag({163, 25}, {900, 300});
  Release({900, 300});
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, ATextFieldTakesWholeCharactersWhileItIsBeingEdited) {
  TextField& field = Place(canvas, "Name", {0, 0}, {200, 50}).Add<TextField>();
  field.characterLimit = 4;
  const auto send = [&](input::Event event) {
    input::Push(std::move(event));
    engine.Step();
  };
  const auto type = [&](std::string text) { send({.kind = input::Event::Kind::Text, .text = std::move(text)}); };

  type("ignored");
  Tap({50, 25});
  type("XI\nटीम");
  // The line break is dropped, and the limit counts characters, not bytes: these four take 8 bytes
  // in UTF-8. Backspace then removes the vowel sign alone and leaves its consonant.
  EXPECT_EQ(field.GetText(), "XIटी");
  send({.kind = input::Event::Kind::KeyDown, .key = input::Key::Backspace});
  Tap({600, 400});
  type("ignored");
  EXPECT_EQ(field.GetText(), "XIट");
}

TEST_F(ControlsTest, TheFirstKeyTypedReplacesASuggestedText) {
  TextField& field = Place(canvas, "Name", {0, 0}, {200, 50}).Add<TextField>();
  const auto send = [&](input::Event event) {
    input::Push(std::move(event));
    engine.Step();
  };
  struct Case {
    bool isSuggestion, erasesFirst;
    std::string typed, shown;
  };
  // A suggestion goes as a whole at the first key, be it a letter or Backspace. Ordinary text is
  // edited at its end: Backspace turns "Player 7" into "Player ", and the empty text typed after
  // it adds nothing.
  for (const Case& edit : std::vector<Case>{
           {true, false, "Ann", "Ann"},
           {true, true, "Bo", "Bo"},
           {false, false, "Ann", "Player 7Ann"},
           {false, true, "", "Player "},
       }) {
    field.SetText("Player 7");
    field.isSuggestion = edit.isSuggestion;
    Tap({50, 25});
    if (edit.erasesFirst) send({.kind = input::Event::Kind::KeyDown, .key = input::Key::Backspace});
    send({.kind = input::Event::Kind::Text, .text = edit.typed});
    // Tapping away ends the editing, so that the next case starts with a fresh tap into the field.
    Tap({600, 400});
    EXPECT_EQ(field.GetText(), edit.shown) << edit.typed << (edit.isSuggestion ? " over a suggestion" : "");
  }
}

}  // namespace
}  // namespace taviq::ui
