// Linked into the test programs of the sanitizer build only (tests/CMakeLists.txt).
//
// The leak check runs when a program ends. By then a library that was opened at run time and
// closed again is no longer mapped: the check cannot read the memory its data still points to, and
// a leak inside it is reported with frames from an "<unknown module>" that no suppression can
// name. Qt's Wayland client opens the system's EGL and graphics driver (it draws window decorations
// only when EGL is there) and closes the driver again when the application object goes, before
// the check.
//
// Closing nothing keeps every such library mapped until the process ends, so a report names the
// library it comes from. The program defines dlclose itself and exports it, so every library's
// call lands here before the sanitizer runtime's or the C library's.
#include <dlfcn.h>

extern "C" int dlclose(void *) noexcept
{
    return 0;
}
