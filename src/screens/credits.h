// The credits paragraph, typed out by the credits screen.
#pragma once

extern const char creditsText[];
