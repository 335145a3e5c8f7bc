// A library preloaded into the test programs (LD_PRELOAD) that makes file system calls fail on
// request, so that the tests can show what the program does on a full or failing disk without
// needing one. It does nothing until a test arms it through vrax_fault_arm() (see faults.h), and
// then fails only the calls on files whose path contains the given text.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

enum Op { Write = 1, Sync = 2, Rename = 4, Truncate = 8 };

struct Fault {
    int ops = 0;
    int error = 0;
    char pathPart[1024] = {};
    long pass = 0;        // matching calls let through before the first failure
    long times = -1;      // how many calls fail before the rest go through again; -1: all of them
    long shortBytes = -1; // >= 0: the first failing write stores this many bytes and reports them
    long hits = 0;        // calls failed or cut so far
};
Fault fault;

template <typename F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool pathMatches(const char* path)
{
    return path && std::strstr(path, fault.pathPart) != nullptr;
}

bool fdMatches(int fd)
{
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    return pathMatches(path);
}

bool dirFdMatches(int dirfd, const char* path)
{
    if (pathMatches(path))
        return true;
    return path && path[0] != '/' && dirfd != AT_FDCWD && fdMatches(dirfd);
}

// Whether this call must fail; counts the calls let through first.
bool strikes(int op, bool matches)
{
    if (!(fault.ops & op) || !matches)
        return false;
    if (fault.pass > 0) {
        --fault.pass;
        return false;
    }
    if (fault.times == 0)
        return false;
    if (fault.times > 0)
        --fault.times;
    ++fault.hits;
    return true;
}

int failWith()
{
    errno = fault.error;
    return -1;
}

// For writes: -1 to fail, otherwise how many of `count` bytes to store.
ssize_t writeVerdict(int fd, size_t count)
{
    if (!strikes(Write, fdMatches(fd)))
        return ssize_t(count);
    if (fault.shortBytes >= 0) {
        const ssize_t cut = ssize_t(count) < fault.shortBytes ? ssize_t(count) : fault.shortBytes;
        fault.shortBytes = -1;
        return cut;
    }
    return failWith();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void vrax_fault_arm(int ops, int error, const char* pathPart, long pass,
                                                          long times, long shortBytes)
{
    fault = Fault{};
    fault.error = error;
    std::strncpy(fault.pathPart, pathPart, sizeof fault.pathPart - 1);
    fault.pass = pass;
    fault.times = times;
    fault.shortBytes = shortBytes;
    fault.ops = ops;
}

__attribute__((visibility("default"))) void vrax_fault_disarm() { fault.ops = 0; }

__attribute__((visibility("default"))) long vrax_fault_hits() { return fault.hits; }

ssize_t write(int fd, const void* buffer, size_t count)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t allowed = fault.ops ? writeVerdict(fd, count) : ssize_t(count);
    return allowed < 0 ? -1 : next(fd, buffer, size_t(allowed));
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const ssize_t allowed = fault.ops ? writeVerdict(fd, count) : ssize_t(count);
    return allowed < 0 ? -1 : next(fd, buffer, size_t(allowed), offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const ssize_t allowed = fault.ops ? writeVerdict(fd, count) : ssize_t(count);
    return allowed < 0 ? -1 : next(fd, buffer, size_t(allowed), offset);
}

ssize_t writev(int fd, const struct iovec* vectors, int count)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (fault.ops && strikes(Write, fdMatches(fd)))
        return failWith();
    return next(fd, vectors, count);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    return fault.ops && strikes(Sync, fdMatches(fd)) ? failWith() : next(fd);
}

int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    return fault.ops && strikes(Sync, fdMatches(fd)) ? failWith() : next(fd);
}

int rename(const char* from, const char* to) noexcept
{
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return fault.ops && strikes(Rename, pathMatches(from) || pathMatches(to)) ? failWith() : next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    if (fault.ops && strikes(Rename, dirFdMatches(fromDir, from) || dirFdMatches(toDir, to)))
        return failWith();
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    if (fault.ops && strikes(Rename, dirFdMatches(fromDir, from) || dirFdMatches(toDir, to)))
        return failWith();
    return next(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (fault.ops && strikes(Rename, dirFdMatches(toDir, to)))
        return failWith();
    return next(fromDir, from, toDir, to, flags);
}

int ftruncate(int fd, off_t length) noexcept
{
    static const auto next = real<int (*)(int, off_t)>("ftruncate");
    return fault.ops && strikes(Truncate, fdMatches(fd)) ? failWith() : next(fd, length);
}

int ftruncate64(int fd, off64_t length) noexcept
{
    static const auto next = real<int (*)(int, off64_t)>("ftruncate64");
    return fault.ops && strikes(Truncate, fdMatches(fd)) ? failWith() : next(fd, length);
}

} // extern "C"
