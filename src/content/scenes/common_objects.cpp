/*
 * Builds the objects that the playing scenes share and returns the one under which a scene puts
 * its screens. AddCommonObjects comes first in the builders of the menu and the matches: managers,
 * audio and picture tables are made before the canvas, and later steps look them up in the scene
 * or hang screens on the returned object. AddResources can also be called alone, for a scene that
 * needs the pictures without the managers.
 */
#include "content/scenes/common_objects.h"

#include "content/scenes/store_pictures.h"
#include "content/screens/launch/overlays.h"
#include "content/screens/online/online_screens.h"
#include "content/theme/theme.h"
#include "data/player_stats.h"
#include "engine/storage/files.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/button_sound.h"
#include "framework/downloads/game_parameters.h"
#include "framework/events/event_manager.h"
#include "framework/resource_items.h"
#include "framework/ui/ui_pop_up_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "multiplayer/bot_client.h"

namespace taviq::content {
namespace {

std::vector<TexturePtr> Pictures(const std::vector<std::string>& paths) {
  std::vector<TexturePtr> pictures;
  pictures.reserve(paths.size());
  for (const std::string& path : paths) pictures.push_back(Texture::Load(path));
  return pictures;
}

void AddAudio() {
  SceneObject& object = SceneObject::Create("AudioManager");
  object.Add<AudioManager>();
  ButtonSound& clicks = object.Add<ButtonSound>();
  clicks.audioSource = object.Add<AudioSource>();
  clicks.audioClip = {Sound::Load("sounds/ui_click"), Sound::Load("sounds/ui_claim")};
}

Node BaseScreen() {
  return Group(kBaseScreen).With<UIScreen>([](UIScreen& base) {
    base.requireAnimations = false;
    base.addToPrevStack = false;
  });
}

}  // namespace

void AddResources() {
  ResourceItems& items = SceneObject::Create("Resources").Add<ResourceItems>();
  for (const Nation nation : EnumValues<Nation>()) {
    // None is left out and adds no blank entry, so an index into this table counts the real
    // nations in enum order.
    if (nation != Nation::None) items.teamImagesEdge.push_back(Texture::Load("art/teams/" + EnumName(nation)));
  }
  items.playerType = Pictures({"art/icons/bat", "art/icons/ball", "art/icons/all_rounder", "art/icons/gloves"});
  items.stadiumType = Pictures({"art/stadiums/day", "art/stadiums/cloudy", "art/stadiums/night"});
  items.storeItems = StorePictures();
  // One picture per bot name, in the same order, so one index serves both lists.
  for (int index = 0; index < std::ssize(BotClient::namesList); ++index)
    items.botImages.push_back(Texture::Load(AvatarPicture(index)));
}

SceneObject& AddCommonObjects() {
  SceneObject::Create("EventManager").Add<EventManager>();
  SceneObject::Create("GameParameters").Add<GameParameters>();
  if (!PlayerStats::IsInstatiated()) SceneObject::Create("PlayerStats").Add<PlayerStats>();  // it outlives its scene
  AddAudio();
  AddResources();

  const Node screens = Group("UIScreenManager", {BaseScreen()}).With<UIScreenManager>([](UIScreenManager& manager) {
    manager.toastPanel = kToastTemplate;
  });
  // Child(0) is the screen manager because `screens` is listed first; with another node ahead of
  // it, callers would hang their screens on the wrong object. The pop-up manager follows, which
  // lays it over the screens.
  return *Canvas("Canvas", {screens, Group("UIPopUpManager").With<UIPopUpManager>()}).Build(nullptr).Child(0);
}

}  // namespace taviq::content
