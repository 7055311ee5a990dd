/*
 * Keeps a picture for each placement: fetched over HTTP, stored on disk and handed out as a
 * texture. LoadFromPlayerPrefs has to run before DownloadVersionFile, or localVersion is still 0
 * and pictures already stored are fetched again. Each picture downloads in a routine of its own,
 * and the shared fileCounter tells which of them is the last and saves the state. Brandeditem only
 * reads what is there when it starts.
 */
#include "frontend/branding/branding.h"

#include <cctype>

#include "data/save_manager.h"
#include "engine/core/json.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/render/renderers.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "framework/downloads/download_limits.h"

namespace taviq {
namespace {

constexpr const char* kVersionFile = "corvane_branding.json";
constexpr const char* kPrefsKey = "Cm@Lc3rM";
// Fills the field of a placement without a picture. It fails IsPlainFileName, so GetTextureByType
// does not look for such a file.
constexpr const char* kNoName = " ";

/// A folder of their own keeps a picture from replacing a save.
std::string PathOf(const std::string& name) { return "branding/" + name; }

}  // namespace

bool Branding::IsPlainFileName(std::string_view name) {
  const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '.'; };
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

TexturePtr Branding::GetTextureByType(BrandPlacement placement) {
  TexturePtr& cached = cachedTextures[ToInt(placement)];
  const std::string& name = textureNamesList[ToInt(placement)];
  if (!cached && IsPlainFileName(name)) {
    // A failed read leaves the slot null, so the next call tries the disk again.
    if (const auto bytes = files::Read(PathOf(name))) cached = Texture::FromBytes(*bytes, name);
  }
  return cached;
}

void Branding::ResetList() {
  localVersion = currentVersion = 0;
  textureNamesList = {};
  cachedTextures = {};
}

void Branding::LoadFromPlayerPrefs() {
  // Version 3 with only a Splash picture "a.png" is stored as "3_a.png_ _ _ ": field 0 is the
  // version, and field i + 1 is the name for placement i.
  const std::vector<std::string> fields = Split(SaveManager::GetString(kPrefsKey), '_');
  localVersion = ParseInt(fields.front()).value_or(localVersion);
  for (int i = 0; i < kPlacements && i + 1 < Count(fields); ++i) textureNamesList[i] = fields[i + 1];
}

void Branding::SaveToPlayerPrefs() const {
  std::string state = std::to_string(currentVersion);
  for (const std::string& name : textureNamesList) state += "_" + (name.empty() ? kNoName : name);
  SaveManager::SetString(kPrefsKey, state);
}

Routine Branding::DownloadVersionFile() {
  const http::Request request =
      http::Get(rootUrl + kVersionFile, {.maxBytes = download_limits::kBrandingDocumentBytes});
  co_await request.Finished();
  // A failed request gives an empty document, which takes the same way out as one that is not an
  // object.
  const Json document = request.Ok() ? Json::Parse(request.Body()) : Json();
  if (!document.IsObject()) {
    log::Warn("No branding document: {}", request.Error());
    co_return;
  }
  currentVersion = document["Version"].Int();
  if (currentVersion == localVersion) co_return;
  // Has to be zero before the routines start, as each of them counts up.
  fileCounter = 0;
  for (const BrandPlacement placement : EnumValues<BrandPlacement>()) {
    if (const Json name = document[EnumName(placement)]) StartRoutine(DownloadAndSaveToDisk(placement, name.String()));
  }
}

Routine Branding::DownloadAndSaveToDisk(BrandPlacement placement, std::string name) {
  if (!IsPlainFileName(name)) {
    log::Warn("The branding picture '{}' has no plain file name", name);
    co_return;
  }
  const http::Request request = http::Get(rootUrl + name, {.maxBytes = download_limits::kPictureBytes});
  co_await request.Finished();
  const TexturePtr picture = request.Ok() ? Texture::FromBytes(request.Body(), name) : nullptr;
  // The decoded pixels are written as PNG whatever format arrived, so data that is not a picture
  // never reaches the disk.
  if (!picture || !files::Write(PathOf(name), picture->Pixels().EncodePng())) {
    log::Warn("The branding picture '{}' was not stored: {}", name, request.Error());
    co_return;
  }
  textureNamesList[ToInt(placement)] = name;
  // Drops the texture of the earlier file, so that the next request reads the new one.
  cachedTextures[ToInt(placement)] = nullptr;
  // A failed picture is not counted. The state then stays unsaved, and the old version number in
  // it lets a later launch try again.
  if (++fileCounter == kPlacements) SaveToPlayerPrefs();
}

void Brandeditem::OnStart() {
  const TexturePtr picture = Branding::Instance()->GetTextureByType(itemType);
  if (!picture) return;
  if (auto* image = Object().Get<ui::Image>()) {
    image->texture = picture;
  } else if (auto* renderer = Object().Get<Renderer>()) {
    renderer->material.texture = picture;
  }
}

}  // namespace taviq
