#pragma once

namespace taviq::haptics {

/// A short buzz. Does nothing without a window, or on a device that has no motor.
void Vibrate();

}  // namespace taviq::haptics
