// libFuzzer's entry, built once a harness: TAVORIN_FUZZ_INPUT names the harness's function.

#include "tests/fuzz/files/Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    TAVORIN_FUZZ_INPUT(fuzzfiles::Input(data, size));
    return 0;
}
