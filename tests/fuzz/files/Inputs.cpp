#include "tests/fuzz/files/Inputs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fuzzfiles {

void Broken(const std::string& what)
{
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

void WriteTextSeeds(const std::filesystem::path& folder,
                    std::initializer_list<std::string_view> texts)
{
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const std::string_view text : texts)
        WriteWhole(folder / ("seed-" + std::to_string(++n)), text);
}

namespace {

struct Folder {
    std::filesystem::path path;
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavorin-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data()))
            Broken("no private folder in " + std::filesystem::temp_directory_path().string());
        path = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::filesystem::path& PrivateFolder()
{
    static const Folder folder;
    return folder.path;
}

void WriteWhole(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out)
        Broken("cannot write " + path.string());
}

}  // namespace fuzzfiles
