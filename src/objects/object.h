// object.h -- Object, a positioned animated thing with a collision box, and Goal, the object that ends a stage.
#pragma once

#include <windows.h>

#include "Coord2D.h"
#include "common.h"
#include "graphic.h"
#include "graphicGDI.h"
#include "mouse.h"

// Owns its playback cursor; borrows the Animation, which the scene deletes on its own.
class Object {
public:
    ImageAccess* image;
    Coord2 pos;
    Coord2 size;
    Box2D box;

    Object(Animation* ani, Coord2 _pos, Coord2 _size)
        : image(new ImageAccess(ani)), pos(_pos), size(_size), box(CreateBox2D(_pos, _size, 7)) {}
    ~Object() { delete image; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void Draw(HDC dc) { image->Draw(dc, pos); }
    // Stage objects: drawn at their stage position minus the camera.
    void Draw_Relative(HDC dc, Coord2 cam) { image->Draw(dc, PosRelative(pos, cam)); }
    void DrawObjectBox(HDC dc) { DrawBox(dc, box, 255); }
    void DrawObjectBox_Relative(HDC dc, Coord2 cam) { DrawBox(dc, box - cam, 255); }

    // Moves the box along with the position; the box keeps its extent.
    void SetPosition(Coord2 _pos) {
        box = box + (_pos - pos);
        pos = _pos;
    }
    // Rebuilds the box at pos with _size; the size field stays as it is.
    void SetBox(Coord2 _size, int _flag) { box = CreateBox2D(pos, _size, _flag); }

    // Overlap with positive area; boxes that only share an edge do not collide.
    bool CheckCollision(Object* obj) { return IsBoxCollision(box, obj->box); }
    // A left click latched in this tick, with the mouse inside the box (edges included).
    bool IsClick() { return mouseLBclick && IsInBox(mouse, box); }
    bool IsOnMouse() { return IsInBox(mouse, box); }
};

class Goal : public Object {
public:
    bool alive;

    Goal(Animation* ani, Coord2 _position, Coord2 _size) : Object(ani, _position, _size), alive(true) {}

    void Die() { alive = false; }
    bool IsAlive() { return alive; }
};
