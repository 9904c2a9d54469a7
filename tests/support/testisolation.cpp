// Linked into every test program: the program runs in Qt's test mode, so
// QStandardPaths and QSettings use ~/.qttest instead of the user's folders.
// A program that writes under the real configuration folder anyway (through
// a child process or a path of its own making) fails at exit and names what
// it changed.

#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct FileState
{
    fs::file_time_type modified;
    std::uintmax_t size = 0;
    bool operator==(const FileState &other) const { return modified == other.modified && size == other.size; }
};
using Snapshot = std::map<std::string, FileState>;

std::string configFolder;
Snapshot before;

Snapshot snapshot(const std::string &folder)
{
    Snapshot files;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_symlink(ignored)) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ignored))
            continue;
        FileState state;
        state.modified = it->last_write_time(ignored);
        state.size = it->file_size(ignored);
        files[it->path().string()] = state;
    }
    return files;
}

void checkConfigFolder()
{
    const Snapshot after = snapshot(configFolder);
    std::string changes;
    for (const auto &[path, state] : after) {
        const auto old = before.find(path);
        if (old == before.end() || !(old->second == state))
            changes += "  written: " + path + '\n';
    }
    for (const auto &[path, state] : before) {
        if (!after.count(path))
            changes += "  removed: " + path + '\n';
    }
    if (changes.empty())
        return;
    std::fprintf(stderr, "FAIL! the test changed the real configuration folder %s:\n%s", configFolder.c_str(),
                 changes.c_str());
    std::fflush(stderr);
    _exit(1);
}

void isolate()
{
    configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    QStandardPaths::setTestModeEnabled(true);
    if (configFolder.empty())
        return;
    before = snapshot(configFolder);
    std::atexit(checkConfigFolder);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(isolate)
