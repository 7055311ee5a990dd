/*
 * Turns the JSON resource "ProjectSettings" into the game's settings record. Load begins with the
 * defaults of a blank record, and the helpers overwrite a field where the document or the launch
 * option supplies a value. Keys are matched by their exact text, so renaming one in the resource
 * leaves its field at the default.
 */
#include "framework/project_configuration.h"

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace taviq {
namespace {

// What the document lacks keeps its value.
void Read(const Json& value, bool& field) { field = value.Bool(field); }
// The field's type selects the overload, and its present value is handed over as the fallback.
void Read(const Json& value, int& field) { field = value.Int(field); }
void Read(const Json& value, float& field) { field = value.Float(field); }

// Ignores case, and leaves the field alone when no edition has the given name, so a misspelt one
// changes nothing.
void ReadEdition(std::string_view name, GameType& field) {
  for (const GameType edition : EnumValues<GameType>()) {
    if (ToLower(EnumName(edition)) == ToLower(name)) field = edition;
  }
}

}  // namespace

ProjectConfiguration ProjectConfiguration::Load() {
  // A missing resource is parsed as empty text.
  const Json document = Json::Parse(resources::Text("ProjectSettings").value_or(""));
  ProjectConfiguration settings;
  ReadEdition(document["gameType"].String(), settings.gameType);
  // Has to come after the document's edition, since the later match wins. An unknown name here
  // keeps the document's choice.
  ReadEdition(application::Option("edition"), settings.gameType);
  Read(document["specificPlayerId"], settings.specificPlayerId);
  Read(document["allowReplaySystem"], settings.allowReplaySystem);
  Read(document["allowIdleCamera"], settings.allowIdleCamera);
  Read(document["enableBallTrailAlways"], settings.enableBallTrailAlways);
  Read(document["oneStarPlayers"], settings.oneStarPlayers);
  Read(document["twoStarPlayers"], settings.twoStarPlayers);
  Read(document["threeStarPlayers"], settings.threeStarPlayers);
  Read(document["specialShots"], settings.specialShots);
  Read(document["batSpeed"], settings.batSpeed);
  Read(document["ballFriction"], settings.ballFriction);
  Read(document["ballRollingFriction"], settings.ballRollingFriction);
  Read(document["ballSpeedSpinMin"], settings.ballSpeedSpinMin);
  Read(document["ballSpeedSpinMax"], settings.ballSpeedSpinMax);
  Read(document["ballSpeedMediumMin"], settings.ballSpeedMediumMin);
  Read(document["ballSpeedMediumMax"], settings.ballSpeedMediumMax);
  Read(document["ballSpeedPaceMin"], settings.ballSpeedPaceMin);
  Read(document["ballSpeedPaceMax"], settings.ballSpeedPaceMax);
  Read(document["runningSpeed"], settings.runningSpeed);
  Read(document["batsmanRunningSpeed"], settings.batsmanRunningSpeed);
  Read(document["batsmanTurningSpeed"], settings.batsmanTurningSpeed);
  Read(document["twoOvers"], settings.twoOvers);
  Read(document["threeOvers"], settings.threeOvers);
  Read(document["fiveOvers"], settings.fiveOvers);
  Read(document["tenOvers"], settings.tenOvers);
  Read(document["twentyOvers"], settings.twentyOvers);
  Read(document["thirtyOvers"], settings.thirtyOvers);
  Read(document["fiftyOvers"], settings.fiftyOvers);
  Read(document["watchVideoRewardCoins"], settings.watchVideoRewardCoins);
  return settings;
}

}  // namespace taviq
