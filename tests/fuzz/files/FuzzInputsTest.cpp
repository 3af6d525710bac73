// Every reader's harness over its seeds and over the inputs earlier fuzzer runs found
// (regressions/<harness>/): each input keeps the harness's properties, in the ordinary build
// and under the sanitizers, without libFuzzer.

#include "tests/fuzz/files/Harnesses.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each input of the folder through the harness; how many there were.
int runEach(const fuzzfiles::Harness& harness, const std::filesystem::path& folder)
{
    int inputs = 0;
    if (!std::filesystem::is_directory(folder))
        return inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        const std::vector<uint8_t> bytes = bytesOf(entry.path());
        harness.input(bytes);
        ++inputs;
    }
    return inputs;
}

class FuzzInputs : public testing::TestWithParam<fuzzfiles::Harness> {};

TEST_P(FuzzInputs, SeedsAndFoundInputsKeepTheProperties)
{
    const fuzzfiles::Harness& harness = GetParam();
    const std::filesystem::path seeds =
        std::filesystem::path(testing::TempDir()) / "fuzz-seeds" / harness.name;
    std::filesystem::remove_all(seeds);
    harness.seeds(seeds);
    EXPECT_GE(runEach(harness, seeds), 3) << "a seed corpus of a few inputs at least";
    runEach(harness, std::filesystem::path(TAVORIN_FUZZ_REGRESSIONS) / harness.name);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzInputs,
                         testing::ValuesIn(fuzzfiles::AllHarnesses().begin(),
                                           fuzzfiles::AllHarnesses().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
