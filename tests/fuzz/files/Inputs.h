#pragma once
// What the harnesses share: a broken property reported as a crash (libFuzzer keeps the
// input, the ordinary suite fails), the bytes as text, a text seed corpus, and a private
// folder for a harness that must hand its input to a reader as a file.

#include "tests/fuzz/files/Harnesses.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fuzzfiles {

// Ends the process with what broke, so that the input that broke it is kept.
[[noreturn]] void Broken(const std::string& what);

inline std::string_view TextOf(Input bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Writes each text as a seed of its own, seed-1, seed-2...
void WriteTextSeeds(const std::filesystem::path& folder,
                    std::initializer_list<std::string_view> texts);

// A folder of this process's own, made on first use and removed when it ends.
const std::filesystem::path& PrivateFolder();

// Writes bytes to path whole, or ends the run: a harness that cannot hand its input over
// tests nothing.
void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fuzzfiles
