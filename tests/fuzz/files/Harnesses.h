#pragma once
// The readers of untrusted text and files, each behind one function that takes any bytes:
// libFuzzer drives each as a fuzzer of its own (clang, the fuzz preset), and the ordinary
// suite runs the same functions over their seeds and the inputs earlier runs found. Each
// also writes its seed corpus: a few small inputs that reach its main paths, good and bad.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace fuzzfiles {

using Input = std::span<const uint8_t>;

struct Harness {
    const char* name;  // the fuzzer's name, and its seeds' and regressions' folder
    void (*input)(Input bytes);
    void (*seeds)(const std::filesystem::path& folder);
};

void SerInput(Input bytes);
void SerSeeds(const std::filesystem::path& folder);
void FitsInput(Input bytes);
void FitsSeeds(const std::filesystem::path& folder);
void CaptureNameInput(Input bytes);
void CaptureNameSeeds(const std::filesystem::path& folder);
void StoredSettingsInput(Input bytes);
void StoredSettingsSeeds(const std::filesystem::path& folder);
void MeasuredGrsInput(Input bytes);
void MeasuredGrsSeeds(const std::filesystem::path& folder);
void SiteInput(Input bytes);
void SiteSeeds(const std::filesystem::path& folder);
void InstantInput(Input bytes);
void InstantSeeds(const std::filesystem::path& folder);
void DecimalTextInput(Input bytes);
void DecimalTextSeeds(const std::filesystem::path& folder);
void FieldNumberInput(Input bytes);
void FieldNumberSeeds(const std::filesystem::path& folder);

// Every harness, in the order the runs take them.
std::span<const Harness> AllHarnesses();

}  // namespace fuzzfiles
