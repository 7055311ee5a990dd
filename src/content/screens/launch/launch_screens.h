#pragma once

#include "content/theme/node.h"

namespace taviq::content {

Node PermissionsLayout();
Node LogosLayout();
Node OpeningLayout();
Node LoadingLayout();
/// The update pop-up and the coming-soon notice, for the top of the Menu scene.
Node VersionPopUpsLayout();

}  // namespace taviq::content
