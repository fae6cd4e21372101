// Numbered objects as OpenGL display lists. The GL list namespace of the
// viewer's context is the only store; these issue exactly the commands
// whose edge behaviour (id 0, nesting, bad modes) callers rely on.
#pragma once

#include <cstdint>

namespace vorn {

// The GL half of a viewer's creation, on its fresh context: light 0 placed
// at LightVector, and the names 1..30000 reserved as empty lists.
void InitContextDefaults();

void StartObject(int16_t Id);
void EndObject();
void DeleteObject(uint32_t Id);
bool GetObjectUsed(uint32_t Id);
void ClearAllObjects();

// Ends a display list that OpenGL still holds open: one whose EndObject
// never came (its viewer is closing, and a context destroyed with a list
// open keeps what was recorded), or one whose glEndList OpenGL refused
// because a primitive cut short by a lack of memory left it inside
// glBegin. Costs one query when no list is open.
void EndOpenList();

// Reads OpenGL's error flags; true when one of them was GL_OUT_OF_MEMORY:
// a list recorded meanwhile is incomplete. That flag is cleared; the
// others (invalid enum, value and operation) are set again for the host.
// Called with no list open.
bool TakeOutOfMemory();

} // namespace vorn
