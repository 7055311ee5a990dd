#include "content/content.h"

#include "content/stadium/stadium.h"

namespace taviq::content {

void RegisterContent() { RegisterGroundTextures(); }

}  // namespace taviq::content
