#pragma once

namespace taviq {

class Challenge;

/// The challenge that the current game mode plays. Null in modes without one; super sixes has a type of its own.
Challenge* CurrentChallenge();

}  // namespace taviq
