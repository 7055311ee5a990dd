#pragma once

#include "content/theme/node.h"

namespace taviq::content {

Node OptionsLayout();
/// The credits on a page of their own, as `Credits`, which the menus of this edition do not lead to.
Node CreditsLayout();

}  // namespace taviq::content
