#pragma once
// Replacing a file without risking it: the new contents go into a file beside
// the target, which is renamed over the target only when every byte has been
// written and the file closed cleanly. On any failure the new file is removed
// and the old one stays exactly as it was.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace veltrace {

// Writes all of `bytes` to an open file; false on a short or failed write.
using ChunkWriter = std::function<bool(std::FILE*, std::string_view)>;

// A symbolic link is followed, so the link stays and its file is replaced.
// A target that exists but is not a regular file (a folder, a device) is
// refused. The old file's permissions are kept.
bool replaceFileContents(const std::string& path, std::string_view bytes);

// The same with the writing step passed in, so tests can make it fail.
bool replaceFileContents(const std::string& path, std::string_view bytes, const ChunkWriter& write);

}  // namespace veltrace
