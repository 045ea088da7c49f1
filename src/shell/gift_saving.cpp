/*
 * Keeps two stored lists of the gift ids already saved and writes gift files into the picture
 * folder. The public calls choose a key, and addGiftId or holdsAll does the work on the list under
 * it. savePNGAndGif touches neither list, so its caller has to record the id once it returns true.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr std::string_view KEY_SIMPLE_GIFT_GOT_ARRAY = "simple_gift_got_id";
constexpr std::string_view KEY_DETAIL_GIFT_GOT_ARRAY = "detail_gift_got_id";
constexpr std::string_view PNG_FILE_SAVE_PATH_ANDROID = "/sdcard/DCIM/qulb";

// A list that was never stored fails the test even when `ids` is empty; extra ids in a stored one
// do no harm.
bool holdsAll(const std::optional<std::vector<int>>& saved, std::span<const int> ids) {
    return saved && std::all_of(ids.begin(), ids.end(),
                                [&](int id) { return std::find(saved->begin(), saved->end(), id) != saved->end(); });
}

/// A phone's host names no folder of its own.
std::string giftFolder() {
    const std::string folder = engine::host().request("getPictureFolder", {});
    return folder.empty() ? std::string(PNG_FILE_SAVE_PATH_ANDROID) : folder;
}

}  // namespace

std::optional<std::vector<int>> Utils::getSimpleGiftGotArray() { return GetIntArray(KEY_SIMPLE_GIFT_GOT_ARRAY); }

std::optional<std::vector<int>> Utils::getDetailGiftGotArray() { return GetIntArray(KEY_DETAIL_GIFT_GOT_ARRAY); }

void Utils::flushSimpleGiftGotId(int id) { addGiftId(KEY_SIMPLE_GIFT_GOT_ARRAY, id); }

void Utils::flushDetailGiftGotId(int id) { addGiftId(KEY_DETAIL_GIFT_GOT_ARRAY, id); }

bool Utils::checkHasGotAllSimpleGift() { return holdsAll(getSimpleGiftGotArray(), simpleIds); }

bool Utils::checkHasGotAllDetailGift() { return holdsAll(getDetailGiftGotArray(), detailIds); }

void Utils::addGiftId(std::string_view key, int id) {
    std::vector<int> saved = GetIntArray(key).value_or(std::vector<int>{});
    // A repeated id returns before the store is written, so the list gains no duplicates.
    if (std::find(saved.begin(), saved.end(), id) != saved.end()) return;
    saved.push_back(id);
    SetIntArray(key, saved);
    writeStore();
}

bool Utils::savePNGAndGif(std::string_view fileName, std::string_view bytes) {
    // A blank name or empty bytes, as from a gift that could not be read, fail before the host is
    // asked for a folder.
    if (fileName.find_first_not_of(" \t\r\n") == std::string_view::npos || bytes.empty()) return false;
    const std::string path = fmt::format("{}/{}", giftFolder(), fileName);
    engine::logInfo("路径：" + path);
    if (!engine::writeFileAtomically(path, bytes)) return false;
    // Comes last, so that the host is told of the path only once the file is there.
    engine::host().request("scanFile", path);
    return true;
}

}  // namespace tamsel
