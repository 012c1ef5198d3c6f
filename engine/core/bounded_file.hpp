#pragma once
// Reading a whole file from outside with a size limit: only a regular file
// (never a device, pipe or folder) and never more than the limit, even when
// the file grows while it is read.
#include <cstddef>
#include <filesystem>
#include <string>

namespace ms {

// False with `error` set ("is not a regular file", "is larger than 8 MiB",
// "cannot be read"), naming neither the file nor the caller: callers put
// the file's name in front.
bool ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out, std::string& error);

// "8 MiB", "64 KiB", "100 bytes": a limit as messages give it.
std::string DescribeBytes(std::size_t bytes);

}  // namespace ms
