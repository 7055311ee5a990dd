#pragma once

#include <string>

#include "content/theme/node.h"
#include "engine/anim/animator_graph.h"

// How the captions of a match come and go. Each gives its node an animator.
namespace taviq::content {

/// Runs `graph` in real time, since pauses and lessons stop the clock.
Node Animated(Node node, AnimatorGraph graph);
/// Unseen until the animator's flag is set; then it unfolds, and folds away again when the flag is cleared.
Node Unfolding(Node node, const std::string& flag);
/// Unfolds by itself whenever it is shown.
Node Entering(Node node);
/// Jumps out and settles when the trigger fires.
Node Punching(Node node, const std::string& trigger);
/// Unseen but for a moment after the trigger fires.
Node Flashing(Node node, const std::string& trigger);
/// Swells and shrinks for as long as it shows.
Node Breathing(Node node);
Node Spinning(Node node);

}  // namespace taviq::content
