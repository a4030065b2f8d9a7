// A writer for the kill test: saves a document, or writes a key of a defaults file, over and over,
// alternating between two contents, until it is killed.
//   write_loop document|defaults FILE [FILE-SIZE-LIMIT]
// First it writes each content once and keeps a copy as FILE.a and FILE.b, then creates FILE.ready
// and loops. With a file-size limit, it writes once and exits 0 when the write failed and left
// FILE as it was, 1 otherwise (a full disk, as the operating system reports it).

#include "workspace/DefaultsFile.h"
#include "workspace/DocumentFile.h"
#include "workspace/HeldValues.h"
#include "workspace/Workspace.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <sys/resource.h>

using namespace kelvarin::workspace;
namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void copyTo(const fs::path& from, const fs::path& to) {
    std::ofstream(to, std::ios::binary) << readAll(from);
}

// Two documents of different lengths: a 360-row schedule, and the same with a 12-row one.
std::function<WriteResult(int)> documentWriter(const fs::path& file) {
    auto ws = std::make_shared<Workspace>();
    auto held = std::make_shared<HeldValues>();
    return [=](int version) {
        TextGrid& grid = ws->grid("grdAmortization");
        const int rows = version == 0 ? 361 : 13;
        grid.resize(rows, 8);
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < 8; ++c)
                grid.setCell(c, r, c == 0 ? std::to_string(r) : c == 1 ? "Jan 2027" : "$123,456.78");
        ws->field("edtLA").writeFloat(version == 0 ? 100000 : 250000);
        return saveDocumentFile(file, *ws, *held);
    };
}

// A file with comments and other sections; one key alternates between a long and a short value.
std::function<WriteResult(int)> defaultsWriter(const fs::path& file) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "; the user's own notes stay\r\n[Defaults]\r\nDefaultValueSet=1\r\n";
        for (int k = 0; k < 200; ++k)
            out << "[Item" << k << "]\r\nName=Line item " << k << "\r\nAmount=" << k * 10 << "\r\n";
    }
    auto defaults = std::make_shared<DefaultsFile>(file);
    return [=](int version) {
        return defaults->writeString("Test", "Value", version == 0 ? std::string(20000, 'a') : std::string(7, 'b'));
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    const std::string kind = argv[1];
    const fs::path file = argv[2];
    auto write = kind == "document" ? documentWriter(file) : defaultsWriter(file);

    if (argc > 3) {
        if (!write(0))
            return 1;
        const std::string before = readAll(file);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const rlimit limit{std::strtoul(argv[3], nullptr, 10), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        const WriteResult result = write(1);
        if (result.ok) {
            std::cerr << "the write did not fail\n";
            return 1;
        }
        std::cerr << result.message << '\n';
        return readAll(file) == before ? 0 : 1;
    }

    for (int version : {0, 1}) {
        if (!write(version))
            return 1;
        copyTo(file, file.string() + (version == 0 ? ".a" : ".b"));
    }
    std::ofstream(file.string() + ".ready") << "ready";
    for (int k = 0;; ++k)
        if (!write(k % 2))
            return 1;
}
