#pragma once

#include <cstdint>
#include <functional>

namespace bench {

// How often the calling thread asks operator new for memory while `work` runs.
int64_t CountAllocations(const std::function<void()>& work);

}  // namespace bench
