#include "content/content.h"

namespace taviq::content {

void RegisterContent() {}

}  // namespace taviq::content
