// The scene the demo records: a lit landscape with a plaza that uses every
// drawing primitive, one object for each part of the scene.
#pragma once

#include "library_loader.h"

void RecordDemoScene(const VornLibrary &vorn);
