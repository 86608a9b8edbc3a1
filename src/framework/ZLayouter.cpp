/*
 * Turns a layout file into placed nodes. `LoadLayout` works out each element's position from its
 * anchor and offset, and `buildElement` makes the plain pictures itself and leaves other types to
 * the owner's `CreateCustomLayoutObject`. The nodes are then filed by name for lookup. Those
 * anchored to a side are also kept with their offsets, so that a change of orientation can place
 * them again.
 */
#include "framework/ZLayouter.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "framework/AppHooks.h"
#include "framework/ZSerialisationUtil.h"

namespace ZLayer {
namespace {

constexpr float kLargeBackgroundScale = 1.18f;

// Relies on the enum's order, in which the corners and side centres lie between the centre and the
// left centre. These anchors take their x from the safe area's sides, which can swap.
bool isOnSideEdge(LayoutAnchorPoint anchor) {
    return anchor > LAYOUT_ANCHOR_CENTER && anchor <= LAYOUT_ANCHOR_LEFT_CENTER && anchor != LAYOUT_ANCHOR_TOP_CENTER &&
           anchor != LAYOUT_ANCHOR_BOTTOM_CENTER;
}

/// Null for the types that the owner builds.
Sprite* builtInSprite(const LayoutData& element) {
    const std::string& type = element.type;
    if (type == "Bg" || type == "SBg") {
        const bool hasEnding = contains(element.name, ".jpg") || contains(element.name, ".png");
        Sprite* background = Sprite::fromFile("res/BG/" + element.name + (hasEnding ? "" : ".jpg"));
        // A soft picture may be stored smaller than it shows; its element then gives it its size.
        if (element.size.width > 0 && element.size.height > 0) background->setContentSize(element.size);
        // The scale comes on top of the size set above: an element 100 wide shows 118 wide.
        if (type == "SBg") background->setScale(kLargeBackgroundScale);
        return background;
    }
    if (type != "Bo" && type != "SBo" && type != "ScBo" && type != "FxBo" && type != "FyBo") return nullptr;
    Sprite* sprite = Sprite::fromFrame(element.frameName());
    if (type == "SBo") sprite->setNineSlice();
    // The other frame types keep the picture's own size, whatever the layout says. "SBo" stretches
    // in nine slices, "ScBo" as a whole.
    if (type == "SBo" || type == "ScBo") sprite->setContentSize(element.size);
    sprite->setFlipped(type == "FxBo", type == "FyBo");
    return sprite;
}

}  // namespace

std::string LayoutData::frameName() const {
    const std::string own = folder + "/" + name;
    // The frame is looked for first, so a picture without a Hindi form falls back to the common
    // one.
    const bool hasHindiForm = app::languageId() == app::kHindiLanguage && engine::pictures().hasFrame(own + "_hi.png");
    return own + (hasHindiForm ? "_hi.png" : ".png");
}

bool LayoutData::isLike(std::string_view ofType, std::string_view stem) const {
    return type == ofType && contains(name, stem);
}

void ZLayouter::LoadLayout(const std::string& layoutName, const std::string& folder) {
    // "Shop" leads to "Shop/Shop_layout.json", and "Shop/Offer" to "Shop/Offer_layout.json".
    const std::string path = (contains(layoutName, "/") ? layoutName : layoutName + "/" + layoutName) + "_layout.json";
    const ValueMap document = ZSerialisationUtil::getValueMapFromString(files().read(path).value_or(""));
    if (!document.has("layout")) return reportBrokenResource("layout " + path);

    for (const Value& entry : document["layout"].asVector()) {
        const float x = entry["x"].asFloat();
        const float y = entry["y"].asFloat();
        const auto anchor = static_cast<LayoutAnchorPoint>(entry["anchor"].asInt());
        LayoutData element{folder.empty() ? layoutName : folder,
                           entry["name"].asString(),
                           entry["type"].asString(),
                           GetScreenCoordinateForAnchor(x, y, anchor, app::deviceOrientation()),
                           {entry["w"].asFloat(), entry["h"].asFloat()}};
        // A name such as "Common/close" overrides the folder for this element alone and leaves
        // "close" as its name.
        if (const std::size_t slash = element.name.find('/'); slash != std::string::npos) {
            element.folder = element.name.substr(0, slash);
            element.name.erase(0, slash + 1);
        }

        Node* node = buildElement(element);
        if (!node) continue;
        // The key holds the layout's name even if the pictures come from another folder. Of two
        // elements with the same name the first is the one found, though both are built.
        layoutObjectMap.try_emplace(layoutName + "/" + element.name, node);
        if (isOnSideEdge(anchor)) anchoredObjects.push_back({node, x, y, anchor});
    }
}

Node* ZLayouter::buildElement(const LayoutData& element) {
    Sprite* sprite = builtInSprite(element);
    // The owner's node is returned as it is, so placing and adding it is up to
    // `CreateCustomLayoutObject`.
    if (!sprite) return CreateCustomLayoutObject(element);
    sprite->setPosition(element.position);
    addLayoutChild(sprite);
    return sprite;
}

Node* ZLayouter::getLayoutObjectByName(const std::string& key) const {
    const auto entry = layoutObjectMap.find(key);
    return entry == layoutObjectMap.end() ? nullptr : entry->second.get();
}

void ZLayouter::RefreshAnchoredObjectsOnOrientationchange(LayoutOrientation orientation) {
    for (const auto& [node, x, y, anchor] : anchoredObjects) {
        if (node) node->setPosition(GetScreenCoordinateForAnchor(x, y, anchor, orientation));
    }
}

Size ZLayouter::layoutArea() const { return visibleSize(); }

Vec2 ZLayouter::GetScreenCoordinateForAnchor(float x, float y, LayoutAnchorPoint anchor,
                                             LayoutOrientation orientation) const {
    const Rect safe = stage().safeArea();
    const bool isMirrored = orientation != app::initialDeviceOrientation();
    // Turned the other way round, the safe area's margins change sides. On a screen 1000 wide with
    // a safe area from 50 to 980, `left` becomes 20 and `right` 950.
    const float left = isMirrored ? visibleSize().width - safe.right() : safe.left();
    const float right = left + safe.size.width;
    const float top = layoutArea().height;
    const Vec2 centre = layoutArea().centre();

    // The anchor is the index here, so the order must match `LayoutAnchorPoint`. A value outside
    // the table counts from the origin.
    const Vec2 basePoints[] = {centre,     {left, top},   {centre.x, top}, {right, top},    {right, centre.y},
                               {right, 0}, {centre.x, 0}, {left, 0},       {left, centre.y}};
    const bool isKnown = anchor >= 0 && anchor < std::ssize(basePoints);
    return (isKnown ? basePoints[anchor] : Vec2{}) + Vec2{x, y};
}

int ZLayouter::getIndexFromLayoutNameString(const std::string& name) {
    const std::size_t digit = name.find_first_of("0123456789");
    // Reads the first run of digits: "tab12" gives 12 and "tab2_3" gives 2.
    return digit == std::string::npos ? 0 : std::atoi(name.c_str() + digit);
}

}  // namespace ZLayer
