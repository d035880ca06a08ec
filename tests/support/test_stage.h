// test_stage.h -- synthetic stages (black one-pixel lines on white) and the play scene run on one, tick by tick.
#pragma once

#include <memory>
#include <stdexcept>

#include "game.h"
#include "game_run.h"
#include "gameclass.h"
#include "input.h"
#include "keyboard.h"
#include "pictures.h"
#include "play.h"
#include "stagecontent.h"
#include "test.h"

namespace qvtest {

// Draw the terrain into `canvas`, then Build(): the same picture serves as stage and collision picture, and
// Map_Bit turns it into its monochrome mask with its own blit.
class TestStage {
public:
    TestStage(int w, int h) : canvas(w, h, 0xFFFFFF) {}

    Map_Bit& Build() {
        BmpFile file(canvas);
        picture.reset(new Image(file.path()));
        collision.reset(new Image(file.path()));
        map.reset(new Map_Bit(picture.get(), collision.get()));
        return *map;
    }

    PixelGrid canvas;
    std::unique_ptr<Image> picture;
    std::unique_ptr<Image> collision;
    std::unique_ptr<Map_Bit> map;
};

struct Keys {
    bool left = false;
    bool right = false;
    bool up = false;
};

// The play scene's own tick (PlayMain) over a synthetic stage: the player's 32 x 32 character spawned at `at`,
// the buttons held as the input module would sample them, the goal out of reach. One at a time: the scene's
// state is the program's.
class Runner {
public:
    Runner(Map_Bit& stage, Coord2 at) : c(Enter(stage, at)) {}
    ~Runner() {
        ::map = nullptr;  // the stage's, not the scene's to delete
        ProcChange(QUIT_PROC);
        live_ = false;
    }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void Tick(Keys keys = Keys()) {
        bool held[BUTTON_MAX] = {};
        held[BT_LEFT] = keys.left;
        held[BT_RIGHT] = keys.right;
        held[BT_UP] = keys.up;
        for (int b = 0; b < BUTTON_MAX; ++b) {
            button[b].press_last = button[b].press;
            button[b].press = held[b] ? TRUE : FALSE;
        }
        PlayMain();
    }

    int Motion() const { return c.image->motion_num; }

    Character& c;
    bool& failed = fFail;  // the scene calls dead once, when the run fails

private:
    static Character& Enter(Map_Bit& stage, Coord2 at) {
        if (live_) throw std::logic_error("one Runner at a time: the play scene is the program's");
        live_ = true;
        OpenGameWindow();
        InitInput();
        is_focused = TRUE;
        stageSelect = 1;
        ProcChange(2);
        delete ::map;
        ::map = &stage;
        goal->SetPosition(Coord2{stage.x() + 1000, 0});
        player->spawn(at);
        return *player;
    }

    static inline bool live_ = false;
};

}  // namespace qvtest
