// fuzz_seeds FOLDER: writes every harness's seed corpus into FOLDER/<harness>/, the corpus a
// run of the fuzzers starts from.

#include "tests/fuzz/files/Harnesses.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    for (const fuzzfiles::Harness& harness : fuzzfiles::AllHarnesses())
        harness.seeds(std::filesystem::path(argv[1]) / harness.name);
    return 0;
}
