#pragma once

#include "content/theme/node.h"

namespace taviq::content {

/// The drag-race page of the main menu: the download of the race, then the five bikes.
Node BikeModePanel();

}  // namespace taviq::content
