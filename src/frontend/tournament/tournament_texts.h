#pragma once

#include <string>

#include "modes/tournament/tournament_type.h"

namespace taviq {

class SceneObject;

/// How the screens present a competition.
struct TournamentTexts {
  const char* name;
  const char* welcome;
  const char* description;
  const char* invitation;
};

const TournamentTexts& TextsOf(TournamentType type);
/// The resource path of its trophy's picture.
std::string PictureOf(TournamentType type);
/// Writes the chosen competition's name into the part "CupName", and shows its trophy in "CupPicture".
void ShowCurrentTournament(const SceneObject& panel);

}  // namespace taviq
