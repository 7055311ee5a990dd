#pragma once

#include <string_view>

namespace taviq {

class MainMenu;

/// Does what the main menu's button of that name stands for; nothing for an unknown name.
void RunMenuButton(MainMenu& menu, std::string_view name);

}  // namespace taviq
