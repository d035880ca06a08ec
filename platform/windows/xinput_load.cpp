// xinput_load.cpp -- the XInput DLLs, newest first.
#include "xinput_load.h"

namespace {

const wchar_t* const kDlls[] = {L"xinput1_4.dll", L"xinput9_1_0.dll"};

}  // namespace

XInputGetStateProc LoadXInputGetState(LoadLibraryProc load) {
    for (const wchar_t* name : kDlls) {
        HMODULE dll = load(name);
        if (dll == nullptr) continue;
        FARPROC proc = GetProcAddress(dll, "XInputGetState");
        // The DLL's reference is kept here, since freeing it could unmap the code this pointer
        // leads to.
        if (proc != nullptr) return reinterpret_cast<XInputGetStateProc>(reinterpret_cast<void*>(proc));
        // Without the export the DLL is let go before the next name is tried.
        FreeLibrary(dll);
    }
    return nullptr;
}
