// The libFuzzer entry of one target, chosen when it is built (NUMZO_FUZZ_TARGET).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer wants 0 whatever the target made of the input.
    FuzzTargets::NUMZO_FUZZ_TARGET(data, size);
    return 0;
}
