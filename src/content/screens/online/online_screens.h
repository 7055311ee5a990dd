#pragma once

#include "content/theme/node.h"

// The pages of online play, and the dialogs of the social network.
namespace taviq::content {

void RegisterSocialDialogs();

}  // namespace taviq::content
