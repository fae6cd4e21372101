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

} // namespace vorn
