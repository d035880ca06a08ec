// picture_point.h -- the pointer in picture pixels (the 640 x 480 picture stretched over the client), as the
// game's mouse sampling computes it, and a client position that the game turns into a given picture position.
#pragma once

namespace core {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

// The game's own arithmetic: the quotient in single precision, the product rounded to single precision and
// truncated toward zero. A recording keeps what the game got, so this must be the same computation.
int PictureCoord(long client, int logical, long size);

// A client coordinate that PictureCoord turns into `picture` for a client of `size` pixels; the nearest one it can
// when no client position gives it (a client smaller than the picture skips some picture positions).
long ClientCoordFor(int picture, int logical, long size);

}  // namespace core
