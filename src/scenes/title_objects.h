// title_objects.h -- the title scene's pictures and objects, for code that inspects the scene from outside.
// Kept apart from test.h: the start button is named Character, which would clash with the play scene's class.
#pragma once

class Animation;
class Image;
class Object;

extern Image* titleBG;
extern Animation* titleFlame;
extern Object* titleEffect;
extern Animation* test;
extern Animation* test2;
extern Object* Character;  // the start button
extern Object* Cursor;     // the picture that follows the mouse
