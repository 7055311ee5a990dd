/*
 * Serves timing numbers from one table that Read replaces as a whole. OnCreate fills it without
 * the network, then Refresh puts the server's text through the same checks, so a failed fetch or
 * an incomplete document leaves the earlier table in use.
 */
#include "framework/downloads/game_parameters.h"

#include "data/save_manager.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "framework/core/singleton.h"
#include "framework/downloads/download_limits.h"

namespace taviq {
namespace {

constexpr const char* kPrefKey = "gdrx_v_1_#$";

}  // namespace

GameParameters* GameParameters::Instance() { return SceneInstance<GameParameters>(); }

void GameParameters::OnCreate() {
  // The built-in text is read only when the stored one is refused, and Read then stores it for the
  // next launch.
  isLoaded = Read(SaveManager::GetString(kPrefKey)) || Read(resources::Text("GameData/gamediff").value_or(""));
  if (http::IsWebUrl(link)) StartRoutine(Refresh());
}

float GameParameters::GetParamterValue(GameDiffulty level, Type type, float defaultVal) const {
  const Json numbers = table[EnumName(level)];
  return numbers ? numbers[EnumName(type)].Float() : defaultVal;
}

bool GameParameters::Read(std::string_view text) {
  if (text.size() > download_limits::kDifficultyTableBytes) return false;
  const Json candidate = Json::Parse(text);
  if (!candidate["Easy"].IsObject() || !candidate["Hard"].IsObject()) return false;
  table = candidate;
  // A table without a Version keeps the number held before.
  currentVersion = table["Version"].Int(currentVersion);
  SaveManager::SetString(kPrefKey, std::string(text));
  return true;
}

Routine GameParameters::Refresh() {
  const http::Request request = http::Get(link, {.maxBytes = download_limits::kDifficultyTableBytes});
  co_await request.Finished();
  if (request.Ok() && !Read(request.Body())) log::Warn("The difficulty table at {} is not complete", link);
}

}  // namespace taviq
