/*
 * Spreads the loading of an asset list over many calls. One running index counts through the lists
 * as if they were joined, and the caller repeats `loadNext` until it returns false.
 */
#include "framework/Preloader.h"

#include "engine/audio/Audio.h"
#include "engine/render/Pictures.h"
#include "skeleton/SkeletonData.h"

namespace ZLayer {

void Preloader::makeRoom() const {
    if (!assets.releasesUnused) return;
    engine::SkeletonData::releaseUnused();
    std::vector<std::string> sheets = assets.plistList;
    sheets.insert(sheets.end(), assets.sharedSheets.begin(), assets.sharedSheets.end());
    engine::pictures().releaseUnused(sheets, assets.imageList);
}

bool Preloader::loadNext() {
    std::size_t index = loadingIndex++;
    // Must be asked in list order, because each miss takes that list's length off the index. With
    // 2 images and 3 sheets, index 4 misses the images, becomes 2 and finds the third sheet.
    const auto dueIn = [&index](const std::vector<std::string>& list) -> const std::string* {
        if (index < list.size()) return &list[index];
        index -= list.size();
        return nullptr;
    };

    if (const std::string* image = dueIn(assets.imageList)) {
        engine::pictures().file(*image);
        return true;
    }
    if (const std::string* sheet = dueIn(assets.plistList)) {
        engine::pictures().loadSheet(*sheet);
        return true;
    }
    if (sounds == Sounds::Ignore) return false;
    const std::string* sound = dueIn(assets.audioList1);
    if (!sound) sound = dueIn(assets.audioList2);
    // With `OnlyTakeTheirTurn` a sound still uses up a call, but is not loaded.
    if (sound && sounds == Sounds::Preload) engine::audio().preload(*sound);
    return sound != nullptr;
}

void Preloader::unloadSheets() const {
    for (const std::string& sheet : assets.plistList) engine::pictures().unloadSheet(sheet);
}

}  // namespace ZLayer
