#pragma once

namespace taviq::content {

inline constexpr const char* kToastTemplate = "Popups/Toast";

/// The pop-up, the toast and a button's cool-down.
void RegisterOverlayTemplates();

}  // namespace taviq::content
