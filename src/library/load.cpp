// The one thing the library does at load: floating-point arithmetic that
// never traps, so a division by zero yields an infinity and 0/0 a NaN.
#include <cfenv>

namespace {

__attribute__((constructor)) void SetUpFloatingPoint()
{
#if defined(__i386__) || defined(__x86_64__)
    // All six x87 exceptions masked, 64-bit significand, round to nearest.
    const unsigned short controlWord = 0x133F;
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
#endif
    fedisableexcept(FE_ALL_EXCEPT);
}

} // namespace
