// The object-list commands, in the order of their contract.
#include "scene/object_lists.h"

#include "scene/scene_settings.h"

#include <GL/gl.h>

namespace vorn {

void InitContextDefaults()
{
    glLightfv(GL_LIGHT0, GL_POSITION, SceneSettings.LightVector);
    // The base name returned is not used: in a fresh context it is 1.
    glGenLists(MaxObjectId);
}

void StartObject(int16_t Id)
{
    // The 16-bit id sign-extends: -1 names the list 0xFFFFFFFF.
    const auto name = static_cast<GLuint>(static_cast<int32_t>(Id));
    // The name-stack commands stay outside the list, and act only in
    // selection mode, which the viewer never enters.
    glLoadName(name);
    glNewList(name, SceneSettings.DrawMode);
    SceneSettings.CurrentObjectName = static_cast<int32_t>(name);
}

void EndObject()
{
    glEndList();
    glPushName(static_cast<GLuint>(SceneSettings.CurrentObjectName));
    glPopName();
}

void DeleteObject(uint32_t Id)
{
    glDeleteLists(Id, 1);
}

bool GetObjectUsed(uint32_t Id)
{
    return glIsList(Id) == GL_TRUE;
}

void ClearAllObjects()
{
    glDeleteLists(1, MaxObjectId);
}

} // namespace vorn
