/*
 * Lets callers speak without holding a commentator: the voice is looked up through the match on
 * each call, and the line is dropped if either is absent.
 */
#include "match/commentary/comment.h"

#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"

namespace taviq {
namespace {

Commentator* Voice() {
  const InGameManager* match = InGameManager::Instance();
  return match ? match->CommentatorVO() : nullptr;
}

}  // namespace

void Comment(CommentType type, bool interrupt) {
  if (Commentator* voice = Voice()) voice->Play(type, interrupt);
}

void CommentVariant(CommentType type, int maxVal, bool interrupt) {
  if (Commentator* voice = Voice()) voice->Play(type, maxVal, interrupt);
}

}  // namespace taviq
