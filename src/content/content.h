#pragma once

namespace taviq::content {

/// Registers every scene, template and generated picture under the names by which the game asks for them.
void RegisterContent();

}  // namespace taviq::content
