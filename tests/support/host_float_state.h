/* For tests that act as a host whose run-time unmasked floating-point
 * exceptions, as Free Pascal's and Delphi's start-up code do: that host's
 * control words, reading them back, and a trap catcher. A trap is counted
 * and its context gets every exception masked and no flag left set, so the
 * faulting instruction runs again, masked, and the program goes on: a trap
 * shows as a count, not a dead process. x86 and x86-64; C and C++. */
#ifndef VORN_TESTS_HOST_FLOAT_STATE_H
#define VORN_TESTS_HOST_FLOAT_STATE_H

#if defined(_WIN32)
#include <windows.h>
#else
#include <signal.h>
#include <string.h>
#include <ucontext.h>
#endif

/* x87 0x1372 and MXCSR 0x1900: invalid operation, zero divide and overflow
 * unmasked, as Free Pascal's run-time leaves them at main. */
#define HOST_X87_CONTROL 0x1372
#define HOST_MXCSR 0x1900

static volatile int g_hostTraps;

static inline unsigned short ReadX87Control(void)
{
    unsigned short word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

static inline unsigned short ReadX87Status(void)
{
    unsigned short word;
    __asm__ volatile("fnstsw %0" : "=m"(word));
    return word;
}

static inline unsigned int ReadMxcsr(void)
{
    unsigned int word;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

/* Loads the two control words, with no exception flag set. */
static inline void LoadFloatState(unsigned short control, unsigned int mxcsr)
{
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(control));
    __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr));
}

#if defined(_WIN32)
static LONG CALLBACK CatchFloatTrap(EXCEPTION_POINTERS *exception)
{
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    CONTEXT *context = exception->ContextRecord;
    if (!((code >= 0xC000008D && code <= 0xC0000093) || code == 0xC00002B4 || code == 0xC00002B5))
        return EXCEPTION_CONTINUE_SEARCH;
    ++g_hostTraps;
#if defined(_WIN64)
    context->MxCsr = (context->MxCsr | 0x1F80) & ~0x3Fu;
    context->FltSave.MxCsr = context->MxCsr;
    context->FltSave.ControlWord |= 0x3F;
    context->FltSave.StatusWord &= ~0x80FF;
#else
    context->FloatSave.ControlWord |= 0x3F;
    context->FloatSave.StatusWord &= ~0x80FF;
    if ((context->ContextFlags & CONTEXT_EXTENDED_REGISTERS) == CONTEXT_EXTENDED_REGISTERS) {
        /* MXCSR sits at byte 24 of the FXSAVE image. */
        unsigned int mxcsr;
        memcpy(&mxcsr, context->ExtendedRegisters + 24, sizeof mxcsr);
        mxcsr = (mxcsr | 0x1F80) & ~0x3Fu;
        memcpy(context->ExtendedRegisters + 24, &mxcsr, sizeof mxcsr);
    }
#endif
    return EXCEPTION_CONTINUE_EXECUTION;
}

static inline void InstallFloatTrapCatcher(void)
{
    AddVectoredExceptionHandler(1, CatchFloatTrap);
}
#else
static void CatchFloatTrap(int signal, siginfo_t *info, void *data)
{
    ucontext_t *context = (ucontext_t *)data;
    (void)signal;
    (void)info;
    ++g_hostTraps;
    context->uc_mcontext.fpregs->mxcsr = (context->uc_mcontext.fpregs->mxcsr | 0x1F80) & ~0x3Fu;
    context->uc_mcontext.fpregs->cwd |= 0x3F;
    context->uc_mcontext.fpregs->swd &= ~0x80FF;
}

static inline void InstallFloatTrapCatcher(void)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = CatchFloatTrap;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, NULL);
}
#endif

/* Divides 1.0 by 0.0 in the calling code and returns how often that
 * trapped (1 under the host's masks, 0 under masked ones). */
static inline int HostDivisionTraps(void)
{
    volatile double zero = 0.0;
    volatile double quotient;
    const int before = g_hostTraps;
    quotient = 1.0 / zero;
    (void)quotient;
    return g_hostTraps - before;
}

#endif
