#pragma once

#include <string>

#include "engine/core/random.h"

namespace taviq {

/// `input` after a few random changes, some of which borrow from `other`. Most keep the shape of a text (a number at
/// its limits, a word for another, a field dropped or doubled), since a reader turns mere noise down at once. With
/// `keepsShape` all of them do.
std::string Mutate(std::string input, const std::string& other, bool keepsShape, RandomSource& chance);

}  // namespace taviq
