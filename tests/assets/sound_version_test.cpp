// sound_version_test.cpp -- the click's format and shape, the version block, and the table against the script.
#include "asset_access.h"
#include "rcscript.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>

using namespace assetcheck;

namespace {

std::vector<uint8_t> Wave() { return Resource("WAVE", IDB_WAVE1); }

std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + long(at), b.begin() + long(at) + 4);
}

}  // namespace

TEST(Click, IsARiffWaveOf12796StereoFramesAt48kHz) {
    std::vector<uint8_t> w = Wave();
    ASSERT_EQ(w.size(), 12u + 24 + 8 + 51184);
    EXPECT_EQ(Tag(w, 0), "RIFF");
    EXPECT_EQ(U32(w, 4), w.size() - 8);
    EXPECT_EQ(Tag(w, 8), "WAVE");
    EXPECT_EQ(Tag(w, 12), "fmt ");
    EXPECT_EQ(U32(w, 16), 16u);
    EXPECT_EQ(U16(w, 20), 1u);  // PCM
    EXPECT_EQ(U16(w, 22), 2u);  // stereo
    EXPECT_EQ(U32(w, 24), 48000u);
    EXPECT_EQ(U32(w, 28), 192000u);
    EXPECT_EQ(U16(w, 32), 4u);
    EXPECT_EQ(U16(w, 34), 16u);
    EXPECT_EQ(Tag(w, 36), "data");
    EXPECT_EQ(U32(w, 40), 51184u);
    // Found by its named type whatever the case, as the sound call looks it up.
    EXPECT_EQ(Resource("wave", IDB_WAVE1).size(), w.size());
}

TEST(Click, KnocksAtTheStartAt40AndAt125MillisecondsThenDiesAway) {
    std::vector<uint8_t> w = Wave();
    ASSERT_EQ(w.size(), 51228u);
    const int frames = 12796;
    // Loudness per millisecond: the larger channel's peak in each 48-frame window.
    std::vector<double> env(frames / 48 + 1, 0.0);
    int clipped = 0;
    for (int n = 0; n < frames; ++n)
        for (int ch = 0; ch < 2; ++ch) {
            int16_t s = static_cast<int16_t>(U16(w, 44 + size_t(n) * 4 + size_t(ch) * 2));
            env[size_t(n / 48)] = std::max(env[size_t(n / 48)], std::fabs(double(s)));
            if (s == 32767 || s == -32768) ++clipped;
        }
    double peak = *std::max_element(env.begin(), env.end());
    EXPECT_GT(peak, 16000);
    EXPECT_EQ(clipped, 0);
    // Each knock: loud in its first few milliseconds, after a quieter stretch before it.
    struct Knock {
        int ms;
        int quietBefore;  // ms at which it is still quiet
    };
    for (const Knock& k : {Knock{0, -1}, Knock{40, 36}, Knock{125, 120}}) {
        double onset = *std::max_element(env.begin() + k.ms, env.begin() + k.ms + 4);
        EXPECT_GT(onset, peak * 0.5) << "knock at " << k.ms << " ms";
        if (k.quietBefore >= 0) {
            EXPECT_LT(env[size_t(k.quietBefore)], onset * 0.25) << "before " << k.ms << " ms";
        }
    }
    // Nothing else as loud in between, and silence at the end.
    for (int ms = 8; ms < 38; ++ms) EXPECT_LT(env[size_t(ms)], peak * 0.5) << ms;
    for (int ms = 48; ms < 123; ++ms) EXPECT_LT(env[size_t(ms)], peak * 0.5) << ms;
    for (int ms = 257; ms < 266; ++ms) EXPECT_LT(env[size_t(ms)], peak * 0.01) << ms;
    EXPECT_EQ(U16(w, 44 + size_t(frames - 1) * 4), 0u);
    EXPECT_EQ(U16(w, 44 + size_t(frames - 1) * 4 + 2), 0u);
}

namespace {

// One node of a version block: its key, text or binary value, children, and where it ends.
struct VersionNode {
    std::string key;
    uint16_t type = 0;
    std::u16string text;
    std::vector<uint8_t> value;
    std::vector<VersionNode> children;
};

bool ParseNode(const std::vector<uint8_t>& b, size_t at, size_t end, VersionNode* out) {
    if (at % 4 != 0 || at + 6 > end) return false;
    size_t length = U16(b, at), valueLength = U16(b, at + 2);
    out->type = U16(b, at + 4);
    if (length < 6 || at + length > end) return false;
    size_t p = at + 6;
    for (; p + 2 <= at + length && U16(b, p) != 0; p += 2) out->key += static_cast<char>(U16(b, p));
    p = (p + 2 + 3) & ~size_t(3);
    size_t valueBytes = out->type == 1 ? valueLength * 2 : valueLength;
    if (p + valueBytes > at + length) return false;
    if (out->type == 1) {
        for (size_t i = 0; i < valueLength; ++i) out->text.push_back(static_cast<char16_t>(U16(b, p + 2 * i)));
        if (!out->text.empty() && out->text.back() == 0) out->text.pop_back();
    } else {
        out->value.assign(b.begin() + long(p), b.begin() + long(p + valueBytes));
    }
    p = (p + valueBytes + 3) & ~size_t(3);
    while (p < at + length) {
        VersionNode child;
        if (!ParseNode(b, p, at + length, &child)) return false;
        size_t childLength = U16(b, p);
        out->children.push_back(std::move(child));
        p = (p + childLength + 3) & ~size_t(3);
    }
    return true;
}

const VersionNode* Child(const VersionNode& n, const std::string& key) {
    for (const VersionNode& c : n.children)
        if (c.key == key) return &c;
    return nullptr;
}

}  // namespace

TEST(VersionBlock, HoldsTheFixedInfoStringsAndTranslation) {
    std::vector<uint8_t> v = Resource(MAKEINTRESOURCEA(kVersionType), 1);
    ASSERT_FALSE(v.empty());
    VersionNode root;
    ASSERT_TRUE(ParseNode(v, 0, v.size(), &root));
    EXPECT_EQ(U16(v, 0), v.size());
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), 52u);
    EXPECT_EQ(U32(root.value, 0), 0xFEEF04BDu);
    EXPECT_EQ(U32(root.value, 8), 0x00010000u);   // file version 1.0
    EXPECT_EQ(U32(root.value, 12), 0x00000000u);  //              .0.0
    EXPECT_EQ(U32(root.value, 16), 0x00010000u);  // product version
    EXPECT_EQ(U32(root.value, 20), 0x00000000u);
    EXPECT_EQ(U32(root.value, 28), 0u);  // no flags
    EXPECT_EQ(U32(root.value, 36), 1u);  // an application

    const VersionNode* sfi = Child(root, "StringFileInfo");
    ASSERT_NE(sfi, nullptr);
    const VersionNode* table = Child(*sfi, "040904E4");
    ASSERT_NE(table, nullptr);
    const std::map<std::string, std::u16string> want = {
        {"Comments", u""},           {"CompanyName", u""},           {"FileDescription", u"Quorvane Engine Dev"},
        {"FileVersion", u"1.0.0.0"}, {"InternalName", u""},          {"LegalCopyright", u""},
        {"LegalTrademarks", u""},    {"OriginalFilename", u""},      {"PrivateBuild", u""},
        {"ProductName", u""},        {"ProductVersion", u"1.0.0.0"}, {"SpecialBuild", u""},
    };
    std::map<std::string, std::u16string> got;
    for (const VersionNode& s : table->children) {
        EXPECT_EQ(s.type, 1u) << s.key;
        got[s.key] = s.text;
    }
    EXPECT_EQ(got, want);

    const VersionNode* vfi = Child(root, "VarFileInfo");
    ASSERT_NE(vfi, nullptr);
    const VersionNode* tr = Child(*vfi, "Translation");
    ASSERT_NE(tr, nullptr);
    EXPECT_EQ(tr->value, (std::vector<uint8_t>{0x09, 0x04, 0xE4, 0x04}));
}

// The script is the one list of resources: the linked table holds exactly what it names, no more, and every
// resource is language-neutral.
TEST(ResourceTable, HoldsExactlyTheResourcesOfTheScript) {
    rc2table::ParseOptions options;
    options.includeDirs.push_back(QV_ASSET_GEN_DIR);
    rc2table::Script script = rc2table::ParseScript(QV_RESOURCE_SCRIPT, options);
    ASSERT_EQ(qv_resource_count, script.resources.size());
    // nine bitmaps, the click, the version block, and the icon's group with its eight images
    EXPECT_EQ(script.resources.size(), 20u);
    for (const rc2table::Resource& r : script.resources) {
        LPCSTR type = r.typeIsString ? r.typeName.c_str() : MAKEINTRESOURCEA(r.typeId);
        std::vector<uint8_t> data = Resource(type, r.id);
        EXPECT_EQ(data.size(), r.size) << "resource " << r.id;
        EXPECT_EQ(r.language, 0u) << "resource " << r.id << " is not language-neutral";
    }
    std::vector<unsigned> bitmaps;
    for (const rc2table::Resource& r : script.resources)
        if (!r.typeIsString && r.typeId == kBitmapType) bitmaps.push_back(r.id);
    std::sort(bitmaps.begin(), bitmaps.end());
    EXPECT_EQ(bitmaps, (std::vector<unsigned>{IDB_GOAL, IDB_PLAYER, IDB_STAGE1, IDB_STAGE1C, IDB_TITLEBG, IDB_RESULTBG,
                                              IDB_GOAL1, IDB_TITLEFLAME, IDB_START}));
}

namespace {

// One entry of a .res file.
struct ResEntry {
    unsigned language = 0;
    std::vector<uint8_t> data;
};

// The entries of a .res file: 32-bit sizes, then type and name (0xFFFF and an id, or UTF-16), on a 32-bit
// boundary the data version, memory flags and language, data on 32-bit boundaries.
std::map<std::pair<std::string, unsigned>, ResEntry> ReadResFile(const std::vector<uint8_t>& d) {
    std::map<std::pair<std::string, unsigned>, ResEntry> out;
    size_t i = 0;
    auto name = [&](size_t& at, std::string* text, unsigned* id) {
        if (U16(d, at) == 0xFFFF) {
            *id = U16(d, at + 2);
            at += 4;
            return;
        }
        for (; at + 2 <= d.size() && U16(d, at) != 0; at += 2) *text += static_cast<char>(U16(d, at));
        at += 2;
    };
    while (i + 8 <= d.size()) {
        size_t dataSize = U32(d, i), headerSize = U32(d, i + 4);
        size_t at = i + 8;
        std::string typeName, resName;
        unsigned typeId = 0, id = 0;
        name(at, &typeName, &typeId);
        name(at, &resName, &id);
        at = (at + 3) & ~size_t(3);
        if (i + headerSize + dataSize > d.size() || at + 8 > i + headerSize) break;
        if (dataSize > 0) {
            std::string key = typeName.empty() ? "#" + std::to_string(typeId) : typeName;
            ResEntry& e = out[{key, id}];
            e.language = U16(d, at + 6);
            e.data.assign(d.begin() + long(i + headerSize), d.begin() + long(i + headerSize + dataSize));
        }
        i = (i + headerSize + dataSize + 3) & ~size_t(3);
    }
    return out;
}

}  // namespace

// Where the Windows toolchain's resource compiler is installed, the same script built by it gives the same bytes
// for every resource, the version block included.
TEST(ResourceTable, MatchesWhatTheWindowsResourceCompilerBuilds) {
    const char* windres = "x86_64-w64-mingw32-windres";
    if (std::system((std::string("command -v ") + windres + " >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << windres << " is not installed";
    std::string res = "/tmp/qv_windres_" + std::to_string(getpid()) + ".res";
    std::string script = QV_RESOURCE_SCRIPT;
    std::string dir = script.substr(0, script.find_last_of('/'));
    std::string cmd =
        std::string(windres) + " -I " + dir + " -I " + QV_ASSET_GEN_DIR + " -O res " + script + " -o " + res;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(res, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(res.c_str());
    auto entries = ReadResFile(file);
    // The manifest is the Windows build's only (the script has it under #ifdef _WIN32).
    size_t windowsOnly = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        const bool only = it->first.first == "#24";
        windowsOnly += only ? 1 : 0;
        it = only ? entries.erase(it) : std::next(it);
    }
    EXPECT_EQ(windowsOnly, 1u) << "the Windows build has no manifest";
    ASSERT_EQ(entries.size(), qv_resource_count);
    for (size_t i = 0; i < qv_resource_count; ++i) {
        const QvResourceEntry& e = qv_resource_table[i];
        std::string key = e.typeName ? e.typeName : "#" + std::to_string(e.typeId);
        auto it = entries.find({key, e.id});
        ASSERT_NE(it, entries.end()) << key << " " << e.id;
        const std::vector<uint8_t>& data = it->second.data;
        EXPECT_TRUE(data.size() == e.size && std::equal(data.begin(), data.end(), e.data)) << key << " " << e.id;
    }
    // The languages as rc2table reads them from the same script.
    rc2table::ParseOptions options;
    options.includeDirs.push_back(QV_ASSET_GEN_DIR);
    for (const rc2table::Resource& r : rc2table::ParseScript(QV_RESOURCE_SCRIPT, options).resources) {
        std::string key = r.typeIsString ? r.typeName : "#" + std::to_string(r.typeId);
        auto it = entries.find({key, r.id});
        ASSERT_NE(it, entries.end()) << key << " " << r.id;
        EXPECT_EQ(it->second.language, r.language) << key << " " << r.id;
    }
}
