/*
 * Checks pixel by pixel how a kit is coloured, and how an outfit shows numbers and bats, using
 * one-row bitmaps and bare scene objects instead of a full player.
 */
#include <gtest/gtest.h>

#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "players/kit/jersey.h"
#include "players/kit/outfit.h"

namespace taviq {
namespace {

SceneObject& Part() {
  SceneObject& part = SceneObject::Create("Part");
  part.Add<MeshRenderer>();
  return part;
}

TEST(Jersey, KeepsTheTrimPrintsThePatternAndDyesTheRest) {
  // Dyeing scales the first colour by the cloth's brightness: grey 200 under red gives (200, 0,
  // 0).
  const Color cloth = Color::Bytes(200, 200, 200), dyed = Color::Bytes(200, 0, 0);
  Bitmap base(3, 1, cloth), pattern(3, 1, colors::kBlack);
  base.Set(0, 0, colors::kWhite);
  pattern.Set(2, 0, colors::kClear);

  const Bitmap kit = PrepareJersy(base, pattern, colors::kRed, colors::kBlue, WhiteTrim::Kept);
  EXPECT_EQ(kit.Get(0, 0), colors::kWhite);
  EXPECT_EQ(kit.Get(1, 0), colors::kBlue);
  EXPECT_EQ(kit.Get(2, 0), dyed);
  EXPECT_EQ(PrepareJersy(base, pattern, colors::kRed, colors::kBlue, WhiteTrim::Coloured).Get(0, 0), colors::kBlue);

  // Pixel 1 lies outside this pattern, so it is dyed as if the pattern were clear there.
  const Bitmap tooSmall(1, 1, colors::kBlack);
  EXPECT_EQ(PrepareJersy(base, tooSmall, colors::kRed, colors::kBlue, WhiteTrim::Kept).Get(1, 0), dyed);
}

TEST(Outfit, AMirroredNumberIsSwappedAndTurnedBack) {
  std::vector<TexturePtr> digits;
  while (digits.size() < 8) digits.push_back(Texture::FromBitmap({1, 1}));
  Outfit outfit;
  outfit.numPlate1 = Part();
  outfit.numPlate2 = Part();

  outfit.ShowNumber(7, false, digits);
  EXPECT_EQ(TextureOf(outfit.numPlate1), digits[0]);
  EXPECT_EQ(TextureOf(outfit.numPlate2), digits[7]);

  // Mirrored, the units digit 3 goes on the first plate. The tens digit 9 is past the eight
  // textures, so the second plate keeps the 7 from the call above; the order of the two calls
  // matters.
  outfit.ShowNumber(93, true, digits);
  EXPECT_EQ(TextureOf(outfit.numPlate1), digits[3]);
  EXPECT_EQ(TextureOf(outfit.numPlate2), digits[7]) << "there is no texture of a 9";
  EXPECT_EQ(outfit.numPlate1->Get<MeshRenderer>()->material.uvScale.x, -1);
}

TEST(Outfit, MissingPartsAreSkippedAndAMissingBatIsTheFirst) {
  Outfit outfit;
  outfit.bats = {Part(), Part()};
  outfit.Equip(PlayerRole::PT_Batsman);
  outfit.Wear({});
  outfit.ShowFace(FaceType::Other, nullptr);
  outfit.ShowBat(1);
  EXPECT_FALSE(outfit.bats[0]->ActiveSelf());
  // With two bats, index 22 is out of range and shows bat 0.
  outfit.ShowBat(22);
  EXPECT_TRUE(outfit.bats[0]->ActiveSelf());
  EXPECT_FALSE(outfit.bats[1]->ActiveSelf());
}

}  // namespace
}  // namespace taviq
