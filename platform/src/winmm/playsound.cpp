// playsound.cpp -- PlaySoundA: finds and decodes a wave resource or file and hands it to the audio backend.
#include <windows.h>

#include "backend_audio.h"
#include "default_sound.h"
#include "file/read_file.h"
#include "res/resources.h"
#include "codepage/codepage.h"
#include "wave.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// A wave file larger than this is refused before it is read: a short sound is a few hundred kilobytes.
constexpr size_t kMaxFileBytes = size_t{64} << 20;

// Flags that may accompany a named sound (SND_RESOURCE is taken out first, as it includes the SND_MEMORY bit).
constexpr DWORD kNamedFlags = SND_ASYNC | SND_NODEFAULT | SND_NOSTOP | SND_FILENAME;

std::string NameOf(LPCSTR sound) {
    if (IS_INTRESOURCE(sound)) return "#" + std::to_string(static_cast<unsigned>(reinterpret_cast<uintptr_t>(sound)));
    return sound;
}

// Each returns nullptr when *out holds the sound, otherwise why it could not.
const char* DecodeInto(const unsigned char* data, size_t size, PcmSound* out) {
    const WaveStatus status = wave::Read(data, size, out);
    return status == WaveStatus::Ok ? nullptr : WaveStatusText(status);
}

const char* LoadResource(LPCSTR name, PcmSound* out) {
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!res::Find("WAVE", name, &data, &size)) return "no such WAVE resource";
    return DecodeInto(data, size, out);
}

const char* LoadFile(const char* path, PcmSound* out) {
    // An "A" path is in the ANSI code page; the file system speaks UTF-8.
    const std::string utf8 = Cp949ToUtf8(path, std::strlen(path));
    std::vector<unsigned char> bytes;
    const FileRead read = ReadRegularFile(utf8.c_str(), kMaxFileBytes, &bytes);
    if (read == FileRead::TooLarge) return "file larger than 64 MB";
    if (read != FileRead::Ok) return FileReadText(read);
    return DecodeInto(bytes.data(), bytes.size(), out);
}

BOOL Refuse(LPCSTR sound, DWORD flags, const char* why) {
    std::fprintf(stderr, "PlaySoundA(%s, 0x%X): %s\n", NameOf(sound).c_str(), static_cast<unsigned>(flags), why);
    return FALSE;
}

BOOL Play(LPCSTR sound, DWORD flags) {
    const bool resource = (flags & SND_RESOURCE) == SND_RESOURCE;
    const DWORD rest = resource ? flags & ~static_cast<DWORD>(SND_RESOURCE) : flags;
    if (rest & ~kNamedFlags) return Refuse(sound, flags, "unsupported flags (SND_LOOP, SND_MEMORY, SND_PURGE...)");
    if (!(flags & SND_ASYNC)) return Refuse(sound, flags, "SND_SYNC is not supported: add SND_ASYNC");
    if (resource && (flags & SND_FILENAME)) return Refuse(sound, flags, "SND_RESOURCE and SND_FILENAME together");
    if (!resource && IS_INTRESOURCE(sound)) return Refuse(sound, flags, "an integer name needs SND_RESOURCE");

    if ((flags & SND_NOSTOP) && backend::audio::IsPlaying()) return FALSE;
    // With no output at all there is nothing to play, the default sound included; that was said once at start.
    if (!backend::audio::Open()) return FALSE;

    // Without a type flag the name would go to the registry first; there is none here, so it is a file name.
    PcmSound pcm;
    const char* why = resource ? LoadResource(sound, &pcm) : LoadFile(sound, &pcm);
    if (!why) {
        if (backend::audio::Play(pcm.samples.data(), pcm.Frames(), pcm.channels, pcm.rate)) return TRUE;
        why = "the audio output did not take it";
    }
    if (flags & SND_NODEFAULT) return Refuse(sound, flags, why);
    std::fprintf(stderr, "PlaySoundA(%s): %s; playing the default sound\n", NameOf(sound).c_str(), why);
    const PcmSound& beep = DefaultSound();
    return backend::audio::Play(beep.samples.data(), beep.Frames(), beep.channels, beep.rate) ? TRUE : FALSE;
}

}  // namespace

BOOL WINAPI PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound) {
    // The program has a single module, so a NULL or non-NULL hmod both mean its own resources.
    (void)hmod;
    if (pszSound == nullptr) {
        backend::audio::Stop();
        return TRUE;
    }
    try {
        return Play(pszSound, fdwSound);
    } catch (const std::bad_alloc&) {
        return Refuse(pszSound, fdwSound, "out of memory");
    }
}
