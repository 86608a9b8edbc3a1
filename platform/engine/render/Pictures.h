#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PicturePages.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class DrawList;

/// The loaded image files and the frames of the loaded sprite sheets. A large packaged file is decoded on a thread of
/// its own; its frames can be used at once, and whoever draws calls `completeFor` first. Small downloads, such as
/// avatars and frames, share pages.
class Pictures {
public:
    Pictures();
    ~Pictures();

    /// The whole of an image file, read once. One that cannot be shown is reported and gives an empty frame.
    SpriteFrame file(const std::string& path);
    /// The same without the report, for files that may well be absent or damaged, such as downloads.
    SpriteFrame tryFile(const std::string& path);

    /// Makes a sheet's frames known by name. A sheet that cannot be read is reported.
    bool loadSheet(const std::string& path);
    /// Forgets the names; sprites keep the frames they show.
    void unloadSheet(const std::string& path);
    bool hasFrame(const std::string& name) const { return frames_.contains(name); }
    /// An unknown name is reported and gives an empty frame.
    SpriteFrame frame(const std::string& name);

    /// Waits for the pixels that the list needs. A texture whose picture is still decoding takes its memory here: in
    /// the first frame that shows it, or earlier in a frame that took little.
    void completeFor(const DrawList& list);
    /// Hands the renderer one of the files that have been decoded meanwhile.
    void completeOne();
    /// Frees the files that no sprite shows, and hands the memory back to the system. A loaded sheet whose page went
    /// reads it again at its next frame. The pages of the sheets named and the files named stay.
    void releaseUnused(const std::vector<std::string>& keptSheets = {}, const std::vector<std::string>& keptFiles = {});

private:
    struct Decoding;
    void reserve(Decoding& decoding);
    void complete(Decoding& decoding);

    /// Names its page by path, so that a page which no sprite shows can be freed while the sheet stays known.
    struct NamedFrame {
        std::string page;
        Rect area;
        std::string sheet;
    };

    SpriteFrame load(const std::string& path);

    std::vector<Decoding> decodings_;
    /// A small download is a place on a shared page; any other file is a texture of its own.
    std::map<std::string, SpriteFrame> textures_;
    PicturePages pages_;
    std::map<std::string, NamedFrame> frames_;
    std::set<std::string> loadedSheets_;
    /// Each sheet's pages, known also after the sheet is unloaded, so that a scene loading it again can keep them.
    std::map<std::string, std::vector<std::string>> sheetPages_;
    /// Of the textures that took their memory since the last frame was drawn.
    float pixelsThisFrame_ = 0;
};

Pictures& pictures();

}  // namespace engine
