#pragma once

namespace taviq::content {

/// Registers the quiz's scene, "Trivia_scene", and the templates of its life icons and floating labels.
void RegisterTriviaScene();

}  // namespace taviq::content
