// Where libFuzzer is not at hand (any compiler but clang), runs the fuzz target once on every seed
// named on the command line, files or folders, so that the seeds stay regression tests in every
// build. Options for libFuzzer ("-runs=0") are passed over.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

void replay(const std::filesystem::path &seed)
{
    std::ifstream file(seed, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char *argv[])
{
    LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with('-'))
            continue;
        const std::filesystem::path named(argv[i]);
        if (!std::filesystem::is_directory(named)) {
            replay(named);
            ++replayed;
            continue;
        }
        for (const auto &entry : std::filesystem::directory_iterator(named)) {
            replay(entry.path());
            ++replayed;
        }
    }
    std::printf("replayed %d seeds\n", replayed);
    return replayed > 0 ? 0 : 1;
}
