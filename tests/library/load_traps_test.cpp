// Loading the library into a host whose floating-point traps are on: the
// load turns them off on the loading thread and sets the x87 control word,
// so a division by zero then gives an infinity; nothing else happens.
// Usage: load_traps_test LIBRARY
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>

namespace {

int failures = 0;

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    Check(fegetexcept() != 0, "the host's traps are on before the load");

    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }
    Check(fegetexcept() == 0, "every trap is off after the load");
#if defined(__i386__) || defined(__x86_64__)
    unsigned short controlWord = 0;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    // Bit 6 is reserved and may read back as 1.
    Check((controlWord & ~0x40) == 0x133F, "the x87 control word is 0x133F");
#endif
    volatile double zero = 0.0;
    const double quotient = 1.0 / zero;
    Check(std::isinf(quotient) && quotient > 0, "1 / 0 is +infinity");
    const double undefined = zero / zero;
    Check(std::isnan(undefined), "0 / 0 is a NaN");

    // Nothing but the floating-point set-up happened: no error was queued.
    using ErrorFn = int (*)(const char **);
    auto error = reinterpret_cast<ErrorFn>(dlsym(library, "VornGetError"));
    Check(error != nullptr && error(nullptr) == 0, "no error at load");
    if (failures == 0)
        std::puts("load_traps_test: passed");
    return failures == 0 ? 0 : 1;
}
