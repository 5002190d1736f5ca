#pragma once
// The one way in from the event loop: every command, click, timer tick and dialog button runs
// its code through executer, so that an exception ends that code only. Its message shows in a
// box and the game goes on, in whatever state the code left it.

#include <functional>
#include <stdexcept>

// An error whose message the user has already seen: executer shows nothing more.
class ErreurSignalee : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs code; an exception is shown (its what(), or a text of its own for one that is no
// std::exception) and goes no further.
void executer(const std::function<void()>& code) noexcept;
