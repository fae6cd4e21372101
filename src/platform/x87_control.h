// The x87 control word the library sets at load, on every platform: all
// six floating-point exceptions masked, 64-bit significand, round to
// nearest, so a division by zero yields an infinity and 0/0 a NaN.
#pragma once

namespace vorn::platform {

constexpr unsigned short kLoadX87ControlWord = 0x133F;

// Loads kLoadX87ControlWord into the calling thread's x87 unit (x86 only).
inline void SetLoadX87ControlWord()
{
#if defined(__i386__) || defined(__x86_64__)
    const unsigned short controlWord = kLoadX87ControlWord;
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
#endif
}

} // namespace vorn::platform
