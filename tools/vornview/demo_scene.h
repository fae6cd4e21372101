// The scene the demo records: one object per kind of primitive.
#pragma once

#include "library_loader.h"

void RecordDemoScene(const VornLibrary &vorn);
