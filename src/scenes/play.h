// play.h -- the play scene's callbacks and its file-level state (read by its drawing and by tests).
#pragma once

#include "Coord2D.h"

class Animation;
class Character;
class Goal;
class Image;
class Map_Bit;
class Object;

// The outcome of a run: the tick at which it ended and the character's signed horizontal speed then.
struct Result {
    int time;
    int speed;
};

// The stage; LoadStage builds these, QuitPlay deletes them.
extern Map_Bit* map;
extern Character* player;
extern Goal* goal;
extern Image* BG;
extern Image* BGcol;
extern Animation* aniGoal;
extern Animation* aniPlayer;
// The result panel, made by InitPlay.
extern Animation* aniResultBG;
extern Object* resultBG;

extern Coord2 camera;    // stage point at the top-left corner of the view
extern bool fPlaying;    // the world is live
extern bool fResult;     // the stage was cleared
extern bool fFail;       // the stage was failed
extern int gametick;     // ticks since the scene started, in every state
extern int gametime;     // the clock: counts only while live and before the end of the run
extern int endproctime;  // ticks into the current end sequence
extern Result result;
extern char strtemp[256];  // the formatted text lines of the drawing

void InitPlay();
void PlayMain();
void PlayDraw();
void QuitPlay();

// Builds the content of a stage: goal, player, stage picture, collision picture and map.
void LoadStage(int stage);
void Fail();
void Clear();
void FailProc();
void ResultProc();
