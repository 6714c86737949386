// Preloaded into a program, this makes its file system fail every sync of a database's log ("-wal") with EIO, as a
// disk's that cannot flush, while the file that FAILING_SYNC_WHILE names exists. Everything else goes through.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Failing(int fd) {
    const char* trigger = std::getenv("FAILING_SYNC_WHILE");
    if (trigger == nullptr || access(trigger, F_OK) != 0) return false;
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    return length >= 4 && std::memcmp(path + length - 4, "-wal", 4) == 0;
}

using Sync = int (*)(int);

int Through(const char* name, int fd) {
    if (Failing(fd)) {
        errno = EIO;
        return -1;
    }
    return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name))(fd);
}

}  // namespace

extern "C" int fsync(int fd) { return Through("fsync", fd); }
extern "C" int fdatasync(int fd) { return Through("fdatasync", fd); }
