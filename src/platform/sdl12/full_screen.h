// Full screen on and off for the desktop window. Internal to the platform
// folder.
#pragma once

namespace fullScreen {

// Switches between the window and full screen. Full screen shows the whole
// picture, scaled by a whole factor and centred, with or without a window
// manager; the next call always brings the window back as it was.
void toggle();

}  // namespace fullScreen
