// The spinforge executable: a batch run that shows no window runs here with
// the export's libraries alone; every other run loads the library with the
// windows (and, through it, the toolkit's widgets, the editors and the web
// engine of the skin editor's live preview) and hands over to it.
#include "app/batch/programstart.h"

#ifdef SPINFORGE_GUI_LINKED
#include "app/gui/guimain.h"
#else
#include <dlfcn.h>
#include <unistd.h>

#include <string>
#include <vector>
#endif

#include <cstdio>

#ifndef SPINFORGE_GUI_LINKED
namespace {

// The library with the windows, found beside the other libraries through
// the program's own search path (its run path). A bare dlopen() searches
// the caller's, which is not the program when a sanitizer wraps dlopen().
void *openGuiLibrary()
{
    static const char name[] = "libsf_app_gui.so";
    void *self = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (self && dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0) {
        std::vector<char> buffer(size.dls_size);
        auto *paths = reinterpret_cast<Dl_serinfo *>(buffer.data());
        if (dlinfo(self, RTLD_DI_SERINFOSIZE, paths) == 0 && dlinfo(self, RTLD_DI_SERINFO, paths) == 0) {
            for (unsigned i = 0; i < paths->dls_cnt; ++i) {
                const std::string file = std::string(paths->dls_serpath[i].dls_name) + '/' + name;
                if (access(file.c_str(), F_OK) == 0)
                    return dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL);
            }
        }
    }
    return dlopen(name, RTLD_NOW | RTLD_GLOBAL);
}

} // namespace
#endif

int main(int argc, char *argv[])
{
    if (runsWithoutWindows(argc, argv))
        return runBatchProgram(argc, argv);
#ifdef SPINFORGE_GUI_LINKED
    return spinforgeGuiMain(argc, argv);
#else
    void *gui = openGuiLibrary();
    const auto start = gui ? reinterpret_cast<int (*)(int, char **)>(dlsym(gui, "spinforgeGuiMain")) : nullptr;
    if (!start) {
        std::fprintf(stderr, "spinforge: cannot load its windows: %s\n", dlerror());
        return 1;
    }
    return start(argc, argv);
#endif
}
