#include "cards/common/TablePicture.h"

#include "core/screen/Builders.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shader.h"

namespace Tarlow {
namespace {

constexpr float kShadowScale = 1.18f;

}  // namespace

void addTablePicture(Node* scene, const ZLayer::LayoutData& element) {
    Sprite* table = addTo(scene, Sprite::fromFile("res/BG/table.jpg"), element);
    table->setContentSize(element.size);
    table->setShader(Shader::fromFiles("res/shaders/SimplestShader.vsh", "res/shaders/SimplestShader.fsh"),
                     pictures().file("res/BG/table_alpha.jpg").texture);
    addTo(scene, scaled(Sprite::fromFile("res/BG/table_shadow.png"), kShadowScale), element.position);
    // The burst of broken spades comes in the middle of a game, and its picture is read beforehand, with the table's.
    pictures().file("res/spine/Spade_Break/Spade_Break.png");
}

}  // namespace Tarlow
