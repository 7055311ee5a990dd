#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

/// A row of a `ListItem`, on the object of its toggle. Its parts are found by name, and any may be missing: the texts
/// "Item0"..., the input groups "prop0"... of its marks, and the images "star0"...
class GridTemplate : public Component {
 public:
  /// `properties` are the numbers of the marks to show. Of `stars` only the length counts.
  void AssignRow(const std::vector<std::string>& texts, bool isInteractable, bool isChecked,
                 const std::vector<int>& properties, const std::vector<int>& stars, const std::vector<bool>& showStar);

  /// Holds the parts; when not set, the row itself does.
  Ref<SceneObject> group;
  TexturePtr starsOn = Texture::Load("art/icons/star_on");
  TexturePtr starsOff = Texture::Load("art/icons/star_off");

 private:
  template <class T>
  T* Part(const char* prefix, int number) const;
};

}  // namespace taviq
