/*
 * Declares the store and Super Sixes pages, which share their dialogs.
 */
#pragma once

#include "content/theme/node.h"

namespace taviq::content {

Node StoreLayout();
Node SuperSixesLayout();

}  // namespace taviq::content
