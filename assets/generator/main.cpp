// main.cpp -- qv_assetgen: writes every picture, the click and the cursor picture into one folder.
//
//   qv_assetgen <output folder>
//
// The output depends on nothing but this code and the installed Nanum fonts, so every build makes the
// same files. A stamp file written last tells the build that the set is complete.
#include "bmp.h"
#include "ico.h"
#include "palette.h"
#include "pictures.h"
#include "png_write.h"
#include "text.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

using namespace qvart;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_assetgen <output folder>\n");
        return 2;
    }
    std::string dir = argv[1];
    mkdir(dir.c_str(), 0777);
    auto out = [&](const char* name) { return dir + "/" + name; };

    WriteFileOrDie(out("click.wav"), ClickWave());
    WriteFileOrDie(out("titlebg.bmp"), EncodeBmp24(TitleBackground()));
    WriteFileOrDie(out("start.bmp"), EncodeBmp24(StartButton()));
    WriteFileOrDie(out("resultbg.bmp"), EncodeBmp24(ResultPanel()));
    WriteFileOrDie(out("player.bmp"), EncodeBmp24(PlayerSheet()));
    WriteFileOrDie(out("goal1.bmp"), EncodeBmp24(GoalSheet()));
    WriteFileOrDie(out("goal.bmp"), EncodeBmp24(GoalFaces()));
    WriteFileOrDie(out("test.bmp"), EncodeBmp24(CursorPicture()));

    IndexedFormat flame;
    flame.bitsPerPixel = 4;
    flame.palette = Vga16Palette();
    WriteFileOrDie(out("titleflame.bmp"), EncodeBmpIndexed(TitleFlame(), flame));

    WriteFileOrDie(out("stage1.bmp"), EncodeBmp24(StagePicture()));
    IndexedFormat mask;
    mask.bitsPerPixel = 8;
    mask.palette.assign(256, kBlack);
    mask.palette[1] = kWhite;
    mask.pixelsPerMetre = 3780;
    mask.writeColoursUsed = true;
    WriteFileOrDie(out("stage1c.bmp"), EncodeBmpIndexed(StageCollision(), mask));

    // The desktop icon at every size of the hicolor theme that the install puts it in, and the same sizes in
    // one .ico for the Windows build's icon resource.
    std::vector<IconImage> icons;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icons.push_back({size, AppIcon(size)});
        WriteFileOrDie(out(("icon-" + std::to_string(size) + ".png").c_str()),
                       EncodePng(size, size, icons.back().pixels, true));
    }
    WriteFileOrDie(out("quorvane.ico"), EncodeIco(icons));

    ReleaseFonts();
    WriteFileOrDie(out("assets.stamp"), std::vector<uint8_t>{'o', 'k', '\n'});
    return 0;
}
