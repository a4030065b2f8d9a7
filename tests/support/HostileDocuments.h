#pragma once

// Files an attacker or a careless user may hand to File Open, made in a folder of the caller's:
// each is opened or refused quickly and in little memory, and the refused ones change nothing.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace kelvarin::testing {

enum class HostileOutcome { Opens, Refused, Missing, OpensOrRefused };

struct HostileDocument {
    std::string name;
    std::filesystem::path path;
    HostileOutcome outcome;
};

// good: a document the program wrote (188 value lines with CR LF ends, then its schedule rows).
inline std::vector<HostileDocument> makeHostileDocuments(const std::filesystem::path& folder,
                                                         const std::string& good) {
    namespace fs = std::filesystem;
    std::vector<HostileDocument> out;
    const auto write = [&](const std::string& name, HostileOutcome outcome, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.push_back({name, folder / name, outcome});
    };
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = good.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(good.substr(at, end - at));
    const auto join = [&](std::size_t count, const std::string& end) {
        std::string text;
        for (std::size_t i = 0; i < count && i < lines.size(); ++i)
            text += lines[i] + end;
        return text;
    };
    const std::string values = join(188, "\r\n");

    write("truncated.zlk", HostileOutcome::Refused, good.substr(0, good.size() / 3));
    write("empty.zlk", HostileOutcome::Refused, "");
    write("cr-only.zlk", HostileOutcome::Opens, join(lines.size(), "\r"));
    std::string nul = values;
    nul[nul.find("\r\n") + 3] = '\0'; // inside line 2
    write("nul.zlk", HostileOutcome::Refused, nul);
    std::string binary(4 << 20, '\0');
    std::uint32_t state = 2463534242u;
    for (char& c : binary) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        c = static_cast<char>(state);
    }
    write("binary.zlk", HostileOutcome::Refused, binary);
    write("lf-flood.zlk", HostileOutcome::Refused, values + std::string(16'000'000, '\n'));
    std::string crlf;
    for (int i = 0; i < 8'000'000; ++i)
        crlf += "\r\n";
    write("crlf-flood.zlk", HostileOutcome::Refused, values + crlf);
    write("long-row.zlk", HostileOutcome::Refused, values + std::string(16'000'000 - values.size(), ' '));
    std::string latin1;
    for (int row = 0; row < 16'000; ++row)
        latin1 += std::string(1000, '\xE4') + "\r\n";
    write("latin1-rows.zlk", HostileOutcome::Refused, values + latin1);

    // The longest schedule the program makes: 32767 payments, one stored row for each.
    std::vector<std::string> longest(lines.begin(), lines.begin() + 188);
    longest[123] = "32767"; // edtNumPmts
    std::string rows;
    for (int k = 1; k <= 32767; ++k)
        rows += std::to_string(k) + " Jan 2000 $1.00 $1.00 $1.00 $1.00 $0.00 $1.00\r\n";
    std::string longestText;
    for (const std::string& line : longest)
        longestText += line + "\r\n";
    write("longest-schedule.zlk", HostileOutcome::Opens, longestText + rows);

    // At and past the size cap, sparse: 16 MiB of NUL bytes.
    for (const auto& [name, size] : {std::pair<const char*, std::uintmax_t>{"sparse.zlk", 16u << 20},
                                     {"huge.zlk", (16u << 20) + 1}}) {
        std::ofstream(folder / name, std::ios::binary).close();
        fs::resize_file(folder / name, size);
        out.push_back({name, folder / name, HostileOutcome::Refused});
    }

    fs::create_directory(folder / "folder.zlk");
    out.push_back({"folder.zlk", folder / "folder.zlk", HostileOutcome::Refused});
    ::mkfifo((folder / "fifo").c_str(), 0600);
    fs::create_symlink(folder / "fifo", folder / "to-fifo.zlk");
    out.push_back({"to-fifo.zlk", folder / "to-fifo.zlk", HostileOutcome::Refused});
    fs::create_symlink("/dev/zero", folder / "to-zero.zlk");
    out.push_back({"to-zero.zlk", folder / "to-zero.zlk", HostileOutcome::Refused});
    fs::create_symlink("/dev/urandom", folder / "to-urandom.zlk");
    out.push_back({"to-urandom.zlk", folder / "to-urandom.zlk", HostileOutcome::Refused});
    fs::create_symlink(folder / "nowhere", folder / "dangling.zlk");
    out.push_back({"dangling.zlk", folder / "dangling.zlk", HostileOutcome::Missing});
    // Unreadable for everyone but root.
    write("unreadable.zlk", HostileOutcome::OpensOrRefused, good);
    fs::permissions(folder / "unreadable.zlk", fs::perms::none);
    return out;
}

} // namespace kelvarin::testing
