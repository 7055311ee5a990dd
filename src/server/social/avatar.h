#pragma once

#include <string>

namespace taviq::server {

/// A player's picture until the player posts one: a head and shoulders on a colour of the player's own, as PNG bytes.
/// The same id always gives the same picture.
std::string DefaultAvatarPng(const std::string& userId);

}  // namespace taviq::server
