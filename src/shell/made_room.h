// Asking for a room made from a code: a link that names one.
#pragma once

#include <string>

// The code of a link's fragment "#room=ABCDEF" (letters of either case) into
// `code`; false for any other fragment.
bool codeFromLink(const std::string& fragment, std::string* code);

// More Rooms, when it starts next, makes and plays the room of `code` at once
// (a link that names a room).
void askForRoom(const std::string& code);
// The room asked for, once; "" when none is.
std::string takeAskedRoom();
