#pragma once

namespace taviq::content {

/// Registers a match scene for every venue, and the templates that only a match uses.
void RegisterMatchScenes();

}  // namespace taviq::content
