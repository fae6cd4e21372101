// A test-only stand-in for the GL and GLU functions the scene and frame
// code use. Linked instead of libGL/libGLU, it records each call with its
// arguments so tests can compare exact call sequences.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gltest {

struct Call {
    std::string name;
    std::vector<double> args;

    bool operator==(const Call &other) const { return name == other.name && args == other.args; }
};

std::ostream &operator<<(std::ostream &out, const Call &call);

struct Recorder {
    std::vector<Call> calls;
    // Answers of the few functions that return something.
    unsigned char isListResult = 1;
    bool quadricCreationFails = false;
    const char *strings[4] = {"Recorder Vendor", "Recorder Renderer", "1.1 Recorder",
                              "GL_recorder_ext"};
    // The GL state glGetIntegerv answers with: the list being compiled
    // (0 for none) and the list base, which glListBase sets.
    int listIndex = 0;
    int listBase = 0;
    // What glGetError answers, oldest first; GL_NO_ERROR once empty.
    std::vector<unsigned> errors;
    // Quadric objects handed out and not yet deleted.
    int liveQuadrics = 0;

    void Reset();
    // The calls with the given names only, in order.
    std::vector<Call> Only(const std::vector<std::string> &names) const;
    std::vector<std::string> Names() const;
};

Recorder &Recorded();

} // namespace gltest
