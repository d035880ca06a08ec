// gameclass.cpp -- character physics against the collision mask, and the stage map.
#include "gameclass.h"

#include <cstdlib>

#include "common.h"
#include "settings.h"

namespace {

const int kGravity = 5;
const int kWallHeight = 4;      // rows of the wall band, and one-pixel rises tried per step
const int kFallHeight = 2;      // deepest step down that keeps the runner on the ground
const int kLandingLimit = -30;  // rising faster than this never lands

const COLORREF kFree = 0xFFFFFF;
const COLORREF kSolid = 0;

// Movement needs exact white: solid and outside the mask both block, so the stage's sides act as walls.
bool IsFree(HDC mask, int x, int y) { return GetPixel(mask, x, y) == kFree; }
// Ground needs exact black: outside the mask is empty, so there is no floor below the stage.
bool IsSolid(HDC mask, int x, int y) { return GetPixel(mask, x, y) == kSolid; }

}  // namespace

Character::Character(Animation* ani, Coord2 _position, Coord2 _size)
    : Object(ani, _position, _size),
      stat_hp(0),
      stat_speed(0),
      stat_jump(0),
      hp(0),
      is_dead(FALSE),
      speed_v(0),
      speed_h(0),
      air(FALSE),
      onfire(false),
      fire(0) {}

void Character::spawn(Coord2 _pos) {
    stat_hp = 100;
    stat_speed = 100;
    stat_jump = 100;
    hp = stat_hp;
    is_dead = FALSE;
    pos = _pos;
    speed_v = 0;
    speed_h = 0;
    air = FALSE;
    image->Set_Motion(0, true);
}

void Character::acc(direction lr) {
    if (is_dead) return;
    const int max_speed = static_cast<int>(stat_speed * 1.4);
    if (lr == LEFT) {
        if (speed_h > -max_speed * 0.7) speed_h = static_cast<int>(speed_h - stat_speed * 0.3);
    } else if (lr == RIGHT) {
        if (speed_h < max_speed) speed_h = static_cast<int>(speed_h + stat_speed * 0.3);
    }
}

void Character::break_natural() {
    const int power = static_cast<int>(stat_speed * 0.2);
    if (speed_h == 0) return;
    if (-power < speed_h && speed_h < power) {
        speed_h = 0;
    } else if (speed_h > 0) {
        speed_h -= power;
    } else {
        speed_h += power;
    }
}

void Character::fall() {
    if (!air) {
        speed_v = 0;
    } else {
        speed_v += kGravity;
    }
    // A dying motion that has run out on the ground turns into lying flat.
    if (!air && image->Sprite() == 35) image->Set_Motion(5, false);
}

void Character::jump() {
    if (is_dead || air) return;
    speed_v = -stat_jump;
    pos.y -= 1;
    image->Set_Motion(1, true);
}

void Character::check_air(HDC mapmask) {
    air = TRUE;
    if (speed_v < kLandingLimit) return;
    const int bottom = pos.y + size.y - 1;
    // Feet inside terrain: keep descending until the bottom row is clear.
    for (int x = pos.x; x < pos.x + size.x; ++x) {
        if (IsSolid(mapmask, x, bottom)) return;
    }
    for (int x = pos.x; x < pos.x + size.x; ++x) {
        if (IsSolid(mapmask, x, bottom + 1)) {
            air = FALSE;
            if (speed_h == 0 && !is_dead) image->Set_Motion(0, false);
            return;
        }
    }
}

void Character::move(HDC mapmask) {
    // Speed caps: the soft caps leave 95 % of the excess, the hard caps bound what slopes build up.
    const int max_speed = static_cast<int>(stat_speed * 1.4);
    const int limit_speed = stat_speed * 2;
    if (speed_h < -max_speed * 0.7) speed_h = static_cast<int>(-max_speed * 0.7 + (speed_h + max_speed * 0.7) * 0.95);
    if (speed_h < -limit_speed * 0.7) speed_h = static_cast<int>(-limit_speed * 0.7);
    if (speed_h > max_speed) speed_h = static_cast<int>(max_speed + (speed_h - max_speed) * 0.95);
    if (speed_h > limit_speed) speed_h = limit_speed;

    // Vertical: rising passes through terrain; descending goes pixel by pixel until ground.
    int target_y = pos.y + speed_v / 10;
    if (speed_v < 0) {
        pos.y = target_y;
    } else {
        while (pos.y < target_y) {
            check_air(mapmask);
            if (air) {
                ++pos.y;
            } else {
                target_y = pos.y;
            }
        }
        check_air(mapmask);
    }

    // Horizontal: one-pixel steps; the step count follows speed_h as slopes change it within the tick.
    if (speed_h / 20 != 0) {
        const int d = speed_h > 0 ? 1 : -1;
        for (int i = 0; i < std::abs(speed_h) / 20; ++i) {
            const int ahead = d > 0 ? pos.x + size.x : pos.x - 1;
            const int bottom = pos.y + size.y - 1;

            if (air) {
                if (IsFree(mapmask, ahead, bottom) || IsFree(mapmask, ahead, bottom + 1)) {
                    pos.x += d;
                    check_air(mapmask);
                    continue;
                }
                speed_h = 0;
                break;
            }

            bool is_wall = true;
            for (int row = pos.y + size.y - kWallHeight; row <= bottom; ++row) {
                if (IsFree(mapmask, ahead, row)) {
                    is_wall = false;
                    break;
                }
            }
            if (is_wall) {
                speed_h = 0;
                break;
            }

            if (IsFree(mapmask, ahead, bottom)) {
                // Level or downhill.
                pos.x += d;
                check_air(mapmask);
                if (air) {
                    for (int k = 0; k < kFallHeight && air; ++k) {
                        ++pos.y;
                        check_air(mapmask);
                    }
                    if (!air) {
                        speed_h = static_cast<int>(speed_h + d * stat_speed * 0.01);
                    } else {
                        pos.y -= kFallHeight;  // walked off an edge: airborne at the step's height
                    }
                }
            } else {
                // Uphill.
                pos.x += d;
                for (int k = 0; k < kWallHeight; ++k) {
                    --pos.y;
                    check_air(mapmask);
                    if (!air) break;
                }
                if (!air) {
                    speed_h = static_cast<int>(speed_h - d * stat_speed * 0.1);
                } else {
                    pos.y += kWallHeight;
                    pos.x -= d;
                    speed_h = 0;
                    break;
                }
            }
        }

        if (!is_dead && !air) {
            if (speed_h > 0) {
                image->Set_Motion(2, false);
            } else if (speed_h < 0) {
                image->Set_Motion(3, false);
            }
        }
    }

    SetBox(size, 7);
}

void Character::pos_max(int x, int y) { Pos_limit(&pos.x, &pos.y, 0, 0, x - size.x, y); }

void Character::center_camera(Coord2* camera, Coord2 repos) { *camera = pos - repos; }

void Character::check_dead_hp() {
    if (hp <= 0) is_dead = TRUE;
}

void Character::check_dead_map(int map_bottom) {
    if (pos.y >= map_bottom) is_dead = TRUE;
}

BOOL Character::check_dead() { return is_dead; }

void Character::dead() {
    is_dead = TRUE;
    image->Set_Motion(4, false);
}

int Character::show_speed() { return speed_h; }

Map_Bit::Map_Bit(Image* image, Image* _colmap)
    : img(nullptr),
      size{0, 0},
      map(nullptr),
      mask(CreateCompatibleDC(nullptr)),
      mask_bitmap(nullptr),
      mask_old(nullptr) {
    load_map(image, _colmap);
}

Map_Bit::~Map_Bit() {
    if (mask_bitmap != nullptr) {
        SelectObject(mask, mask_old);
        DeleteObject(mask_bitmap);
    }
    DeleteDC(mask);
}

void Map_Bit::load_map(Image* image, Image* _colmap) {
    // A second build replaces the first mask instead of leaking it.
    if (mask_bitmap != nullptr) {
        SelectObject(mask, mask_old);
        DeleteObject(mask_bitmap);
        mask_bitmap = nullptr;
    }
    img = image;
    size = image->Size();
    map = _colmap->Bitmap();
    // mask still holds its initial monochrome bitmap, so the compatible bitmap is monochrome too.
    mask_bitmap = CreateCompatibleBitmap(mask, size.x, size.y);
    mask_old = static_cast<HBITMAP>(SelectObject(mask, mask_bitmap));
    // The colour-to-monochrome copy turns the background colour (white) into 1 and every other colour into 0.
    if (map != nullptr) DrawBitmap(mask, Coord2{0, 0}, size, map, Coord2{0, 0}, false, SRCCOPY);
}

void Map_Bit::camera_max(Coord2* cam) {
    Pos_limit(&cam->x, &cam->y, 0, 0, MAX(size.x - STDRESOLUTION_X, 0), MAX(size.y - STDRESOLUTION_Y, 0));
}

void Map_Bit::draw(HDC dc, Coord2 cam) {
    // Copy only what lies on the stage picture; a stage smaller than the view leaves the rest of dc alone.
    Coord2 dst = {0, 0};
    Coord2 src = cam;
    Coord2 extent = {STDRESOLUTION_X, STDRESOLUTION_Y};
    if (src.x < 0) {
        dst.x = -src.x;
        extent.x += src.x;
        src.x = 0;
    }
    if (src.y < 0) {
        dst.y = -src.y;
        extent.y += src.y;
        src.y = 0;
    }
    extent.x = MIN(extent.x, size.x - src.x);
    extent.y = MIN(extent.y, size.y - src.y);
    if (extent.x <= 0 || extent.y <= 0) return;
    img->Draw_Image(dc, dst, src, extent);
}

int Map_Bit::x() { return size.x; }

int Map_Bit::y() { return size.y; }

HDC Map_Bit::colmap() { return mask; }
