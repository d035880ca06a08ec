// test_stage.h -- synthetic stages (black one-pixel lines on white) and a runner driven tick by tick.
#pragma once

#include <memory>

#include "gameclass.h"
#include "pictures.h"
#include "stagecontent.h"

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

// The player's 32 x 32 character over the player animation, spawned at `at`, driven in the play scene's order.
class Runner {
public:
    Runner(Map_Bit& map, Coord2 at) : map_(map), ani_(CreatePlayerAnimation()), c(ani_.get(), at, Coord2{32, 32}) {
        c.spawn(at);
    }

    void Tick(Keys keys = Keys()) {
        c.image->Next(1);
        bool accelerated = false;
        if (keys.left) {
            c.acc(LEFT);
            accelerated = true;
        } else if (keys.right) {
            c.acc(RIGHT);
            accelerated = true;
        }
        if (keys.up) c.jump();
        c.check_air(map_.colmap());
        c.fall();
        if (!accelerated) c.break_natural();
        c.move(map_.colmap());
        c.pos_max(map_.x(), map_.y());
        c.check_dead_hp();
        c.check_dead_map(map_.y());
        if (!failed && c.check_dead()) {
            c.dead();
            failed = true;
        }
    }

    int Motion() const { return c.image->motion_num; }

private:
    Map_Bit& map_;
    std::unique_ptr<Animation> ani_;

public:
    Character c;
    bool failed = false;  // the scene calls dead once, when the run fails
};

}  // namespace qvtest
