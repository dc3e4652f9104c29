// Which block picture the fairy hands over on the walk after a room.
#pragma once

// The gift picture number (1..10) for the walk after room `room`, or 0 when
// that walk has no gift.
int giftBlock(int room);
