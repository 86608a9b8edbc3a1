#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/Vocabulary.h"

namespace ZLayer {

enum LayoutAnchorPoint : int {
    LAYOUT_ANCHOR_CENTER,
    LAYOUT_ANCHOR_TOP_LEFT,
    LAYOUT_ANCHOR_TOP_CENTER,
    LAYOUT_ANCHOR_TOP_RIGHT,
    LAYOUT_ANCHOR_RIGHT_CENTER,
    LAYOUT_ANCHOR_BOTTOM_RIGHT,
    LAYOUT_ANCHOR_BOTTOM_CENTER,
    LAYOUT_ANCHOR_BOTTOM_LEFT,
    LAYOUT_ANCHOR_LEFT_CENTER,
};

/// The platform's code for how the device is held. It is only ever compared with the first one reported.
using LayoutOrientation = int;
inline constexpr LayoutOrientation LAYOUT_ORIENTATION_UNKNOWN = -1;

/// One element of a layout, for its owner to build.
struct LayoutData {
    std::string folder;
    std::string name;
    std::string type;
    /// Already anchored.
    Vec2 position;
    Size size;

    bool is(std::string_view ofType, std::string_view named) const { return type == ofType && name == named; }
    /// For numbered elements: whether it is of the type and its name contains `stem`.
    bool isLike(std::string_view ofType, std::string_view stem) const;
    /// The sprite frame of the element's own name. A picture of words may have a Hindi form, named with "_hi".
    std::string frameName() const;
};

/// Builds its owner from a layout file: the plain pictures itself, everything else through the owner. It remembers
/// each element's node, and moves those on a side edge when the cut-out changes sides.
class ZLayouter {
public:
    /// `folder` is where the elements' frames are, by default the layout's whole name.
    void LoadLayout(const std::string& layoutName, const std::string& folder = "");
    /// The key is the layout's name, a slash and the element's name. Null once the node is gone.
    Node* getLayoutObjectByName(const std::string& key) const;
    void RefreshAnchoredObjectsOnOrientationchange(LayoutOrientation orientation);
    Vec2 GetScreenCoordinateForAnchor(float x, float y, LayoutAnchorPoint anchor, LayoutOrientation orientation) const;

    /// The first number in a name, or 0.
    static int getIndexFromLayoutNameString(const std::string& name);

protected:
    virtual ~ZLayouter() = default;

    /// What the top and centre anchors are measured in. The side anchors are always the screen's.
    virtual Size layoutArea() const;
    virtual void addLayoutChild(Node* node) = 0;
    /// Builds, places and adds an element. The node that it returns is remembered and kept on its edge.
    virtual Node* CreateCustomLayoutObject(LayoutData element) = 0;

private:
    struct AnchoredObject {
        WeakPtr<Node> node;
        float x;
        float y;
        LayoutAnchorPoint anchor;
    };

    Node* buildElement(const LayoutData& element);

    std::map<std::string, WeakPtr<Node>> layoutObjectMap;
    std::vector<AnchoredObject> anchoredObjects;
};

}  // namespace ZLayer
