#pragma once
// Replacing a file without risking it. The new contents go into a hidden file
// beside the target, created private to the target's mode and owner from the
// start, which is renamed over the target only when every byte has been
// written and synced. On any failure the hidden file is removed and the old
// file stays exactly as it was.
//
// Where renaming would change what the file is, or is not allowed, the file is
// written in place instead, as an editor would: when it has other hard links,
// when it belongs to an owner or group the user cannot give a new file to, or
// when its folder takes no new file or no rename (a read-only folder, a sticky
// folder and a file of someone else's). A failure there can leave the file
// partly written; it is still reported.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace veltrace {

// Writes all of `bytes` to an open file; false on a short or failed write.
using ChunkWriter = std::function<bool(std::FILE*, std::string_view)>;

// A symbolic link, also a dangling one, is followed, so the link stays and the
// file it names is written. Refused: a target that is not a regular file (a
// folder, a FIFO, a device) and one the user has made read-only, judged by its
// mode bits (for root, who may write anything, a file nobody may write). The
// old file's mode, owner and group are kept.
bool replaceFileContents(const std::string& path, std::string_view bytes);

// The same with the writing step passed in, so tests can make it fail.
bool replaceFileContents(const std::string& path, std::string_view bytes, const ChunkWriter& write);

// The hidden file a save of `file` (a path with no link left to follow) is
// first written to. The same target always gives the same name, so the next
// save removes what a save that was cut off left behind.
std::string saveTempPath(const std::string& file);

}  // namespace veltrace
