// font_file_fontconfig.cpp -- the desktop's font file: a Korean-capable scalable face, found through fontconfig.
#include "font_file.h"

#include <fontconfig/fontconfig.h>

namespace {

bool HasKorean(FcPattern* font) {
    FcLangSet* langs = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
           FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ko")) == FcLangEqual;
}

}  // namespace

// A gothic (sans) face first, as the Korean system font is one; then any face that covers Korean.
// The look-up runs on a configuration of its own, freed right after: other code in the process (a desktop's
// window decorations draw their title through fontconfig) keeps using the library's global state, which must
// therefore never be torn down here.
bool gdi::FindFontFile(std::string* file, int* index) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return false;
    static const char* const kWanted[] = {"NanumGothic:lang=ko", "NanumBarunGothic:lang=ko", "sans-serif:lang=ko"};
    bool found = false;
    for (const char* wanted : kWanted) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted));
        if (pattern == nullptr) continue;
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcPatternDestroy(pattern);
        if (match == nullptr) continue;
        FcChar8* path = nullptr;
        FcBool scalable = FcFalse;
        if (HasKorean(match) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) {
            *file = reinterpret_cast<const char*>(path);
            *index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, index);
            found = true;
        }
        FcPatternDestroy(match);
        if (found) break;
    }
    FcConfigDestroy(config);
    return found;
}

const char* gdi::NoFontFileReason() {
    return "no Korean-capable scalable font found through fontconfig (install fonts-nanum)";
}
