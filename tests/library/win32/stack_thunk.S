/* CallPushingBytes: calls a function after pushing exactly `bytes` bytes of
 * arguments (copied from `arguments`, a multiple of 4) and returns how many
 * of them the function removed from the stack on its way out: the argument
 * bytes for stdcall, 0 for cdecl.
 *   uint32_t __cdecl CallPushingBytes(void *function, const void *arguments,
 *                                     uint32_t bytes);
 * The argument block is built by hand, so the count pushed is the table's,
 * never the compiler's idea of the prototype. */
    .text
    .globl _CallPushingBytes
    .def _CallPushingBytes; .scl 2; .type 32; .endef
_CallPushingBytes:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    pushl %ebx
    movl 16(%ebp), %ecx
    subl %ecx, %esp
    movl %esp, %edi
    movl 12(%ebp), %esi
    shrl $2, %ecx
    cld
    rep movsl
    movl %esp, %ebx          /* ebx survives the call: callee-saved */
    movl 8(%ebp), %eax
    call *%eax
    movl %esp, %eax
    subl %ebx, %eax          /* bytes the callee removed */
    leal -12(%ebp), %esp
    popl %ebx
    popl %edi
    popl %esi
    popl %ebp
    ret
