// palette.h -- the colours each sprite sheet may use; the generator draws with them and the checks hold it to them.
#pragma once

#include "canvas.h"

#include <vector>

namespace qvart {

// The player's stick figure: white head (with a dark red outline), dark red limbs, yellow take-off bursts.
constexpr Colour kPlayerLimb = Rgb(136, 0, 21);
constexpr Colour kPlayerHead = kWhite;
constexpr Colour kPlayerBurst = Rgb(255, 242, 0);
inline std::vector<Colour> PlayerColours() { return {kMagenta, kPlayerLimb, kPlayerHead, kPlayerBurst}; }

// The flame: red dots round a yellow core.
constexpr Colour kFlameRed = Rgb(255, 0, 0);
constexpr Colour kFlameYellow = Rgb(255, 255, 0);
inline std::vector<Colour> FlameColours() { return {kMagenta, kFlameRed, kFlameYellow}; }

// The goal's person: outline, skin, hair, white shirt, dark trousers, shoes, yellow burst.
constexpr Colour kGoalOutline = Rgb(40, 32, 36);
constexpr Colour kGoalSkin = Rgb(250, 206, 166);
constexpr Colour kGoalHair = Rgb(70, 44, 30);
constexpr Colour kGoalShirt = kWhite;
constexpr Colour kGoalTrousers = Rgb(44, 52, 78);
constexpr Colour kGoalBurst = Rgb(255, 242, 0);
constexpr Colour kGoalBlush = Rgb(240, 120, 120);
inline std::vector<Colour> GoalColours() {
    return {kMagenta, kGoalOutline, kGoalSkin, kGoalHair, kGoalShirt, kGoalTrousers, kGoalBurst, kGoalBlush};
}

// The faces sheet: yellow faces with dark features.
constexpr Colour kFaceYellow = Rgb(255, 214, 40);
constexpr Colour kFaceShade = Rgb(236, 170, 20);
constexpr Colour kFaceInk = Rgb(60, 40, 20);
constexpr Colour kFaceMouth = Rgb(200, 60, 60);
inline std::vector<Colour> FaceColours() { return {kMagenta, kFaceYellow, kFaceShade, kFaceInk, kFaceMouth, kWhite}; }

// The ink of every edge of the stage that the runner meets; the checks look for it along the ground lines.
constexpr Colour kStageEdgeInk = Rgb(38, 32, 38);

// The 16-colour VGA table in its usual order: entry 9 red, 11 yellow, 13 magenta (the flame's table).
inline std::vector<Colour> Vga16Palette() {
    return {Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
            Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
            Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
            Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};
}

constexpr Colour kStartBlue = Rgb(0, 162, 232);
constexpr Colour kPanelGrey = Rgb(195, 195, 195);

}  // namespace qvart
