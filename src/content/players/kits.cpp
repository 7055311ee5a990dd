/*
 * Turns two constant tables of team colours into the records and textures that a SceneData holds
 * for dressing the players. FillKits is the entry: it passes each row through Record, which
 * converts the packed colours and picks the pattern texture, then appends the digit and face
 * textures and sets the two jackets. It appends to the lists without clearing them, so it expects
 * them to be empty; a second call on the same SceneData would double them.
 */
#include "content/cricketer/face_textures.h"
#include "content/cricketer/kit_textures.h"
#include "content/players/team_objects.h"
#include "match/scene_data.h"

namespace taviq::content {
namespace {

using enum KitPattern;

// One row of a table, kept as plain integers so that the tables can be constexpr; the colours
// become Color values only in Record.
struct KitDesign {
  Nation team;
  // Packed as 0xRRGGBB. Trim is the colour of the pattern, not of a separate garment: India's
  // 0xff8a1f colours the Shoulders pattern that goes with the shirt 0x1c6fe0.
  int shirt, trousers, pads, trim;
  KitPattern pattern;
};

/// New Zealand's shirt is also the colour of the pads and helmets that go with whites.
constexpr KitDesign kKits[] = {
    {Nation::India, 0x1c6fe0, 0x1c5fc4, 0x1447a0, 0xff8a1f, Shoulders},
    {Nation::Pakistan, 0x14793a, 0x0e5c2c, 0x0e5c2c, 0xa6e22e, Chevron},
    {Nation::SouthAfrica, 0x0e8a4c, 0x0a6a3a, 0x0a5a32, 0xffc820, Sides},
    {Nation::Australia, 0xffd21f, 0xffd21f, 0x0b6b3a, 0x0b6b3a, Sides},
    {Nation::NewZealand, 0xf4f6fa, 0x1d1f26, 0x1d1f26, 0x1d1f26, Shoulders},
    {Nation::WestIndies, 0x8d1b42, 0x741536, 0x741536, 0xffc533, Flames},
    {Nation::England, 0x62b8f2, 0x14275e, 0x14275e, 0x14275e, Band},
    {Nation::Bangladesh, 0x067a55, 0x055a40, 0xd92438, 0xf42a41, Band},
    {Nation::SriLanka, 0x1d3fb0, 0x18348f, 0x18348f, 0xffc21f, Flames},
    {Nation::Afghanisthan, 0x2f86e8, 0x1f5fc0, 0xd32011, 0xd32011, Sash},
    {Nation::Custom, 0x2f6fe0, 0x12224a, 0x12224a, 0xffc533, Sash},
    {Nation::BangaloreBisons, 0xc8202f, 0x24161a, 0xc8202f, 0x24161a, Shoulders},
    {Nation::KolkataComets, 0x6b36b8, 0x3d1c78, 0xe0ac2a, 0xffc533, Shoulders},
    {Nation::MumbaiBlasters, 0x1b74e0, 0x0f4aa8, 0x0f4aa8, 0xffc533, Sides},
    {Nation::PuneFalcons, 0x18b5c4, 0x0a4658, 0x0a4658, 0x0a4658, Chevron},
    {Nation::PunjabPanthers, 0xe23a4a, 0xc42a3a, 0xc9d2e3, 0xe3e8f2, Stripes},
    {Nation::HyderabadHerons, 0xff8a1f, 0x1c1c26, 0x1c1c26, 0x1c1c26, Flames},
    {Nation::DelhiLions, 0x2657c9, 0x0e1f5c, 0xee3b47, 0xee3b47, Band},
    {Nation::GujaratTigers, 0x24406e, 0x16284a, 0xff9a2e, 0xff9a2e, Stripes},
    {Nation::SydneySails, 0xec3fa0, 0xb82680, 0x6a1050, 0x59c3ff, Sash},
    {Nation::BrisbaneChampion, 0x19bfae, 0x0e8c84, 0x075a5c, 0x075a5c, Flames},
    {Nation::MelbourneRiders, 0xe02f2f, 0x1b1b24, 0x1b1b24, 0x1b1b24, Chevron},
    {Nation::PerthBlasters, 0xff7a1a, 0xe86410, 0x1b1b24, 0x1b1b24, Sides},
    {Nation::SydneyFighter, 0x9be33a, 0x14231a, 0x14231a, 0x14231a, Sash},
    {Nation::MelbourneChampions, 0x1fa855, 0x0a4424, 0x0a4424, 0xffc533, Chevron},
    {Nation::AdelaideChallengers, 0x2aa5f5, 0x1682d6, 0x0b4a94, 0x0b4a94, Stripes},
    {Nation::HobartRiders, 0x8a4be0, 0x6230b0, 0x341470, 0xc9a6ff, Flames},
    {Nation::VariziVudUzuve, 0x0f9c8c, 0x082f3d, 0x082f3d, 0xffc533, Band},
    {Nation::Tolvar11, 0x5d6b88, 0x1b2236, 0x1b2236, 0xee3b47, Chevron},
    {Nation::Taviq11, 0x1c3f94, 0x0a1430, 0xe0ac2a, 0xffc533, Flames},
    {Nation::Oman, 0xdb161b, 0xb01216, 0x0a7a2a, 0x0a8a30, Sides},
    {Nation::HongKong, 0xde2910, 0x1b2450, 0x1b2450, 0xf4f6fa, Sash},
    {Nation::UnitedArabEmirates, 0x8892a6, 0x1f2a44, 0x1f2a44, 0xee1c25, Shoulders},
    {Nation::RajasthanCamels, 0xf0509b, 0x23307a, 0x23307a, 0x23307a, Shoulders},
    {Nation::ChennaiCyclones, 0xffd21f, 0xffc010, 0xffc010, 0x12327a, Band},
    {Nation::Zimbabwe, 0xde2010, 0xc01a0c, 0xc01a0c, 0xffd200, Shoulders},
};

/// The host's and the guest's: unlike each other whichever teams they pick.
constexpr KitDesign kOnlineKits[] = {
    {Nation::VariziVudUzuve, 0x1f6fe8, 0x1f6fe8, 0x12224a, 0xf4f6fa, Chevron},
    {Nation::Taviq11, 0xe8382f, 0xe8382f, 0x4a0a0e, 0xffc533, Flames},
};

TeamJerseyData Record(const KitDesign& design) {
  TeamJerseyData record;
  // Taken from the enumerator, so renaming a Nation value also changes the record's name.
  record.name = EnumName(design.team);
  record.team = design.team;
  record.jerseyMat = Color::Hex(design.shirt);
  record.pantColor = Color::Hex(design.trousers);
  record.padsColor = Color::Hex(design.pads);
  record.patternColor = Color::Hex(design.trim);
  record.patternTex = KitPatternTexture(design.pattern);
  return record;
}

}  // namespace

void FillKits(SceneData& scene) {
  for (const KitDesign& design : kKits) scene.teamJerseyData.push_back(Record(design));
  // Kept in a list of their own because the same Nation has another kit in kKits: Taviq11 has the
  // shirt 0x1c3f94 there and 0xe8382f here.
  for (const KitDesign& design : kOnlineKits) scene.multiplayerJerseys.push_back(Record(design));
  // Pushed in ascending order from 0 to 9, so that in a list that was empty the texture of digit 7
  // ends up at index 7. Faces follow the same rule with their own number.
  for (int digit = 0; digit <= 9; ++digit) scene.numTextures.push_back(DigitTexture(digit));
  for (int face = 0; face < kFaceCount; ++face) scene.faceTextures.push_back(FaceTexture(face));
  scene.teamAJacket = JacketTexture(0);
  scene.teamBJacket = JacketTexture(1);
}

}  // namespace taviq::content
