#pragma once

namespace taviq::content {

/// The house adverts, and the games service's achievements and leaderboards.
void RegisterServicePages();
/// The services that live for the whole run.
void AddServices();

}  // namespace taviq::content
