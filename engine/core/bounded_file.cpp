/*
 * Reads a whole file into memory under a byte limit, refusing early by the reported size and again
 * while reading. `out` is assigned only on success.
 */
#include "engine/core/bounded_file.hpp"

#include <fstream>

namespace ms {

namespace fs = std::filesystem;

// Uses a larger unit only when it divides evenly: 65536 gives "64 KiB", 1536 stays "1536 bytes".
std::string DescribeBytes(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (std::size_t{1} << 10) && bytes % (std::size_t{1} << 10) == 0)
        return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool ReadBoundedFile(const fs::path& file, std::size_t maxBytes, std::string& out, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        error = "does not exist";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = "is not a regular file";
        return false;
    }
    // An early refusal and a hint for reserve; if the size cannot be had, the loop below still
    // holds the limit.
    const std::uintmax_t size = fs::file_size(file, ec);
    const std::string tooLarge = "is larger than " + DescribeBytes(maxBytes);
    if (!ec && size > maxBytes) {
        error = tooLarge;
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::string text;
    if (!ec) text.reserve(static_cast<std::size_t>(size));
    // In pieces, so that a file that grows while it is read still stops at the limit.
    char piece[64 * 1024];
    while (in) {
        in.read(piece, sizeof piece);
        const auto got = static_cast<std::size_t>(in.gcount());
        // text never exceeds maxBytes, so the subtraction cannot wrap. A file of exactly maxBytes
        // passes.
        if (got > maxBytes - text.size()) {
            error = tooLarge;
            return false;
        }
        text.append(piece, got);
    }
    // The last short read sets eof and fail as a matter of course; only bad means a real read
    // error.
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    out = std::move(text);
    return true;
}

}  // namespace ms
