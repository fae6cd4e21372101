/* A copy of a length known only at run time into a buffer of known size:
   with _FORTIFY_SOURCE in effect the compiler makes it __memcpy_chk. */
#include <string.h>

size_t vorn_fortify_probe(const char *text, size_t length)
{
    char buffer[16];
    memcpy(buffer, text, length);
    return strlen(buffer);
}
