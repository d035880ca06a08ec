// graphic.h -- the picture chain: Image (one bitmap), Sprite (a sheet of 256 clips), Animation (timed motions
// over a sheet) and ImageAccess (a playback cursor over a borrowed Animation). Defined wholly in this header.
#pragma once

#include <windows.h>

#include <climits>

#include "Coord2D.h"
#include "graphicGDI.h"

// One bitmap, loaded once from a resource of our own module or from a bitmap file. Owns the bitmap.
class Image {
public:
    enum { SRC_FILE = 0, SRC_RESOURCE = 1 } src;
    int res;
    char dir[256];
    BOOL is_bitmap_load;
    Coord2 size;
    HBITMAP bitmap;

    explicit Image(int _res) : src(SRC_RESOURCE), res(0), dir(), is_bitmap_load(FALSE), size{0, 0}, bitmap(nullptr) {
        Set_Image(_res);
        Load_Bitmap();
    }
    explicit Image(const char* _dir)
        : src(SRC_FILE), res(0), dir(), is_bitmap_load(FALSE), size{0, 0}, bitmap(nullptr) {
        Set_Image(_dir);
        Load_Bitmap();
    }
    ~Image() { Release(); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    void Set_Image(int _res) {
        src = SRC_RESOURCE;
        res = _res;
    }
    // Keeps at most 255 characters of the path, always NUL-terminated.
    void Set_Image(const char* _dir) {
        src = SRC_FILE;
        int n = 0;
        if (_dir != nullptr) {
            for (; n < static_cast<int>(sizeof(dir)) - 1 && _dir[n] != '\0'; ++n) dir[n] = _dir[n];
        }
        dir[n] = '\0';
    }

    BOOL Load_Bitmap() {
        Release();
        HBITMAP loaded = nullptr;
        if (src == SRC_RESOURCE) {
            loaded = LoadBitmapA(g_hInst, MAKEINTRESOURCEA(res));
        } else {
            loaded = static_cast<HBITMAP>(LoadImageA(nullptr, dir, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        }
        bitmap = loaded;
        is_bitmap_load = loaded != nullptr ? TRUE : FALSE;
        Get_Image_Size();
        return is_bitmap_load;
    }

    Coord2 Get_Image_Size() {
        if (!is_bitmap_load) {
            size = Coord2{0, 0};
            return size;
        }
        BITMAP bm = {};
        GetObjectA(bitmap, static_cast<int>(sizeof(BITMAP)), &bm);
        size = Coord2{static_cast<int>(bm.bmWidth), static_cast<int>(bm.bmHeight)};
        return size;
    }

    Coord2 Size() { return size; }
    HBITMAP Bitmap() { return bitmap; }

    // The whole picture, opaque.
    void Draw_Image(HDC dc, Coord2 dstpos) { Draw_Image(dc, dstpos, Coord2{0, 0}, size); }
    // A part of the picture, opaque; destination, then source position, then size.
    void Draw_Image(HDC dc, Coord2 dstPos, Coord2 srcPos, Coord2 _size) {
        if (!is_bitmap_load) return;
        DrawBitmap(dc, dstPos, _size, bitmap, srcPos, false, SRCCOPY);
    }
    // A part of the picture, leaving out the colour key 0xFF00FF.
    void Draw_Image_TP(HDC dc, Coord2 dstPos, Coord2 srcPos, Coord2 _size) {
        if (!is_bitmap_load) return;
        DrawBitmap(dc, dstPos, _size, bitmap, srcPos, true, SRCCOPY);
    }

private:
    void Release() {
        if (is_bitmap_load) DeleteObject(bitmap);
        bitmap = nullptr;
        is_bitmap_load = FALSE;
    }
};

// One cell of a sheet: its top-left corner in the bitmap and its extent.
struct SpriteClip {
    Coord2 pos;
    Coord2 size;
};

// An Image used as a sheet of up to 256 frames. Clip 0 is the whole picture until Cut_Size lays a grid.
class Sprite : public Image {
public:
    SpriteClip imgClip[256];

    explicit Sprite(int _res) : Image(_res), imgClip() { imgClip[0] = SpriteClip{Coord2{0, 0}, Size()}; }
    explicit Sprite(const char* _dir) : Image(_dir), imgClip() { imgClip[0] = SpriteClip{Coord2{0, 0}, Size()}; }

    // Numbers sizeX x sizeY cells row by row, frames_in_line per row, and fills all 256 clips.
    void Cut_Size(int sizeX, int sizeY, int frames_in_line) {
        if (frames_in_line < 1) return;
        for (int n = 0; n < 256; ++n) {
            const int column = n % frames_in_line;
            const int line = n / frames_in_line;
            imgClip[n] = SpriteClip{Coord2{sizeX * column, sizeY * line}, Coord2{sizeX, sizeY}};
        }
    }

    // Clip `sprite` with its top-left corner at pos, colour-keyed.
    void Draw_Sprite(HDC dc, int sprite, Coord2 pos) {
        if (sprite < 0 || sprite > 255) return;
        Draw_Image_TP(dc, pos, imgClip[sprite].pos, imgClip[sprite].size);
    }
};

// One frame of a motion: the clip shown and for how many ticks (0 holds it).
struct MotionFrameRecord {
    int sprite;
    int wait;
};

struct MotionRecord {
    int num_of_frame;
    MotionFrameRecord frame[32];
};

// A sheet with up to 32 motions of up to 32 timed frames each.
class Animation : public Sprite {
public:
    int num_of_motion;
    MotionRecord motion[32];

    explicit Animation(int _res) : Sprite(_res) { Ani_Init(); }
    explicit Animation(const char* _dir) : Sprite(_dir) { Ani_Init(); }

    void Ani_Init() {
        num_of_motion = 0;
        for (MotionRecord& m : motion) m = MotionRecord{};
    }

    // Appends one motion from (sprite, wait) pairs. Beyond 32 motions nothing is added; frames beyond 32 and a
    // lone trailing value are cut.
    void Add_Motion(const int* newMotion, int numOfArray) {
        if (num_of_motion >= 32) return;
        MotionRecord& m = motion[num_of_motion];
        m.num_of_frame = 0;
        if (newMotion != nullptr) {
            for (int i = 0; i + 1 < numOfArray && m.num_of_frame < 32; i += 2) {
                m.frame[m.num_of_frame] = MotionFrameRecord{newMotion[i], newMotion[i + 1]};
                ++m.num_of_frame;
            }
        }
        ++num_of_motion;
    }

    // Motions 32 to 255 and frames outside 0..31 read as empty: no frames, clip 0, wait 0.
    int MotionFrame(unsigned char motion_num) { return motion_num < 32 ? motion[motion_num].num_of_frame : 0; }
    int MotionSprite(unsigned char motion_num, int motion_frame) {
        return InTable(motion_num, motion_frame) ? motion[motion_num].frame[motion_frame].sprite : 0;
    }
    int MotionSpritewait(unsigned char motion_num, int motion_frame) {
        return InTable(motion_num, motion_frame) ? motion[motion_num].frame[motion_frame].wait : 0;
    }

private:
    static bool InTable(unsigned char motion_num, int motion_frame) {
        return motion_num < 32 && motion_frame >= 0 && motion_frame < 32;
    }
};

// A playback cursor over a borrowed Animation: which motion, which frame, and how long it has shown.
class ImageAccess {
public:
    Animation* animation;
    unsigned char motion_num;
    int motion_frame;
    int maxframe;
    int sprite;
    int sprite_wait;
    int maxwait;

    explicit ImageAccess(Animation* _animation)
        : animation(_animation), motion_num(0), motion_frame(0), maxframe(0), sprite(0), sprite_wait(0), maxwait(0) {}
    ImageAccess(const ImageAccess&) = delete;
    ImageAccess& operator=(const ImageAccess&) = delete;

    // Starts _motion at frame 0, unless it is already the current motion and _restart is false.
    void Set_Motion(int _motion, bool _restart) {
        if (!_restart && _motion == motion_num) return;
        motion_num = static_cast<unsigned char>(_motion);
        motion_frame = 0;
        maxframe = animation != nullptr ? animation->MotionFrame(motion_num) : 0;
        sprite = animation != nullptr ? animation->MotionSprite(motion_num, 0) : 0;
        sprite_wait = 0;
        maxwait = animation != nullptr ? animation->MotionSpritewait(motion_num, 0) : 0;
    }

    // Advances by `speed` ticks. A frame of wait w shows for w ticks; a wait of 0 holds the frame.
    void Next(int speed) {
        for (int step = 0; step < speed; ++step) {
            if (sprite_wait < INT_MAX) ++sprite_wait;  // a held frame counts on, but never past the int range
            if (sprite_wait < maxwait || maxwait == 0) continue;
            ++motion_frame;
            if (motion_frame >= maxframe) motion_frame = 0;
            sprite = animation->MotionSprite(motion_num, motion_frame);
            maxwait = animation->MotionSpritewait(motion_num, motion_frame);
            sprite_wait = 0;
        }
    }

    int Sprite() { return sprite; }

    // The current frame, colour-keyed, with its top-left corner at pos.
    void Draw(HDC dc, Coord2 pos) {
        if (animation != nullptr) animation->Draw_Sprite(dc, sprite, pos);
    }
};
