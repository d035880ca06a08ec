// icon.h -- icons: the system's generic one, and the program's own from its icon resources (.ico files).
#pragma once

#include <windows.h>

namespace user32 {

// Hands the window the icon its class registered; for the system's generic icon (or none), the program's own,
// its first icon resource, as the desktop shows an executable by it.
void GiveWindowIcon(const WNDCLASSEXA& wc);

}  // namespace user32
