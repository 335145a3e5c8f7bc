#pragma once

#include <QString>

#include <dlfcn.h>

namespace vrax::test {

// Faults of the file system calls, made by the library tests/support/fault_shim.cpp that CTest
// preloads into every test program (LD_PRELOAD). A test arms one fault for the files whose path
// contains a given text; it is disarmed when the ScopedFault goes away.
enum FaultOp { FailWrite = 1, FailSync = 2, FailRename = 4, FailTruncate = 8 };

struct Fault {
    int ops = FailWrite;     // FaultOp values or-ed together
    int error = 0;           // errno of the failing calls, e.g. ENOSPC or EIO
    QString pathPart;        // only files whose path contains this text
    long pass = 0;           // matching calls let through before the first failure
    long times = -1;         // how many calls fail before the rest go through again; -1: all of them
    long shortBytes = -1;    // >= 0: the first failing write stores this many bytes (and counts as
                             // one failure); the writes after it fail
};

class ScopedFault {
public:
    // Whether the shim is loaded; without it no fault can be injected.
    static bool available() { return function<Arm>("vrax_fault_arm") != nullptr; }
    static QString unavailableText()
    {
        return QStringLiteral("the fault shim is not preloaded: run the test through ctest, or with "
                              "LD_PRELOAD=<build>/tests/support/libvrax_fault_shim.so");
    }

    explicit ScopedFault(const Fault& fault)
    {
        if (Arm arm = function<Arm>("vrax_fault_arm"))
            arm(fault.ops, fault.error, fault.pathPart.toLocal8Bit().constData(), fault.pass, fault.times,
                fault.shortBytes);
    }
    ~ScopedFault() { disarm(); }
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;

    void disarm() const
    {
        if (Disarm off = function<Disarm>("vrax_fault_disarm"))
            off();
    }
    // How many calls have failed (or been cut short) since the fault was armed.
    long hits() const
    {
        Hits count = function<Hits>("vrax_fault_hits");
        return count ? count() : 0;
    }

private:
    using Arm = void (*)(int, int, const char*, long, long, long);
    using Disarm = void (*)();
    using Hits = long (*)();
    template <typename F> static F function(const char* name)
    {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
};

} // namespace vrax::test
