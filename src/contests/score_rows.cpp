/*
 * Fills numbered score rows below a screen from a list of entries. FillScoreRows finds the rows by
 * name and pairs row i with entry i, and WriteScoreRow then sets the row's texts, ink and fading,
 * or empties it when it gets no entry. Nothing is kept between calls, so a caller clears by
 * calling again with the clear flag.
 */
#include "contests/score_rows.h"

#include <string>

#include "contests/custom_scores.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/global_helper.h"

namespace taviq {
namespace {

constexpr Color kPlayerInk = Color::Hex(0xe8394a);
constexpr float kEmptyRowAlpha = 0.35f;

// A null ink leaves the label's present colour alone, as for the rank and for emptied rows.
void Write(SceneObject* row, std::string_view part, const std::string& text, const Color* ink) {
  ui::Text* label = GlobalHelper::FindChild<ui::Text>(*row, part);
  if (!label) return;
  label->SetText(text);
  if (ink) label->color = *ink;
}

}  // namespace

void WriteScoreRow(SceneObject* row, const ScoreListEntry* entry, bool isPlayer) {
  if (!row) return;
  // An empty place stays as a faint slot, so that a short list does not read as a list of blanks.
  if (auto* face = row->Get<ui::Image>()) face->color.a = entry ? 1.0f : kEmptyRowAlpha;
  if (!entry) {
    for (const char* part : {"Item0", "Item1", "RANK"}) Write(row, part, "", nullptr);
    return;
  }
  const Color ink = isPlayer ? kPlayerInk : colors::kWhite;
  Write(row, "Item0", entry->username, &ink);
  Write(row, "Item1", entry->score < 0 ? "" : std::to_string(entry->score), &ink);
  Write(row, "RANK", entry->rank < 0 ? "NA" : std::to_string(entry->rank), nullptr);
}

bool FillScoreRows(const Component& screen, const ScoreRows& list, bool clear, int count) {
  const std::string player = CustomScores::Username();
  bool isPlayerShown = false;
  for (int i = 0; i < count; ++i) {
    SceneObject* row = GlobalHelper::FindChildObject(screen.Object(), "user" + std::to_string(i));
    // With 3 entries and a count of 5, rows 0 to 2 are filled and rows 3 and 4 emptied.
    const ScoreListEntry* entry = !clear && i < std::ssize(list) ? &list[static_cast<size_t>(i)] : nullptr;
    // An empty player name matches nobody, so an entry without a name is not taken for the
    // player's.
    const bool isPlayer = entry && !player.empty() && entry->username == player;
    isPlayerShown |= isPlayer && row;
    WriteScoreRow(row, entry, isPlayer);
  }
  return isPlayerShown;
}

}  // namespace taviq
