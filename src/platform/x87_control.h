// The x87 control word the library sets at load, on every platform: all
// six floating-point exceptions masked, 64-bit significand, round to
// nearest, so a division by zero yields an infinity and 0/0 a NaN. Also the
// few x87 instructions the library's floating-point borders need
// (floating_point_state.h). Off x86 these functions do nothing.
#pragma once

#include <cstdint>

namespace vorn::platform {

constexpr unsigned short kLoadX87ControlWord = 0x133F;

// The six exception flags and the stack-fault flag of the x87 status word.
constexpr unsigned short kX87ExceptionFlags = 0x007F;

// Loads controlWord into the calling thread's x87 unit.
inline void LoadX87ControlWord(unsigned short controlWord)
{
#if defined(__i386__) || defined(__x86_64__)
    __asm__ volatile("fldcw %0" : : "m"(controlWord) : "memory");
#else
    (void)controlWord;
#endif
}

// Loads kLoadX87ControlWord into the calling thread's x87 unit.
inline void SetLoadX87ControlWord()
{
    LoadX87ControlWord(kLoadX87ControlWord);
}

inline unsigned short ReadX87ControlWord()
{
    unsigned short controlWord = kLoadX87ControlWord;
#if defined(__i386__) || defined(__x86_64__)
    __asm__ volatile("fnstcw %0" : "=m"(controlWord) : : "memory");
#endif
    return controlWord;
}

inline unsigned short ReadX87StatusWord()
{
    unsigned short statusWord = 0;
#if defined(__i386__) || defined(__x86_64__)
    __asm__ volatile("fnstsw %0" : "=m"(statusWord) : : "memory");
#endif
    return statusWord;
}

// Clears the given exception flags of the status word and leaves the rest
// of the x87 environment as it is. A flag left set whose exception a later
// control word unmasks would trap at the next x87 instruction, wherever
// that is.
inline void ClearX87Flags(unsigned short flags)
{
#if defined(__i386__) || defined(__x86_64__)
    // The 28-byte environment of 32-bit protected mode, which both modes
    // store: control, status and tag words each in 32 bits, then the last
    // instruction's and operand's addresses.
    struct Environment {
        uint32_t control;
        uint32_t status;
        uint32_t rest[5];
    } environment;
    // fnstenv masks every exception afterwards; fldenv loads the stored
    // control word back with the rest.
    __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
    // The summary and busy bits go with the flags: no flag left set is unmasked.
    environment.status &= ~static_cast<uint32_t>(flags | 0x8080);
    __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
#else
    (void)flags;
#endif
}

} // namespace vorn::platform
