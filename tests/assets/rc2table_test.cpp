// rc2table_test.cpp -- the resource-script reader: symbols, types, file resources, errors, version layout.
#include "rcscript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using rc2table::ParseOptions;
using rc2table::ParseScriptText;
using rc2table::Resource;
using rc2table::Script;
using rc2table::ScriptError;

namespace {

class Rc2Table : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/rc2table_testXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // A minimal BMP file: file header, info header, one 24-bit pixel.
        std::string bmp = "BM";
        bmp += std::string(12, '\0');
        bmp += std::string(40, '\1');
        bmp += "\x10\x20\x30";
        bmp += '\0';
        Write("pic.bmp", bmp);
        Write("sound.wav", "RIFF....WAVE");
        Write("not.bmp", std::string(60, 'x'));
    }
    void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    }
    Script Parse(const std::string& text) { return ParseScriptText(text, dir_ + "/test.rc", ParseOptions{}); }
    // The error message of a script that must be refused.
    std::string Refusal(const std::string& text) {
        try {
            Parse(text);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "accepted";
    }

    std::string dir_;
};

uint16_t W(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

}  // namespace

TEST_F(Rc2Table, ResolvesIdsAndTypesAsResourceCompilersDo) {
    Write("ids.h",
          "// ids\n#ifndef IDS_H\n#define IDS_H\n#define IDB_PIC 5\n#define IDW_CLICK (100 + 1)\n"
          "#define MYTYPE_ID 300\nint ignored_c_code;\n#endif\n");
    Script s = Parse(
        "#include \"ids.h\"\n"
        "/* a block\n   comment */ IDB_PIC BITMAP \"pic.bmp\"\n"
        "IDW_CLICK WAVE \"sound.wav\"   // named type\n"
        "8 myType DISCARDABLE \"sound.wav\"\n"
        "9 RCDATA \"sound.wav\"\n"
        "10 MYTYPE_ID \"sound.wav\"\n"
        "11 \"Quoted\" \"sound.wav\"\n");
    ASSERT_EQ(s.resources.size(), 6u);
    const Resource& pic = s.resources[0];
    EXPECT_EQ(pic.id, 5u);
    EXPECT_FALSE(pic.typeIsString);
    EXPECT_EQ(pic.typeId, 2u);
    EXPECT_EQ(pic.fileOffset, 14u);  // a bitmap resource leaves the file header out
    EXPECT_EQ(pic.size, 44u);
    struct Want {
        unsigned id;
        bool named;
        const char* name;
        unsigned typeId;
    };
    const Want want[] = {{101, true, "WAVE", 0},
                         {8, true, "MYTYPE", 0},
                         {9, false, "", 10},
                         {10, false, "", 300},
                         {11, true, "QUOTED", 0}};
    for (size_t i = 0; i < 5; ++i) {
        const Resource& r = s.resources[i + 1];
        EXPECT_EQ(r.id, want[i].id);
        EXPECT_EQ(r.typeIsString, want[i].named) << r.id;
        if (want[i].named) {
            EXPECT_EQ(r.typeName, want[i].name);
        } else {
            EXPECT_EQ(r.typeId, want[i].typeId);
        }
        EXPECT_EQ(r.fileOffset, 0u);
        EXPECT_EQ(r.size, 12u);
    }
    // The header and every data file are dependencies of the generated table.
    EXPECT_EQ(s.dependencies.size(), 7u);
}

TEST_F(Rc2Table, ReadsScriptsSavedWithWindowsLineEndsAndAByteOrderMark) {
    Write("ids.h", "#define IDB_PIC \\\r\n  5\r\n");
    Script s = Parse("\xEF\xBB\xBF#include \"ids.h\"\r\nIDB_PIC BITMAP \"pic.bmp\"\r\n7 WAVE \"sound.wav\"\r\n");
    ASSERT_EQ(s.resources.size(), 2u);
    EXPECT_EQ(s.resources[0].id, 5u);
    EXPECT_EQ(s.resources[1].typeName, "WAVE");
}

TEST_F(Rc2Table, RefusesWhatItCannotBuild) {
    // 33 000 UTF-16 units of text: a structure whose length no longer fits its 16-bit field.
    const std::string oversized = "1 VERSIONINFO BEGIN VALUE \"A\", \"" + std::string(33000, 'x') + "\" END\n";
    // Seven macros, each ten of the next: 10^7 tokens, or, when the last is empty, 10^7 expansions of nothing.
    auto bomb = [](const char* last) {
        std::string script;
        for (char m = 'A'; m < 'H'; ++m) {
            script += std::string("#define ") + m;
            for (int k = 0; k < 10; ++k) script += std::string(" ") + char(m + 1);
            script += "\n";
        }
        return script + "#define H" + last + "\nA BITMAP \"pic.bmp\"\n";
    };
    const std::string tokenBomb = bomb(" 1");
    const std::string emptyBomb = bomb("");
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"IDB_MISSING BITMAP \"pic.bmp\"\n", "not defined"},
        {"1 BITMAP \"pic.bmp\"\n1 BITMAP \"pic.bmp\"\n", "duplicate"},
        {"1 BITMAP \"nothere.bmp\"\n", "cannot find"},
        {"1 BITMAP \"not.bmp\"\n", "not a BMP"},
        {"1 CURSOR \"pic.bmp\"\n", "unsupported"},
        {"1 ICON \"pic.bmp\"\n", "not an icon"},
        {"STRINGTABLE BEGIN 1 \"x\" END\n", "unsupported"},
        {"1 WAVE \"sound.wav\n", "unterminated"},
        {"#define F(x) x\n", "function-like"},
        {"#if 1\n#endif\n", "not supported"},
        {"#include \"nothere.h\"\n", "cannot find"},
        {"#include <stdio.h>\n", "unknown system header"},
        {"1 WAVE sound\n", "quoted file name"},
        {"70000 WAVE \"sound.wav\"\n", "16 bits"},
        {"1 VERSIONINFO FILEVERSION 1,2,3,4,5 BEGIN END\n", "four"},
        {"1 VERSIONINFO BEGIN VALUE \"A\", \"x\", 1 END\n", "mixes"},
        {"1 VERSIONINFO BEGIN BLOCK \"A\" BEGIN\n", "BEGIN without END"},
        {"1 VERSIONINFO BEGIN BLOCK \"\xFF\" BEGIN END END\n", "key is not UTF-8"},
        {"1 VERSIONINFO BEGIN VALUE \"\xC3\", \"x\" END\n", "key is not UTF-8"},
        {oversized.c_str(), "larger than 64 KiB"},
        {tokenBomb.c_str(), "tokens"},
        {emptyBomb.c_str(), "macro expansions"},
        {"LANGUAGE 9\n1 WAVE \"sound.wav\"\n", "two values"},
        {"LANGUAGE 0x400, 1\n", "out of range"},
        {"LANGUAGE 9, 0x40\n", "out of range"},
        {"LANGUAGE 9, 1\n1 WAVE \"sound.wav\"\nLANGUAGE 0, 0\n1 WAVE \"sound.wav\"\n", "second language"},
    };
    for (const Case& c : cases) {
        std::string m = Refusal(c.script);
        EXPECT_NE(m.find(c.message), std::string::npos) << c.script << " gave: " << m;
        EXPECT_NE(m.find("test.rc:"), std::string::npos) << m;  // says where
    }
}

// A LANGUAGE statement sets the language of the resources after it, by the system header's names or by number;
// before any, resources are US English as the resource compilers make them.
TEST_F(Rc2Table, GivesEachResourceTheLanguageBeforeIt) {
    Script s = Parse(
        "1 WAVE \"sound.wav\"\n"
        "#include <winresrc.h>\n"
        "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\n"
        "2 WAVE \"sound.wav\"\n"
        "3 BITMAP \"pic.bmp\"\n"
        "LANGUAGE LANG_KOREAN, SUBLANG_KOREAN\n"
        "4 VERSIONINFO BEGIN END\n"
        "LANGUAGE 0x3ff, 0x3f\n"
        "5 WAVE \"sound.wav\"\n");
    ASSERT_EQ(s.resources.size(), 5u);
    const unsigned want[] = {0x0409, 0x0000, 0x0000, 0x0412, 0xffff};
    for (size_t i = 0; i < s.resources.size(); ++i) EXPECT_EQ(s.resources[i].language, want[i]) << "resource " << i + 1;
}

// The layout resource compilers write: every structure on a 32-bit boundary, lengths without trailing padding.
TEST_F(Rc2Table, CompilesVersionBlocksToTheBinaryLayout) {
    Script s = Parse(
        "#include <winver.h>\n"
        "1 VERSIONINFO\n FILEVERSION 1,2,3,4\n PRODUCTVERSION 5,6\n FILEFLAGSMASK VS_FFI_FILEFLAGSMASK\n"
        " FILEOS VOS_NT_WINDOWS32\n FILETYPE VFT_DLL\n"
        "BEGIN\n BLOCK \"StringFileInfo\"\n BEGIN\n  BLOCK \"040904E4\"\n  BEGIN\n   VALUE \"A\", \"xy\"\n  END\n END\n"
        " BLOCK \"VarFileInfo\"\n BEGIN\n  VALUE \"Translation\", 0x409, 0x4E4\n END\nEND\n");
    ASSERT_EQ(s.resources.size(), 1u);
    const std::vector<uint8_t>& b = s.resources[0].data;
    EXPECT_EQ(s.resources[0].typeId, 16u);
    ASSERT_EQ(b.size(), 240u);
    EXPECT_EQ(W(b, 0), 240u);
    EXPECT_EQ(W(b, 2), 52u);
    EXPECT_EQ(W(b, 40), 0x04BDu);  // fixed info signature, after the 32-bit aligned key
    EXPECT_EQ(W(b, 42), 0xFEEFu);
    EXPECT_EQ(W(b, 48), 2u);  // file version 1.2 . 3.4
    EXPECT_EQ(W(b, 50), 1u);
    EXPECT_EQ(W(b, 52), 4u);
    EXPECT_EQ(W(b, 54), 3u);
    EXPECT_EQ(W(b, 56), 6u);  // product version 5.6.0.0
    EXPECT_EQ(W(b, 58), 5u);
    EXPECT_EQ(W(b, 64), 0x3Fu);  // flags mask
    EXPECT_EQ(W(b, 72), 4u);     // VOS_NT_WINDOWS32
    EXPECT_EQ(W(b, 74), 4u);
    EXPECT_EQ(W(b, 76), 2u);  // VFT_DLL
    // StringFileInfo, its table, its one string.
    EXPECT_EQ(W(b, 92), 78u);
    EXPECT_EQ(W(b, 96), 1u);
    EXPECT_EQ(W(b, 128), 42u);
    EXPECT_EQ(W(b, 152), 18u);
    EXPECT_EQ(W(b, 154), 3u);  // "xy" and its terminator, in UTF-16 units
    EXPECT_EQ(W(b, 158), u'A');
    EXPECT_EQ(W(b, 164), u'x');
    EXPECT_EQ(W(b, 166), u'y');
    EXPECT_EQ(W(b, 168), 0u);
    // VarFileInfo and its translation.
    EXPECT_EQ(W(b, 172), 68u);
    EXPECT_EQ(W(b, 204), 36u);
    EXPECT_EQ(W(b, 206), 4u);
    EXPECT_EQ(W(b, 208), 0u);  // binary
    EXPECT_EQ(W(b, 236), 0x0409u);
    EXPECT_EQ(W(b, 238), 0x04E4u);
}

TEST_F(Rc2Table, VersionValuesTakeQuotesEscapesAndLongNumbers) {
    Script s = Parse("1 VERSIONINFO\nBEGIN\n VALUE \"T\", \"say \"\"hi\"\"\\n\"\n VALUE \"N\", 1, 0x10002L\nEND\n");
    const std::vector<uint8_t>& b = s.resources[0].data;
    // The first value starts after the fixed info: header, "T" key, padding.
    size_t at = 92;
    ASSERT_GT(b.size(), at + 40);
    EXPECT_EQ(W(b, at + 2), 10u);  // say "hi" and a newline, plus the terminator
    size_t text = at + 12;
    std::u16string got;
    for (int i = 0; i < 9; ++i) got.push_back(static_cast<char16_t>(W(b, text + 2 * i)));
    EXPECT_EQ(got, u"say \"hi\"\n");
    size_t next = (at + W(b, at) + 3) & ~size_t(3);
    EXPECT_EQ(W(b, next + 2), 6u);  // a word and a double word
    EXPECT_EQ(W(b, next + 4), 0u);
    size_t value = next + 12;
    EXPECT_EQ(W(b, value), 1u);
    EXPECT_EQ(W(b, value + 2), 2u);
    EXPECT_EQ(W(b, value + 4), 1u);
}
