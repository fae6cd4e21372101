// The same header host, compiled as C++.
#include "header_host.c"
