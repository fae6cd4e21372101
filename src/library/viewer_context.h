// Runs a GL-issuing export body only where the current viewer's context is
// current; with no viewer the call changes nothing and reports nothing.
#pragma once

#include "viewer/viewer.h"

namespace vorn {

template <typename Body> void WithViewerContext(Body &&body)
{
    if (MakeViewerContextCurrent())
        body();
}

} // namespace vorn
