// test.cpp -- the title scene: background, looping flame, start button, mouse picture and credit lines.
#include "test.h"

#include "game.h"
#include "graphic.h"
#include "graphicGDI.h"
#include "mouse.h"
#include "object.h"
#include "resource.h"
#include "sound.h"
#include "title_layout.h"
#include "title_objects.h"

int stageSelect = 0;

Image* titleBG = nullptr;
Animation* titleFlame = nullptr;
Object* titleEffect = nullptr;
Animation* test = nullptr;
Animation* test2 = nullptr;
Object* Character = nullptr;
Object* Cursor = nullptr;

namespace {

// The flame: each of the four frames for 3 ticks, looping.
const int kFlameMotion[] = {0, 3, 1, 3, 2, 3, 3, 3};

const Coord2 kFlamePos = {110, 320};
const Coord2 kStartPos = {kStartButtonX, kStartButtonY};
const Coord2 kStartSize = {kStartButtonWidth, kStartButtonHeight};

const char kCredit[] = "Quorvane team 2026";
const char kVersion[] = "ver 0.5";

}  // namespace

void TestInit() {
    titleBG = new Image(IDB_TITLEBG);

    titleFlame = new Animation(IDB_TITLEFLAME);
    titleFlame->Cut_Size(110, 150, 1);
    titleFlame->Add_Motion(kFlameMotion, static_cast<int>(sizeof(kFlameMotion) / sizeof(kFlameMotion[0])));
    titleEffect = new Object(titleFlame, kFlamePos, Coord2{0, 0});
    titleEffect->image->Set_Motion(0, true);

    // Looked for in the working directory; without it the pointer picture stays empty and nothing else changes.
    test = new Animation("test.bmp");
    test2 = new Animation(IDB_START);
    Character = new Object(test2, kStartPos, kStartSize);
    Cursor = new Object(test, Coord2{0, 0}, Coord2{16, 16});

    InitGameSpeed(FRAMEPERSEC, FRAMESKIP);
}

void TestProc() {
    titleEffect->image->Next(1);
    Cursor->SetPosition(mouse);

    if (Character->IsClick()) {
        Sound(IDB_WAVE1);
        stageSelect = 1;
        ProcChange(2);  // runs TestQuit: nothing of the title exists after this
    }
}

void TestDraw() {
    BeginFrame(true);

    titleBG->Draw_Image(memDC, Coord2{0, 0});
    titleEffect->Draw(memDC);
    Character->Draw(memDC);
    Character->DrawObjectBox(memDC);
    Cursor->Draw(memDC);
    GDIDrawText(memDC, Coord2{640, 460}, kCredit, 0, 3);
    GDIDrawText(memDC, Coord2{640, 480}, kVersion, 0, 3);

    EndFrame();
}

void TestQuit() {
    DeleteAndClear(titleBG);
    DeleteAndClear(titleFlame);
    DeleteAndClear(titleEffect);
    DeleteAndClear(test);
    DeleteAndClear(test2);
    DeleteAndClear(Character);
    DeleteAndClear(Cursor);
}
