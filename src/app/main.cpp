// The spinforge executable: a batch run that shows no window runs here with
// the export's libraries alone; every other run loads the library with the
// windows (and, through it, the toolkit's widgets, the editors and the web
// engine of the skin editor's live preview) and hands over to it.
#include "app/batch/programstart.h"

#ifdef SPINFORGE_GUI_LINKED
#include "app/gui/guimain.h"
#else
#include <dlfcn.h>
#endif

#include <cstdio>

int main(int argc, char *argv[])
{
    if (runsWithoutWindows(argc, argv))
        return runBatchProgram(argc, argv);
#ifdef SPINFORGE_GUI_LINKED
    return spinforgeGuiMain(argc, argv);
#else
    // Found beside the other libraries, through the program's run path.
    void *gui = dlopen("libsf_app_gui.so", RTLD_NOW | RTLD_GLOBAL);
    const auto start = gui ? reinterpret_cast<int (*)(int, char **)>(dlsym(gui, "spinforgeGuiMain")) : nullptr;
    if (!start) {
        std::fprintf(stderr, "spinforge: cannot load its windows: %s\n", dlerror());
        return 1;
    }
    return start(argc, argv);
#endif
}
