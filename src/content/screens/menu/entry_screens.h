#pragma once

#include "content/theme/node.h"

namespace taviq {
class SceneObject;
}

// Pages at the door of a game or a mode, which the menus of this edition do not lead to; each answers to its id.
namespace taviq::content {

/// Cricket or the wicket-keeping game, as `LevelSelection`.
Node GameChooserLayout();
/// A name, or a guest, on the way to the custom team.
Node LoginLayout();
/// A new test match, or the saved one.
Node TestMatchEntryLayout();
/// Three match lengths that start the match at once, as `QuickPlay`.
Node FixedOversLayout();
/// Three levels of play, as `Practice`.
Node DifficultyLayout();
/// A new career, or the next chapter, as `TimeFrame`.
Node CareerEntryLayout();
/// How far the career has come and how it works, as `Achievements`.
Node CareerPageLayout();

/// Puts a confirmation of a player's purchase on the custom team screen, which is built already.
void AddPurchasePopUp(SceneObject& screens);

}  // namespace taviq::content
