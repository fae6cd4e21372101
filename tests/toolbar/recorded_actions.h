// For the tests that link the toolbar in: their own action routine, which
// records every tag a click or a key delivers to it and then runs what the
// test asked for, in place of the library's (which does nothing yet).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vorn::test {

struct RecordedActions {
    std::vector<int> tags;
    // Runs after each tag is recorded; empty: nothing.
    std::function<void(int16_t tag)> then;
};

// Cleared by each ActionsRecorded.
RecordedActions &ActionsSeen();

// Starts a fresh record for one test and clears it when the test ends.
class ActionsRecorded {
  public:
    ActionsRecorded() { ActionsSeen() = {}; }
    ~ActionsRecorded() { ActionsSeen() = {}; }
    ActionsRecorded(const ActionsRecorded &) = delete;
    ActionsRecorded &operator=(const ActionsRecorded &) = delete;

    const std::vector<int> &tags() const { return ActionsSeen().tags; }
    void Then(std::function<void(int16_t tag)> action) { ActionsSeen().then = std::move(action); }
};

} // namespace vorn::test
