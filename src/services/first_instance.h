#pragma once

#include "engine/scene/scene_object.h"

namespace taviq {

/// Makes the first `T` of a run the `instance` and keeps it across scenes; a later one destroys its object. True for
/// the first.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& candidate) {
  if (!instance) instance = candidate;
  if (instance != &candidate) {
    candidate.Object().Destroy();
    return false;
  }
  candidate.Object().KeepAcrossScenes();
  return true;
}

}  // namespace taviq
