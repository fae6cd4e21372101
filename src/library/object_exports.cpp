// The object-list exports.
#include "library/export_guard.h"
#include "library/viewer_context.h"
#include "scene/object_lists.h"
#include "scene/scene_settings.h"

#include <string>

using namespace vorn;

// Only the low 16 bits of Id count, taken as signed: 65537 arrives as 1, and 40000 as -25536.
extern "C" VORN_API void VORN_CALL StartObject(int32_t Id)
{
    GuardedExport([&] { WithViewerContext([&] { vorn::StartObject(Low16(Id)); }); });
}

extern "C" VORN_API void VORN_CALL EndObject()
{
    GuardedExport([] {
        WithViewerContext([] {
            vorn::EndObject();
            // Whatever OpenGL made of the recording, no object stays open.
            vorn::EndOpenList();
            // Read before ViewerListClosed but thrown after it, so the viewer hears of the closed
            // list even when recording failed; GuardedExport then reports the Failure.
            const bool outOfMemory = vorn::TakeOutOfMemory();
            ViewerListClosed();
            if (outOfMemory)
                throw Failure(VORN_PLATFORM_ERROR,
                              "not enough memory to record object " +
                                  std::to_string(SceneSettings.CurrentObjectName) +
                                  ": OpenGL kept only part of it");
        });
    });
}

// Id passes through at full width, unlike in StartObject: 65537 stays 65537 here.
extern "C" VORN_API void VORN_CALL VornDeleteObject(uint32_t Id)
{
    GuardedExport([&] { WithViewerContext([&] { vorn::DeleteObject(Id); }); });
}

extern "C" VORN_API uint8_t VORN_CALL GetObjectUsed(uint32_t Id)
{
    return GuardedExport<uint8_t>(0, [&]() -> uint8_t {
        // Without a viewer the && skips the lookup and the answer is 0, the same as the fallback
        // for a failure or a wrong thread.
        return MakeViewerContextCurrent() && vorn::GetObjectUsed(Id) ? 1 : 0;
    });
}

extern "C" VORN_API void VORN_CALL ClearAllObjects()
{
    GuardedExport([] { WithViewerContext([] { vorn::ClearAllObjects(); }); });
}
