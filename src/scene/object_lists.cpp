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

namespace {

// A query OpenGL refuses (inside glBegin) leaves the sentinel, which counts
// as open.
bool ListStillOpen()
{
    GLint index = -1;
    glGetIntegerv(GL_LIST_INDEX, &index);
    return index != 0;
}

// Sets OpenGL's flag of an error taken from it once more, by a command
// OpenGL refuses with that error and nothing else; no list is open here.
// The stack errors have no such command (a pop could pop the host's
// state) and stay taken.
void RaiseAgain(GLenum error)
{
    switch (error) {
    case GL_INVALID_ENUM:
        glEnable(GL_NONE);
        break;
    case GL_INVALID_VALUE:
        glNewList(0, GL_COMPILE);
        break;
    case GL_INVALID_OPERATION:
        glEndList();
        break;
    default:
        break;
    }
}

} // namespace

void EndOpenList()
{
    if (!ListStillOpen())
        return;
    glEndList();
    if (!ListStillOpen())
        return;
    glEnd();
    glEndList();
}

bool TakeOutOfMemory()
{
    // OpenGL keeps one flag per kind of error at most; the bound only
    // guards against a driver that never answers GL_NO_ERROR.
    GLenum others[16];
    int otherCount = 0;
    bool outOfMemory = false;
    for (int i = 0; i < 16; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        if (error == GL_OUT_OF_MEMORY)
            outOfMemory = true;
        else
            others[otherCount++] = error;
    }
    // The other errors are the host's to read, as OpenGL left them: the
    // refusal of a list name or a mode, or of the host's own commands.
    for (int i = 0; i < otherCount; ++i)
        RaiseAgain(others[i]);
    return outOfMemory;
}

} // namespace vorn
