/*
 * Supplies the wording and trophy picture of each competition. TextsOf and PictureOf work from a
 * given type, while ShowCurrentTournament applies both to `WorldCup::currentTournament`, which
 * must therefore be set before a panel is filled.
 */
#include "frontend/tournament/tournament_texts.h"

#include "engine/ui/image.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "modes/tournament/world_cup.h"

namespace taviq {

// The rows are picked by the type's number without a range check, so they must follow the
// enumeration's order and a new type needs a row here. The table is static, which keeps the
// returned reference valid after the call.
const TournamentTexts& TextsOf(TournamentType type) {
  static constexpr TournamentTexts kTexts[] = {
      {Locale::kTournWc, Locale::kTournWcTitle, Locale::kTournWcDescOne, Locale::kTournWcDescTwo},
      {Locale::kTournPl, Locale::kTournZorlTitle, Locale::kTournZorlDescOne, Locale::kTournZorlDescTwo},
      {Locale::kTournWexbar, Locale::kTournWexbarTitle, Locale::kTournWexbarDescOne, Locale::kTournWexbarDescTwo},
      {Locale::kTournWcT20, Locale::kTournWT20Title, Locale::kTournWT20DescOne, Locale::kTournWT20DescTwo},
      {Locale::kTournAsiaCup, Locale::kTournAsiaCupTitle, Locale::kTournAsiaCupDescOne, Locale::kTournAsiaCupDescTwo},
  };
  return kTexts[ToInt(type)];
}

// The picture resource has to be named exactly as EnumName gives the type.
std::string PictureOf(TournamentType type) { return "art/cups/" + EnumName(type); }

void ShowCurrentTournament(const SceneObject& panel) {
  WriteText(&panel, "CupName", TextsOf(WorldCup::currentTournament).name);
  // A panel without a "CupPicture" image just gets the name.
  if (auto* image = ChildWith<ui::Image>(&panel, "CupPicture"))
    image->SetPicture(PictureOf(WorldCup::currentTournament));
}

}  // namespace taviq
