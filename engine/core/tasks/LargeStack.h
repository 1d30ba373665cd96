#pragma once
// Runs a function on a thread of its own with a large stack and waits for it. The game loop runs
// on such a stack as a margin for deep call chains (the story's rows no longer nest on the stack,
// see StoryHandler). The caller blocks meanwhile, so the engine is still driven by one thread at
// a time. An exception thrown by fn reaches the caller.
#include <cstddef>
#include <functional>

namespace engine {

inline constexpr std::size_t kGameLoopStackBytes = std::size_t{1} << 30;  // reserved, touched as used

void RunOnLargeStack(const std::function<void()>& fn, std::size_t stackBytes = kGameLoopStackBytes);

}  // namespace engine
