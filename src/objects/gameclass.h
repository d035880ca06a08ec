// gameclass.h -- the player's Character (movement and pixel collision against the stage mask) and Map_Bit, the
// stage picture with its monochrome collision mask and camera limits.
#pragma once

#include <windows.h>

#include "Coord2D.h"
#include "graphic.h"
#include "object.h"

enum direction { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

// Speeds are integers per update tick: speed_v in tenths of a pixel (negative is up), speed_h in twentieths
// (positive is right). The mask is the HDC that Map_Bit::colmap returns: 0 solid, 0xFFFFFF free, and
// CLR_INVALID outside, which blocks movement but is no ground.
class Character : public Object {
public:
    int stat_hp;
    int stat_speed;
    int stat_jump;
    int hp;
    BOOL is_dead;
    int speed_v;
    int speed_h;
    BOOL air;
    bool onfire;
    int fire;

    // The stats, speeds and flags get their values from spawn, which the creator calls first.
    Character(Animation* ani, Coord2 _position, Coord2 _size);

    void spawn(Coord2 _pos);
    void acc(direction lr);
    void break_natural();
    void fall();
    void jump();
    void check_air(HDC mapmask);
    void move(HDC mapmask);
    void pos_max(int x, int y);
    void center_camera(Coord2* camera, Coord2 repos);
    void check_dead_hp();
    void check_dead_map(int map_bottom);
    BOOL check_dead();
    void dead();
    int show_speed();
};

// Borrows the stage picture (drawn) and the collision picture (read once); owns the mask DC and its bitmap.
class Map_Bit {
public:
    Image* img;
    Coord2 size;
    HBITMAP map;
    HDC mask;
    HBITMAP mask_bitmap;
    HBITMAP mask_old;

    Map_Bit(Image* image, Image* _colmap);
    ~Map_Bit();
    Map_Bit(const Map_Bit&) = delete;
    Map_Bit& operator=(const Map_Bit&) = delete;

    // Builds the mask from the collision picture: exactly white is free, every other colour solid.
    void load_map(Image* image, Image* _colmap);
    // Clamps the camera so that the 640 x 480 view stays on the stage (at 0 on a stage smaller than the view).
    void camera_max(Coord2* cam);
    // The 640 x 480 window of the stage picture at cam, opaque, to the top-left corner of dc.
    void draw(HDC dc, Coord2 cam);
    int x();
    int y();
    HDC colmap();
};
