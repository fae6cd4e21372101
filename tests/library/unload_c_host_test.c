/* A plain C host that loads the library with dlopen, opens and closes a
 * viewer, unloads the library and goes on pumping its GLib main loop (where
 * Qt's dispatcher lives): the library and Qt must still be there, and the
 * process must end normally. Usage: unload_c_host_test LIBRARY */
#include <dlfcn.h>
#include <glib.h>
#include <stdio.h>

typedef void (*VoidFn)(void);
typedef void (*OpenFn)(int);
typedef int (*ErrorFn)(const char **);

static void *Symbol(void *library, const char *name)
{
    void *symbol = dlsym(library, name);
    if (symbol == NULL) {
        fprintf(stderr, "no %s: %s\n", name, dlerror());
    }
    return symbol;
}

int main(int argc, char **argv)
{
    void *library;
    OpenFn open;
    VoidFn pump, close;
    ErrorFn error;
    const char *text = NULL;
    int i;

    if (argc != 2)
        return 2;
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }
    open = (OpenFn)Symbol(library, "OpenGLViewport");
    pump = (VoidFn)Symbol(library, "VornProcessMessages");
    close = (VoidFn)Symbol(library, "CloseGLViewPort");
    error = (ErrorFn)Symbol(library, "VornGetError");
    if (open == NULL || pump == NULL || close == NULL || error == NULL)
        return 1;

    open(0);
    for (i = 0; i < 20; ++i)
        pump();
    close();
    for (i = 0; i < 20; ++i)
        pump();
    if (error(&text) != 0) {
        fprintf(stderr, "error: %s\n", text);
        return 1;
    }
    if (dlclose(library) != 0) {
        fprintf(stderr, "dlclose: %s\n", dlerror());
        return 1;
    }
    /* The library stays loaded: its application and its event sources in
     * the GLib main context outlive the handle. */
    library = dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD);
    if (library == NULL) {
        fprintf(stderr, "the library was unloaded\n");
        return 1;
    }
    dlclose(library);
    for (i = 0; i < 50; ++i)
        g_main_context_iteration(NULL, FALSE);
    return 0;
}
