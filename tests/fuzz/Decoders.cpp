// What tools/fuzz feeds. Beyond surviving the sanitizers, each decoder must keep the promises that its callers rely on.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Strings.h"
#include "engine/io/Base64.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Zip.h"
#include "engine/text/Markup.h"
#include "server/Xxtea.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"
#include "socketio/Packet.h"

using namespace engine;

namespace {

// Aborting makes the fuzzer treat a broken promise like a crash and keep the input; the message
// tells which promise it was.
void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// Asks for each kind regardless of what the value holds, as callers do with data from outside, and
// goes down through lists and maps.
void readAsEveryKind(const Value& value) {
    value.asBool();
    value.asInt();
    value.asString();
    require(std::isfinite(value.asDouble()), "numbers are finite");
    for (const Value& entry : value.asVector()) readAsEveryKind(entry);
    for (const auto& [key, entry] : value.asMap()) readAsEveryKind(entry);
}

void packet(std::string_view input) {
    using enum socketio::Packet::Type;
    const auto decoded = socketio::decodePacket(input);
    // Refusing an input is a valid answer; the promises bind only what has been decoded.
    if (!decoded) return;
    readAsEveryKind(decoded->data);
    require(decoded->type != Event || decoded->data.at(0).isString(), "an event has a name");
    require(decoded->type != Ack || decoded->data.isVector(), "an acknowledgement is a list");
    require(decoded->type != Handshake || decoded->data["pingInterval"].asInt() > 0, "a session has a heartbeat");
}

void cipher(std::string_view input) {
    constexpr std::string_view kKey = "0123456789abcdef";  // As in seeds.mjs.
    // Input that is not Base64 is used as it is, so raw bytes reach the cipher too.
    const std::string block = decodeBase64(input).value_or(std::string(input));
    if (const auto plain = ZServer::xxtea_decrypt(block, kKey))
        require(plain->size() < block.size(), "no text is made up");

    // Chance never passes the check of the length, so the input also travels as a plain text.
    const auto sent = decodeBase64(encodeBase64(ZServer::xxtea_encrypt(input, kKey)));
    // A failed decryption counts as an empty text, which shows up as a mismatch unless the input
    // was empty itself.
    require(sent && ZServer::xxtea_decrypt(*sent, kKey).value_or("") == input, "a text arrives as it was sent");
}

void json(std::string_view input) {
    const auto value = parseJson(input);
    if (!value) return;
    readAsEveryKind(*value);
    // An integer beyond 32 bits is written with a fraction, and so comes back as a float; after that nothing changes.
    const auto saved = parseJson(toJson(*value));
    // Compares the first reading with the second, not with the original. As saved is known to hold
    // a value, a second reading that fails is caught too.
    require(saved && parseJson(toJson(*saved)) == saved, "what is saved reads back");
}

// A list that cannot be read becomes an empty value and is walked all the same.
void propertyList(std::string_view input) { readAsEveryKind(parsePropertyList(input).value_or(Value{})); }

void markup(std::string_view input) {
    for (const MarkupSpan& span : parseMarkup(input, {})) {
        require(span.style.size > 0 && span.style.size <= 500, "a font has a size that can be drawn");
        const std::u32string characters = decodeUtf8(span.text);
        // A character that does not survive encoding and decoding again would give a different
        // text here.
        require(decodeUtf8(encodeUtf8(characters)) == characters, "only real characters are laid out");
    }
    const std::vector<MarkupSpan> escaped = parseMarkup(escapeMarkup(input), {});
    const auto isPlain = [](const MarkupSpan& span) { return span.imagePath.empty() && span.style.link.empty(); };
    // Empty input may give no span at all, hence "at most one".
    require(escaped.size() <= 1 && std::ranges::all_of(escaped, isPlain), "an escaped text makes no tags");
}

void zip(std::string_view input) {
    // Small limits, 8 entries and 1 MiB in total, let even short inputs run into them.
    constexpr ZipLimits kLimits{.entries = 8, .totalBytes = 1 << 20};
    std::size_t total = 0;
    for (const ZipEntry& entry : readZip(input, kLimits).value_or(std::vector<ZipEntry>{})) {
        // Normalising resolves the dots: "../x" becomes "/x", which differs from "/folder/../x"
        // and so breaks the promise. An entry "a/b" stays as it is.
        const std::string path = (std::filesystem::path("/folder") / entry.name).lexically_normal();
        require(path == "/folder/" + entry.name, "a file stays in its folder");
        total += entry.bytes.size();
    }
    require(total <= kLimits.totalBytes, "an archive keeps to its limit");
}

void checkAnimation(const SkeletonData& data, const SkeletonData::Animation& animation) {
    for (const SkeletonData::Curve& curve : animation.curves) {
        // The property decides what the target counts: slots for alpha, bones for the rest.
        const std::size_t targets = curve.property == SkeletonData::kAlpha ? data.slots.size() : data.bones.size();
        // The cast turns a negative index into a huge one, so -1 fails the same comparison as an
        // index past the end.
        require(static_cast<std::size_t>(curve.target) < targets, "a curve has a target");
        // The values are not looked at; the calls let the sanitizers watch the reading from the
        // start of the animation to its very end.
        for (const float share : {0.f, 0.3f, 0.8f, 1.f}) curve.valueAt(animation.duration * share);
    }
    for (const SkeletonData::Switch& change : animation.switches) {
        require(static_cast<std::size_t>(change.slot) < data.slots.size(), "a switch has a slot");
    }
}

/// The input is the atlas, and from the first brace on the document.
void skeleton(std::string_view input) {
    // Without a brace, find gives npos. Cut down to the size, it makes the whole input the atlas
    // and leaves an empty document, where substr would otherwise throw.
    const std::size_t brace = std::min(input.find('{'), input.size());
    SkeletonData::Regions regions;
    for (const auto& [name, area] : parseAtlas(std::string(input.substr(0, brace))).value_or(Atlas{}).areas) {
        regions[name] = {nullptr, area};
    }
    const auto data = SkeletonData::parse(parseJson(input.substr(brace)).value_or(Value{}), regions);
    if (!data) return;
    // With each parent at a lower index than its child, no bone can be its own ancestor, and one
    // forward pass meets parents first.
    for (int i = 0; i < std::ssize(data->bones); ++i) require(data->bones[i].parent < i, "parents come first");
    for (const SkeletonData::Slot& slot : data->slots) {
        require(static_cast<std::size_t>(slot.bone) < data->bones.size(), "a slot has a bone");
    }
    for (const auto& [name, animation] : data->animations) checkAnimation(*data, animation);
}

const std::map<std::string_view, void (*)(std::string_view)> kDecoders{
    {"packet", packet}, {"cipher", cipher}, {"json", json},         {"plist", propertyList},
    {"markup", markup}, {"zip", zip},       {"skeleton", skeleton},
};

// Set once by LLVMFuzzerInitialize, which libFuzzer calls before the first input; after that it is
// called unchecked.
void (*chosen)(std::string_view) = nullptr;

}  // namespace

/// The first argument is --DECODER; libFuzzer passes over arguments with two dashes.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const std::string_view first = *count > 1 ? (*arguments)[1] : "";
    // The dashes are checked first, so substr(2) is not reached with a text shorter than two
    // characters, for which it could throw.
    require(first.starts_with("--") && kDecoders.contains(first.substr(2)), "the first argument names a decoder");
    chosen = kDecoders.at(first.substr(2));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The bytes have no terminating zero, so the size travels with them.
    chosen({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
