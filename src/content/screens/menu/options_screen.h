#pragma once

#include "content/theme/node.h"

namespace taviq::content {

Node OptionsLayout();

}  // namespace taviq::content
