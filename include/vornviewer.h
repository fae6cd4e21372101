/*
 * vornviewer.h: the public interface of libvornviewer, a 3D viewer window
 * on legacy OpenGL 1.1 + GLU for any host program (C, C++, Python, ...).
 *
 * The host opens one viewer window, sets the camera and the background,
 * records numbered objects (OpenGL display lists) with the drawing
 * primitives, and asks for repaints. Each paint clears to the background,
 * lights the scene, places the camera and replays the objects 0 to 30000.
 *
 * Threads. Every function must be called on the GUI thread: the thread of
 * the host's Qt application where the host has one, otherwise the thread
 * that opened the library's first window. Before either exists, any thread
 * counts as the GUI thread. A call from another thread does nothing and
 * reports VORN_WRONG_THREAD.
 *
 * Errors. No function returns an error code. A failure is queued (oldest
 * first, a small bounded queue) and passed to the callback set with
 * VornSetErrorCallback; VornGetError reads the queue. No function ever
 * throws, aborts or exits the host process (but see "Losing the X
 * server" below). Inside the library's own windows, a failure of a
 * command the user chose is shown to the user in an error box and is not
 * queued; one that no box shows (a window failing to paint, say) is
 * queued and passed to the callback the same way, on the GUI thread.
 *
 * Narrow parameters. Where a parameter is documented as "16-bit", only its
 * low 16 bits are read, as a signed number (65536 + 5 reads as 5, 32768 as
 * -32768). Where it is "8-bit", only its low 8 bits are read (0x1FF reads
 * as 255). An array is passed as the address of element 0 and the highest
 * valid index; the counts decide how many elements are read, and a call
 * whose counts need more elements than the array holds does nothing and
 * reports VORN_INVALID_ARGUMENT.
 *
 * Message loop. The viewer paints and takes input only while events are
 * dispatched: by the host's own Qt event loop, by a GLib main loop, or by
 * VornProcessMessages / VornRunMessageLoop.
 *
 * Losing the X server (Linux). The library's windows live on Qt's connection to
 * the X server. If that connection breaks (the server ends, or the
 * network to it fails) while the library's Qt application exists, Qt's X11
 * platform ends the process with exit status 1, whether the host or the
 * library made the application; the library cannot prevent that without
 * changing Qt. Where the connection is the library's own, it does prevent
 * it: before Qt connects, the library checks the display over a connection
 * of its own, and a display that cannot be reached, or that breaks during
 * the check, is reported as VORN_PLATFORM_ERROR by the call that was to
 * make the first window. The check sets Xlib's process-wide I/O error
 * handler only for its own calls, passing any other connection's break to
 * the handler that was set before, and puts that handler back.
 *
 * Floating point at load. Loading the library makes the loading thread's
 * arithmetic non-trapping, so a division by zero yields an infinity and
 * 0/0 a NaN; other threads keep their own state. Its x87 control word
 * becomes 0x133F (every exception masked, 64-bit significand, round to
 * nearest; read back as 0x137F, bit 6 being reserved). On 64-bit Windows,
 * whose arithmetic runs on SSE, the six exception masks of MXCSR (0x1F80)
 * are set too; its rounding, flush-to-zero and denormals-are-zero bits and
 * its flags stay as the host left them. The 32-bit Windows DLL leaves
 * MXCSR alone, and on Linux every exception is masked (fedisableexcept).
 *
 * Floating point in every call. A host's run-time may unmask exceptions
 * again after the load (Free Pascal's and Delphi's start-up code unmask
 * invalid operation, zero divide and overflow: x87 word 0x1372, MXCSR
 * 0x1900). So every entry into the library's code runs with the library's
 * masks: each function below, and each event, window procedure and
 * handler of the library's windows, also when the host's own message loop
 * dispatches it. The x87 control word is 0x133F and MXCSR's six masks are
 * set (its rounding, flush-to-zero and denormals-are-zero bits stay the
 * host's), on both Windows architectures and on Linux. When the call
 * returns into the host, and while the error callback runs, the host has
 * its own x87 control word and MXCSR back, with its own exception flags:
 * what the library's arithmetic raised is cleared, so no masked-away
 * exception is left pending for the host's next instruction. A host that
 * keeps the masked state sees no change, and needs no SetExceptionMask or
 * _control87 around its calls.
 *
 * Windows architectures. VornViewer.dll comes for 32-bit (PE32, x86) and
 * 64-bit (PE32+, x64) hosts: a process loads only the DLL of its own
 * architecture. Both export the same names at the same ordinals. On x86
 * every export is stdcall; x64 has one calling convention, so VORN_CALL
 * is empty there and no name is decorated.
 *
 * Unloading. Unloading closes nothing: close the viewer and the toolbar
 * first. Once the library has made a window it stays loaded until the
 * process ends, because the toolkit keeps pointers into it for the rest of
 * the process (the application it made, its event sources in the host's
 * loop). On Linux it is never unloaded at all: dlclose only gives up the
 * handle, and a later dlopen returns the same copy with its state (scene
 * settings, unread errors, a window left open). On Windows the DLL pins
 * itself when it makes its first window; from then on FreeLibrary does the
 * same.
 */
#ifndef VORNVIEWER_H
#define VORNVIEWER_H

#include <stddef.h> /* NULL, for the documented calls such as VornGetError(NULL) */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library's version; VornGetVersion reports that of the loaded copy. */
#define VORNVIEWER_VERSION_MAJOR 1
#define VORNVIEWER_VERSION_MINOR 1
#define VORNVIEWER_VERSION_PATCH 0

/*
 * VORN_CALL: the calling convention of every export and of the error
 * callback: stdcall on 32-bit Windows (the callee removes its arguments),
 * and the platform's one C convention on 64-bit Windows and elsewhere. The
 * DLL exports its names through its module definition, so nothing needs
 * importing by hand.
 */
#if defined(_WIN32) && !defined(_WIN64)
#define VORN_CALL __stdcall
#define VORN_API
#elif defined(_WIN32)
#define VORN_CALL
#define VORN_API
#elif defined(__GNUC__)
#define VORN_CALL
#define VORN_API __attribute__((visibility("default")))
#else
#define VORN_CALL
#define VORN_API
#endif

/* ---- Types -------------------------------------------------------------- */

/* A point in world units: three doubles, 24 bytes, no gaps. */
typedef struct VornPoint3D {
    double X, Y, Z;
} VornPoint3D;

/* The corners of a three- or four-corner face, passed by value. */
typedef struct VornFace3 {
    VornPoint3D P[3];
} VornFace3;
typedef struct VornFace4 {
    VornPoint3D P[4];
} VornFace4;

/* ---- Error codes -------------------------------------------------------- */

#define VORN_NO_ERROR 0
/* CloseGLViewPort with no viewer, VornCloseToolbarOne with no toolbar. */
#define VORN_NOTHING_OPEN 1
/* No display to connect to, or a window or context that cannot be made. */
#define VORN_PLATFORM_ERROR 2
/* The call came from a thread other than the GUI thread; it did nothing. */
#define VORN_WRONG_THREAD 3
/* An array too short for its counts, or a null array; nothing was drawn. */
#define VORN_INVALID_ARGUMENT 4
/* A file that cannot be written; the description carries the system's text. */
#define VORN_FILE_ERROR 5

/* ---- Constants that cross the interface unchanged ----------------------- */

/* Display-list compile modes for SetDrawMode. */
#define VORN_COMPILE 0x1300
#define VORN_COMPILE_AND_EXECUTE 0x1301
/* Polygon modes for the Mode parameter of the polygon primitives. */
#define VORN_POINT 0x1B00
#define VORN_LINE 0x1B01
#define VORN_FILL 0x1B02
/* Quadric orientations and draw styles. */
#define VORN_GLU_OUTSIDE 100020
#define VORN_GLU_INSIDE 100021
#define VORN_GLU_POINT 100010
#define VORN_GLU_LINE 100011
#define VORN_GLU_FILL 100012
#define VORN_GLU_SILHOUETTE 100013

/* The highest object id that the viewer draws. */
#define VORN_MAX_OBJECT_ID 30000

/* ---- Hosting the viewer ------------------------------------------------- */
/*
 * Qt hosts (Linux). A Qt Widgets host must make its QApplication before
 * the first call that makes a window (OpenGLViewport, VornToolbarOne,
 * VornDialog): the library joins the application that exists then, and
 * makes one of its own when there is none; one made by the host after that
 * would be a second application object in the process, which Qt does not
 * refuse and which does not work. A host whose application is a
 * QGuiApplication or a QCoreApplication (no widgets) gets
 * VORN_PLATFORM_ERROR ("not a QApplication") from each of those calls, and
 * no window.
 *
 * The end of the host's application (Linux). When the host's QApplication
 * is destroyed while library windows are open (it goes out of scope; in
 * PyQt6, "del app"), the library destroys them first thing in the
 * application's destructor, while Qt still works: every viewer with its
 * context and objects, and every toolbar. From then on nothing of the
 * library touches Qt: CloseGLViewPort, VornSaveFrame and
 * VornCloseToolbarOne report VORN_NOTHING_OPEN, the drawing and object
 * calls do nothing, the pumps return, and OpenGLViewport, VornToolbarOne
 * and VornDialog report VORN_PLATFORM_ERROR ("the host's Qt application
 * has ended") until the host makes a new QApplication, which the library
 * then joins. The application the library makes for a host without one
 * lives until the process ends.
 *
 * Modality. The Setup editors and the viewer's message, save and print
 * dialogs are modal over every Qt window of the process, the host's
 * included; they are not modal over the windows of another toolkit in the
 * same process (a GTK host's windows go on taking input meanwhile).
 *
 * The context and reading pixels back. OpenGLViewport makes the new
 * viewer's context current on the GUI thread. It stays current only until
 * something else makes another context current: the host's own context or
 * QOpenGLWidget, or a paint of an older viewer (which makes its own current
 * and then the current viewer's again). The library makes the current
 * viewer's context current again at every export that issues GL
 * (StartObject, EndObject, DeleteObject, GetObjectUsed, ClearAllObjects,
 * the polygon and quadric primitives, DrawMaterial, VornSaveFrame) and at
 * every paint; the setters and RefreshView do not. A host that reads the
 * picture with glReadPixels after GL of its own first calls one of those
 * exports (GetObjectUsed(0) changes nothing) or makes the context current
 * itself, and reads after the paint it waited for (pump until then), from
 * GL_BACK; VornSaveFrame renders and reads the picture itself.
 *
 * The picture. What VornSaveFrame, Copy, Save and Print take, and what a
 * read-back of the viewer's framebuffer holds, is the window's client
 * area: 648 x 507 on a display without a window manager and in headless
 * mode; under a window manager the outer size is 648 x 507 and the client
 * area is smaller by the frame; under Wine the client area is 640 x 480
 * inside an outer size of 648 x 507. The viewport is the outer size,
 * anchored at the client area's lower-left corner, so where a frame takes
 * room the picture is the lower-left part of the projection.
 *
 * The platform (Linux). A host that makes its own QApplication keeps the
 * platform Qt gave it. Where the library makes the application, it picks
 * the platform by the -platform argument it passes, and never writes
 * QT_QPA_PLATFORM or any other variable of the host's environment: the
 * host's QT_QPA_PLATFORM when set (Qt reads it itself); otherwise in a
 * Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland) Qt's
 * Wayland platform when its plugin (Debian: qt6-wayland) is installed,
 * else xcb (XWayland); otherwise xcb. Before Qt connects (Qt would end the
 * process if it could not), the library checks that the display answers;
 * in a Wayland session whose compositor does not, it takes the X display
 * if there is one. With none to connect to, the window calls report
 * VORN_PLATFORM_ERROR ("cannot connect to a display: neither
 * WAYLAND_DISPLAY nor DISPLAY names one that answers").
 * QT_WIDGETS_RHI is the one exception to the environment's staying as the
 * host made it: Qt reads it from the environment only, and with it the
 * widgets draw with a context of their own, which takes the viewer's
 * context from being current through menus and dialogs; where the host set
 * it, the library removes it before making the application. Where it is
 * not set (the usual case) nothing is written.
 *
 * Wayland (Linux). The viewer has Qt's own window decorations (Qt draws
 * them; the client area and the picture are inside them, and the outer
 * size is 648 x 507 as under an X11 window manager). A Wayland compositor
 * places every window itself: the viewer is not centred, and the toolbar
 * of VornDialog and the editors are not at (0, 0), but where the
 * compositor puts them. Everything else works as on X11: the picture, the
 * menu, the editors, the toolbar, Save, Copy (image/png and image/bmp on
 * the Wayland clipboard) and Print.
 *
 * BMP depth. The menu's Save and VornSaveFrame write a BMP file of the
 * display's depth: 24 bits per pixel on X11 at the usual depth of 24, and
 * 32 on Wayland and in headless mode, whose screens Qt reports as 32 bits
 * deep (8 bits with a colour table on an 8-bit X display).
 *
 * Scaled screens (Linux). With Qt's scaling (QT_SCALE_FACTOR,
 * QT_SCREEN_SCALE_FACTORS, the X resources' Xft.dpi, a Wayland output's
 * scale) the scene fills the client area at the device's resolution: the
 * viewport and a read-back are in device pixels (the window's sizes times
 * its device pixel ratio), and the projection's aspect is that of the
 * logical outer size, so the picture is the same as at 100 %, only
 * sharper. A host that reads pixels back with glReadPixels reads device
 * pixels. What VornSaveFrame, Save, Copy and Print take keeps the logical
 * size (648 x 507 for the default window without a frame), scaled down
 * smoothly from the device's pixels, so a host's files and reports do not
 * change with its user's screen.
 *
 * Headless mode (Linux). With VORNVIEWER_HEADLESS=1 in the environment
 * before the library makes its application, no display is used: viewers
 * render into an offscreen buffer of 648 x 507, for VornSaveFrame. No user
 * can close a window then, so what would wait for one is refused with
 * VORN_PLATFORM_ERROR ("no user can close this window without a display"):
 * VornDialog, and VornRunMessageLoop while a library window is open. And
 * no window is left that only the host could close but can no longer
 * reach: OpenGLViewport closes the current viewer (as CloseGLViewPort
 * does) before it opens the new one, and VornToolbarOne closes the toolbar
 * that VornCloseToolbarOne would close. There is at most one viewer and one
 * toolbar, and both stay the host's to close.
 * Headless and windowed pictures of the same scene may differ by one colour
 * level in a few thousand pixels: Mesa renders the
 * offscreen buffer and the window by different paths. Compare a headless
 * picture with a headless one.
 * Qt's offscreen platform prints on stderr. The library makes no call that
 * makes it print in the course of its work (its toolbar, for one, is a plain
 * window there, as Qt's offscreen platform answers the raise of a tool window
 * with "This plugin does not support raise()"), and it never sets the
 * environment or installs a Qt message handler of its own, which would
 * change the host's process. What remains is Qt's own start-up: without
 * XDG_RUNTIME_DIR in the environment Qt prints "QStandardPaths:
 * XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-USER'" when the
 * application is made. A host that minds sets XDG_RUNTIME_DIR (a folder
 * of its user's, mode 0700) or installs its own message handler.
 */

/* ---- Host integration --------------------------------------------------- */

/*
 * VornProcessMessages: dispatches every pending event of the library's
 * windows (paints, input, closes, and the destruction of closed windows),
 * then returns at once. Does nothing before the first window exists.
 * Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL VornProcessMessages(void);

/*
 * VornRunMessageLoop: dispatches events, waiting for them, until no window
 * of the library (viewer or toolbar) is open any more; returns at once when
 * none is open. Called from host code that runs inside one of the
 * library's own handlers (a host timer firing during a paint, or during
 * VornDialog), it returns once the user has closed the last window, though
 * that window is destroyed only after the handler has returned.
 * Errors: VORN_PLATFORM_ERROR (headless mode with a window
 * open: no user could ever close it), VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL VornRunMessageLoop(void);

/*
 * VornGetError: takes the oldest unread error off the queue. Returns its
 * code, or VORN_NO_ERROR (0) when the queue is empty. When description is
 * not NULL it receives a text describing the error (an empty text for
 * VORN_NO_ERROR), valid until the next call of VornGetError.
 * May be called from any thread.
 */
VORN_API int VORN_CALL VornGetError(const char **description);

/*
 * VornErrorCallback: called with the code and a description for every
 * error as it is reported, on the thread that made the failing call, in
 * the host's own floating-point state (see "Floating point in every
 * call"). The description is UTF-8, ends with a NUL, and is valid only
 * until the callback returns: copy it to keep it (the queue keeps its own
 * copy for VornGetError). Which functions the callback may call in turn
 * is stated with VornSetErrorCallback.
 * The callback must return normally. Leaving it by a C++ or Pascal
 * exception, longjmp or the like is not supported: the jump would pass
 * through the library's frames and skip its return into its own
 * floating-point state and its re-entry guard, leaving both wrong for
 * everything after. (A Pascal exception raised there has been seen to pass
 * through and the next calls to work: that is luck, not a promise.) Catch
 * everything inside the callback.
 */
typedef void(VORN_CALL *VornErrorCallback)(int code, const char *description);

/*
 * VornSetErrorCallback: sets the function called for every error (NULL
 * for none) and returns the previous one. Errors are queued for
 * VornGetError whether or not a callback is set. While the callback runs,
 * the failures of functions it calls itself are queued but do not call it
 * again (read them with VornGetError), so a callback that repeats its
 * failing call cannot recurse. May be called from any thread.
 */
VORN_API VornErrorCallback VORN_CALL VornSetErrorCallback(VornErrorCallback callback);

/*
 * VornGetVersion: the version of the loaded library. Each pointer may be
 * NULL; the others still receive their part. May be called from any thread
 * and before any window exists.
 */
VORN_API void VORN_CALL VornGetVersion(int *major, int *minor, int *patch);

/* ---- Viewer window ------------------------------------------------------ */

/*
 * OpenGLViewport: creates and shows the viewer window ("VORN OpenGL
 * Viewer", 648 x 507, centred on the screen) with its own OpenGL context,
 * makes that context current on the GUI thread, writes the default scene
 * settings (camera at (2500, 2500, 1000) looking at the origin, view angle
 * 60, near 1, far 10000, background (127, 127, 127), compile and execute)
 * and reserves the object ids 1 to 30000 as empty objects. Settings made
 * before this call are overwritten.
 * Reserved: not used.
 * A second call while a viewer is open opens a second window that becomes
 * the current viewer; the older one stays on screen until the user closes
 * it; in headless mode the current viewer is closed first (see "Hosting
 * the viewer"). Errors: VORN_PLATFORM_ERROR (no display; the host's Qt
 * application is not a QApplication, or has ended; no viewer is left),
 * VORN_WRONG_THREAD. A context that cannot be made leaves a window that
 * shows no frame.
 */
VORN_API void VORN_CALL OpenGLViewport(int32_t Reserved);

/*
 * RefreshView: asks the viewer to repaint and returns at once; the paint
 * happens when the message loop next runs. Without a viewer it does
 * nothing. Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL RefreshView(void);

/*
 * CloseGLViewPort: closes and destroys the viewer, its context and every
 * recorded object. Called from inside one of the viewer's own handlers,
 * the destruction follows when that handler returns.
 * Errors: VORN_NOTHING_OPEN (no viewer), VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL CloseGLViewPort(void);

/*
 * VornSaveFrame: renders the current scene now and writes the picture to
 * path (UTF-8): exactly the BMP file the menu's Save writes (the same
 * pixels and bytes), or a lossless, deflate-compressed PNG when the name
 * ends in ".png" (any case). The PNG holds the same pixels as the BMP (the
 * client area, see "The picture": 648 x 507 headless), as 8-bit RGB without
 * alpha, deflated by zlib (the demo's picture at 648 x 507 is about 61 KB,
 * a plain background about 2 KB). The file is written to a temporary file beside
 * it and renamed over the target, so a failure leaves no half-written file
 * and the old file as it was; a replaced file keeps its permissions (on
 * Windows its access list and attributes), never set-id bits. A symbolic
 * link is saved through to the file it names, except one in a sticky
 * folder anyone may write to (such as /tmp) that belongs neither to the
 * user nor to the folder's owner: that save fails with VORN_FILE_ERROR.
 * The frame's rendering dispatches pending events first, as every
 * paint does; a close of the viewer waiting there (the window manager's
 * close box) can destroy it, and the save then writes nothing and reports
 * VORN_NOTHING_OPEN. Errors: VORN_NOTHING_OPEN (no viewer, or it was
 * closed meanwhile), VORN_INVALID_ARGUMENT (path NULL, empty or not valid
 * UTF-8, or an object open for recording; nothing is written),
 * VORN_FILE_ERROR (the file cannot be written; the text names the file
 * and gives the system's reason, such as "No space left on device"),
 * VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL VornSaveFrame(const char *path);

/* ---- Scene settings ----------------------------------------------------- */
/* The setters only store; nothing is repainted or rebuilt.                  */
/*
 * There is no export for the light: its colour and direction are set by
 * the user in the viewer's light editor (Setup, Light), and the menu's
 * "Lights" item picks one of the two lighting set-ups. A host cannot set or
 * read them, so it need not look for a function to do it.
 */

/*
 * SetViewAngle: the vertical field of view in degrees. It reaches the
 * picture when the projection is next rebuilt: after a resize of the
 * viewer window or the camera editor, not after RefreshView alone. The
 * first projection is built when a new window is first laid out: on Linux
 * at the first dispatch of events after OpenGLViewport, so that an angle
 * set before it shows in the first frame; on Windows inside
 * OpenGLViewport, as the window is shown, so that an angle set after it
 * shows after the next resize.
 * Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL SetViewAngle(double Angle);

/*
 * SetStationPoint: the camera's eye position, in world units; shows at the
 * next repaint. Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL SetStationPoint(double X, double Y, double Z);

/*
 * SetViewPoint: the point the camera looks at, in world units (+Z is up);
 * shows at the next repaint. Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL SetViewPoint(double X, double Y, double Z);

/*
 * SetDrawMode: the compile mode of objects whose recording starts
 * afterwards: VORN_COMPILE (record only) or VORN_COMPILE_AND_EXECUTE
 * (record and draw at once). Any other value is stored, and the next
 * StartObject then records nothing. Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL SetDrawMode(uint32_t Mode);

/*
 * SetBackground: the background colour, 8-bit each; every frame clears to
 * component x 0.004 (250 and above give full intensity).
 * Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL SetBackground(uint32_t Red, uint32_t Green, uint32_t Blue);

/* ---- Object lists ------------------------------------------------------- */
/* Without an open viewer these calls change nothing and report nothing.     */

/*
 * StartObject: opens object Id (16-bit) for recording; the primitives that
 * follow go into it until EndObject. Id sign-extends to the object's list
 * name (-1 names 0xFFFFFFFF). Ids 1 to 30000 are drawn; other nonzero ids
 * are recorded but never drawn. Id 0, an invalid draw mode, or an object
 * already open record nothing (OpenGL refuses the list); the primitives
 * then draw at once. Recording an existing id replaces its contents.
 * Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL StartObject(int32_t Id);

/*
 * EndObject: closes the open object. With none open, nothing changes.
 * Afterwards no object is open, whatever OpenGL said. When OpenGL ran out
 * of memory while the object was recorded (its contents are then
 * incomplete), this reports VORN_PLATFORM_ERROR naming the object. For
 * that it reads OpenGL's error flags; it clears GL_OUT_OF_MEMORY and sets
 * GL_INVALID_ENUM, GL_INVALID_VALUE and GL_INVALID_OPERATION again as it
 * found them (a stack overflow or underflow left pending is cleared).
 * Errors: VORN_WRONG_THREAD, VORN_PLATFORM_ERROR.
 */
VORN_API void VORN_CALL EndObject(void);

/*
 * DeleteObject: deletes the object whose 32-bit list name is Id (all 32
 * bits are used; a negative StartObject id is deleted by its sign-extended
 * value, -2 by 0xFFFFFFFE). One name cannot be deleted: 0xFFFFFFFF, the
 * object of StartObject(-1). The GL's range of one list starting there
 * wraps past the last name, so OpenGL deletes nothing, and
 * ClearAllObjects keeps it too; only closing the viewer frees it. A host
 * that must delete an object gives it another id. Errors:
 * VORN_WRONG_THREAD.
 */
#if defined(_WIN32) && defined(__GNUC__) && !defined(_WINGDI_) &&                                  \
    !defined(VORNVIEWER_NO_DELETEOBJECT)
/* Through the import library DeleteObject (DeleteObject@4 on x86) would be
 * GDI's symbol too: a mingw host's DeleteObject is bound to
 * VornDeleteObject instead, under that symbol's name on each architecture
 * (x64 neither decorates nor prefixes an underscore). */
#if defined(_WIN64)
VORN_API void VORN_CALL DeleteObject(uint32_t Id) __asm__("VornDeleteObject");
#else
VORN_API void VORN_CALL DeleteObject(uint32_t Id) __asm__("_VornDeleteObject@4");
#endif
#elif !defined(_WINGDI_) && !defined(VORNVIEWER_NO_DELETEOBJECT)
VORN_API void VORN_CALL DeleteObject(uint32_t Id);
#endif

/*
 * VornDeleteObject: the same as DeleteObject, under a name of its own for
 * hosts where another DeleteObject is in scope: on Windows <windows.h>
 * declares GDI's, and this header then leaves its own prototype out
 * (include <windows.h> first, or define VORNVIEWER_NO_DELETEOBJECT before
 * this header; the DLL still exports DeleteObject).
 */
VORN_API void VORN_CALL VornDeleteObject(uint32_t Id);

/*
 * GetObjectUsed: 1 when the 32-bit list name Id holds an object, else 0.
 * Right after OpenGLViewport every id 1 to 30000 reports 1 (the reserved
 * range holds empty objects). Without a viewer, 0.
 * Errors: VORN_WRONG_THREAD (and 0).
 */
VORN_API uint8_t VORN_CALL GetObjectUsed(uint32_t Id);

/*
 * ClearAllObjects: deletes the objects 1 to 30000; other ids are kept.
 * Errors: VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL ClearAllObjects(void);

/* ---- Polygon primitives ------------------------------------------------- */
/*
 * Called between StartObject and EndObject, their commands are recorded
 * into the object; with no object open they draw at once. All of them run
 * on the GUI thread.
 *
 * State they leave behind. The polygon mode (Mode: VORN_POINT, VORN_LINE
 * or VORN_FILL, for both faces, passed to OpenGL unchanged) and the last
 * normal sent are not restored: they carry over to everything drawn later,
 * in this object, in later objects (the quadrics included) and in the next
 * frame, until a primitive sets them again. An invalid Mode leaves the
 * previous polygon mode in force; the geometry is still drawn.
 *
 * Normals. A facet normal from three points A, B, C points to the side
 * from which they run counterclockwise. It is computed with single-
 * precision differences and length, so it is of unit length only to about
 * 1e-7; three equal or collinear points give (0, 0, 0).
 *
 * Arrays. Points and Values are the address of element 0; PointsHigh and
 * ValuesHigh are the highest valid index (element count - 1; negative for
 * an empty array). Each function states how many elements its counts
 * read. When the array is NULL or holds fewer, the call issues nothing at
 * all (not even the polygon mode) and reports VORN_INVALID_ARGUMENT; this
 * check is made whether or not a viewer is open. Counts that read nothing
 * accept a NULL array.
 *
 * Counts of zero or less draw an empty primitive: the polygon mode is
 * still set where the function has one. Without an open viewer a call
 * changes nothing and reports nothing (short arrays aside).
 * Errors: VORN_INVALID_ARGUMENT, VORN_WRONG_THREAD (nothing is done).
 */

/*
 * DrawQuadMesh: a grid of Rows x Columns points (16-bit each) given row by
 * row (point (r, j) is element r x Columns + j), drawn as Rows - 1 quad
 * strips; strip s joins row s - 1 to row s. A normal precedes every vertex
 * pair: for a lower point index i below IndexLimit (16-bit) a fresh facet
 * normal of the points i, i + 1 and i + Columns; otherwise the last one
 * again, (0, 0, 1) at first. A strip is drawn only while the highest point
 * index used so far is not beyond IndexLimit; once one is skipped, so are
 * all later ones. Pass Rows x Columns as IndexLimit to light every quad;
 * 0 draws the first strip with the normal (0, 0, 1); a negative limit
 * draws no strip. Ends with glFlush, which acts at once and is not
 * recorded. Reads Rows x Columns points when Rows > 1 and Columns > 0,
 * none otherwise (whatever IndexLimit is). Rows of 1 or less draw no
 * strip; Columns of 0 or less draw Rows - 1 empty strips.
 */
VORN_API void VORN_CALL DrawQuadMesh(int32_t Rows, int32_t Columns, int32_t IndexLimit,
                                     uint32_t Mode, const VornPoint3D *Points, int32_t PointsHigh);

/*
 * DrawQuadStrip: Count (16-bit) points as one quad strip. Before each of
 * the first Count - 3 vertices j goes the facet normal of the points j,
 * j + 1, j + 2; the last three vertices keep the normal sent last, and a
 * strip of three or fewer points sends none (it is lit with whatever
 * normal is current). Points that alternate between two rails give
 * normals of alternating sign. Reads Count points.
 */
VORN_API void VORN_CALL DrawQuadStrip(int32_t Count, uint32_t Mode, const VornPoint3D *Points,
                                      int32_t PointsHigh);

/*
 * DrawPolygon: Count (16-bit) points as one quad strip, not a polygon: the
 * points go in pairs across the shape (A, B, C, D make the quad A, B, D,
 * C). No normal is sent. Reads Count points.
 */
VORN_API void VORN_CALL DrawPolygon(int32_t Count, uint32_t Mode, const VornPoint3D *Points,
                                    int32_t PointsHigh);

/*
 * DrawFace3, DrawFace4: one flat polygon of three or four corners, given
 * relative to the offset (X, Y, Z), with a single normal from its first
 * three corners. The translation is pushed and popped: the modelview
 * matrix is the same afterwards. The corners are passed by value, on every
 * platform: the structure itself is the argument, and there is no array to
 * check. How the C compiler carries it is the platform's business: on
 * Windows x64 as the address of a copy the caller makes, on Linux x86-64
 * and Windows x86 on the stack. A host in another language declares the
 * parameter as a value of the structure, never as a pointer or a reference
 * (in Pascal not const, constref or var: on Linux x86-64 a constref
 * declaration compiles, passes an address where the corners belong, and
 * silently draws nothing).
 */
VORN_API void VORN_CALL DrawFace3(double X, double Y, double Z, VornFace3 Points, uint32_t Mode);
VORN_API void VORN_CALL DrawFace4(double X, double Y, double Z, VornFace4 Points, uint32_t Mode);

/*
 * DrawPolyLine: a connected line through Count (16-bit) points. Sets no
 * polygon mode and sends no normal. Reads Count points.
 */
VORN_API void VORN_CALL DrawPolyLine(int32_t Count, const VornPoint3D *Points, int32_t PointsHigh);

/*
 * DrawLineTest: triangles from a flat run of doubles. Vertex k is
 * (Values[k], Values[k+1], Values[k+2]): the window advances by one value,
 * not three, so neighbouring vertices share two coordinates. Count
 * (16-bit) vertices; each three make a triangle and a remainder of one or
 * two is dropped. Sets no polygon mode and sends no normal. Reads
 * Count + 2 values when Count > 0.
 */
VORN_API void VORN_CALL DrawLineTest(int32_t Count, const double *Values, int32_t ValuesHigh);

/* ---- Quadric primitives and material ------------------------------------ */
/*
 * The four shapes are GLU quadrics in their own frame (sphere centred on
 * the origin; cylinder along +Z from z = 0 with BaseRadius to z = Height
 * with TopRadius, no caps; disks in the plane z = 0 around the origin;
 * partial-disk angles in degrees as GLU defines them).
 *
 * Placement: the rotation of Angle degrees about the axis (AxisX, AxisY,
 * AxisZ) through the origin is applied after the translation (X, Y, Z), so
 * a point p lands at R * (p + (X, Y, Z)): the shape's origin goes to
 * R * (X, Y, Z), not to (X, Y, Z). A sphere at (10, 0, 0) turned 90
 * degrees about Z is centred at (0, 10, 0). The modelview matrix is the
 * same afterwards.
 *
 * Slices, Stacks and Loops are 16-bit. Orientation: VORN_GLU_OUTSIDE or
 * VORN_GLU_INSIDE. DrawStyle: VORN_GLU_POINT, _LINE, _FILL or _SILHOUETTE;
 * a filled shape is drawn in the polygon mode a polygon primitive last
 * set, so after VORN_LINE it shows as outlines. Values GLU rejects are
 * left to GLU. Normals are smooth, with no texture coordinates.
 *
 * Each call uses a GLU quadric object of its own and releases it before
 * returning; if GLU cannot make one, the call draws nothing. Recorded into
 * an object is the geometry, not the quadric object.
 * Without an open viewer they change nothing and report nothing.
 * Errors: VORN_WRONG_THREAD (nothing is done).
 */
VORN_API void VORN_CALL DrawSphere(double X, double Y, double Z, double Angle, double AxisX,
                                   double AxisY, double AxisZ, double Radius, int32_t Slices,
                                   int32_t Stacks, uint32_t Orientation, uint32_t DrawStyle);
VORN_API void VORN_CALL DrawCylinder(double X, double Y, double Z, double Angle, double AxisX,
                                     double AxisY, double AxisZ, double BaseRadius,
                                     double TopRadius, double Height, int32_t Slices,
                                     int32_t Stacks, uint32_t Orientation, uint32_t DrawStyle);
VORN_API void VORN_CALL DrawDisk(double X, double Y, double Z, double Angle, double AxisX,
                                 double AxisY, double AxisZ, double InnerRadius, double OuterRadius,
                                 int32_t Slices, int32_t Loops, uint32_t Orientation,
                                 uint32_t DrawStyle);
VORN_API void VORN_CALL DrawPartialDisk(double X, double Y, double Z, double Angle, double AxisX,
                                        double AxisY, double AxisZ, double InnerRadius,
                                        double OuterRadius, int32_t Slices, int32_t Loops,
                                        double StartAngle, double SweepAngle, uint32_t Orientation,
                                        uint32_t DrawStyle);

/*
 * DrawMaterial: the ambient and diffuse colour of both faces for all that
 * is drawn afterwards, in this object and in later ones and frames, until
 * the next DrawMaterial. Note the order: red, BLUE, green, 16-bit each.
 * Each component is scaled by 0.002 and rounded to single precision (500
 * is 1.0, 255 is 0.51 as a float); the library does not clamp, so 1000
 * gives 2.0 and negative components negative values. Alpha is 1.0;
 * specular, emission and shininess stay at OpenGL's defaults.
 * 500 is full strength, so lit surfaces saturate under the first lighting
 * set-up (the "Lights" item checked, as in every new viewer): light 0's
 * ambient of 1.0 plus OpenGL's global ambient of 0.2 give 1.2 times the
 * component on every face whatever its orientation, so about 417 and
 * above show at full intensity everywhere, and only lower values show any
 * shading from the light's direction.
 * Without an open viewer it changes nothing.
 * Errors: VORN_WRONG_THREAD (nothing is done).
 */
VORN_API void VORN_CALL DrawMaterial(int32_t Red, int32_t Blue, int32_t Green);

/* ---- Report utilities toolbar ------------------------------------------- */
/* Independent of the viewer; may be called at any time.                     */

/*
 * VornToolbarOne: opens a new report utilities toolbar ("Nalvo Report
 * Utilites": ten blank buttons, with no action yet, that reflow into rows
 * as the user resizes the window) modeless, centred on the primary screen,
 * and returns at once; the message loop drives it from then on. It becomes
 * the toolbar that VornCloseToolbarOne closes; an earlier one stays open,
 * out of the host's reach, until the user closes it (in headless mode the
 * earlier one is closed first).
 * Value: not used.
 * Errors: VORN_PLATFORM_ERROR (no display, or the window cannot be shown:
 * no toolbar is left, and the one VornCloseToolbarOne closes is the same as
 * before), VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL VornToolbarOne(int32_t Value);

/*
 * VornCloseToolbarOne: closes and destroys, before it returns, the toolbar
 * that VornToolbarOne opened last. A toolbar that the user closes is no
 * longer open from that moment; the message loop destroys it soon after.
 * Errors: VORN_NOTHING_OPEN (none opened, the last one closed by the user,
 * or closed by an earlier call; nothing changes), VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL VornCloseToolbarOne(void);

/*
 * VornDialog: shows a toolbar of its own modally at the screen's top-left
 * corner (0, 0), and returns once the user has closed it; the toolbar is
 * then destroyed. Meanwhile the call dispatches events itself, and the
 * other windows of the process take no input. The toolbar of
 * VornToolbarOne stays as it is and stays the one VornCloseToolbarOne
 * closes.
 * Errors: VORN_PLATFORM_ERROR (no display, or the window cannot be shown;
 * in headless mode, always: no user could close it), VORN_WRONG_THREAD.
 */
VORN_API void VORN_CALL VornDialog(void);

/* ---- Pointer types for hosts that look the exports up ------------------ */
/* GetProcAddress on Windows (by name or ordinal), dlsym elsewhere.          */

typedef void(VORN_CALL *PFN_VornCloseToolbarOne)(void);
typedef void(VORN_CALL *PFN_VornDialog)(void);
typedef void(VORN_CALL *PFN_VornToolbarOne)(int32_t Value);
typedef void(VORN_CALL *PFN_DrawPartialDisk)(double X, double Y, double Z, double Angle,
                                             double AxisX, double AxisY, double AxisZ,
                                             double InnerRadius, double OuterRadius, int32_t Slices,
                                             int32_t Loops, double StartAngle, double SweepAngle,
                                             uint32_t Orientation, uint32_t DrawStyle);
typedef void(VORN_CALL *PFN_DrawFace4)(double X, double Y, double Z, VornFace4 Points,
                                       uint32_t Mode);
typedef void(VORN_CALL *PFN_DrawFace3)(double X, double Y, double Z, VornFace3 Points,
                                       uint32_t Mode);
typedef void(VORN_CALL *PFN_DrawDisk)(double X, double Y, double Z, double Angle, double AxisX,
                                      double AxisY, double AxisZ, double InnerRadius,
                                      double OuterRadius, int32_t Slices, int32_t Loops,
                                      uint32_t Orientation, uint32_t DrawStyle);
typedef void(VORN_CALL *PFN_DrawSphere)(double X, double Y, double Z, double Angle, double AxisX,
                                        double AxisY, double AxisZ, double Radius, int32_t Slices,
                                        int32_t Stacks, uint32_t Orientation, uint32_t DrawStyle);
typedef void(VORN_CALL *PFN_DrawCylinder)(double X, double Y, double Z, double Angle, double AxisX,
                                          double AxisY, double AxisZ, double BaseRadius,
                                          double TopRadius, double Height, int32_t Slices,
                                          int32_t Stacks, uint32_t Orientation, uint32_t DrawStyle);
typedef void(VORN_CALL *PFN_DrawPolygon)(int32_t Count, uint32_t Mode, const VornPoint3D *Points,
                                         int32_t PointsHigh);
typedef void(VORN_CALL *PFN_DrawLineTest)(int32_t Count, const double *Values, int32_t ValuesHigh);
typedef void(VORN_CALL *PFN_DrawMaterial)(int32_t Red, int32_t Blue, int32_t Green);
typedef void(VORN_CALL *PFN_DeleteObject)(uint32_t Id);
typedef void(VORN_CALL *PFN_ClearAllObjects)(void);
typedef void(VORN_CALL *PFN_EndObject)(void);
typedef void(VORN_CALL *PFN_StartObject)(int32_t Id);
typedef void(VORN_CALL *PFN_DrawQuadStrip)(int32_t Count, uint32_t Mode, const VornPoint3D *Points,
                                           int32_t PointsHigh);
typedef void(VORN_CALL *PFN_DrawQuadMesh)(int32_t Rows, int32_t Columns, int32_t IndexLimit,
                                          uint32_t Mode, const VornPoint3D *Points,
                                          int32_t PointsHigh);
typedef void(VORN_CALL *PFN_DrawPolyLine)(int32_t Count, const VornPoint3D *Points,
                                          int32_t PointsHigh);
typedef void(VORN_CALL *PFN_RefreshView)(void);
typedef void(VORN_CALL *PFN_CloseGLViewPort)(void);
typedef void(VORN_CALL *PFN_OpenGLViewport)(int32_t Reserved);
typedef void(VORN_CALL *PFN_SetDrawMode)(uint32_t Mode);
typedef void(VORN_CALL *PFN_SetViewAngle)(double Angle);
typedef void(VORN_CALL *PFN_SetViewPoint)(double X, double Y, double Z);
typedef void(VORN_CALL *PFN_SetStationPoint)(double X, double Y, double Z);
typedef void(VORN_CALL *PFN_SetBackground)(uint32_t Red, uint32_t Green, uint32_t Blue);
typedef uint8_t(VORN_CALL *PFN_GetObjectUsed)(uint32_t Id);
typedef void(VORN_CALL *PFN_VornProcessMessages)(void);
typedef void(VORN_CALL *PFN_VornRunMessageLoop)(void);
typedef int(VORN_CALL *PFN_VornGetError)(const char **description);
typedef VornErrorCallback(VORN_CALL *PFN_VornSetErrorCallback)(VornErrorCallback callback);
typedef void(VORN_CALL *PFN_VornDeleteObject)(uint32_t Id);
typedef void(VORN_CALL *PFN_VornGetVersion)(int *major, int *minor, int *patch);
typedef void(VORN_CALL *PFN_VornSaveFrame)(const char *path);

#ifdef __cplusplus
}
#endif

#endif /* VORNVIEWER_H */
