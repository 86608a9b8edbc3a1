/*
 * Stores the configuration as one JSON text per section and parses a section when it is asked for.
 * merge writes the texts and section reads them; the parsed value is kept with the text it came
 * from, so a changed text is noticed at the next request without any signal from merge.
 */
#include "core/data/ConfigVOs.h"

#include "engine/io/Json.h"

namespace Tarlow {
namespace {

// These two lists decide what merge accepts and whether it is written as a list or as a map. A
// section in neither is ignored.
constexpr const char* kListSections[] = {"abusive_words", "cards_config", "chat_presets", "result_chat_presets",
                                         "support_topics"};
constexpr const char* kMapSections[] = {LoginRewardsVO::kSection,
                                        GameConfigVO::kSection,
                                        IAPPackVO::kSection,
                                        CardsConditionVO::kSection,
                                        LuckySpinVO::kSection,
                                        FreeCoinsVO::kSection,
                                        LocalNotificationVO::kSection,
                                        "sdkbox_config",
                                        "build_config",
                                        "lobbies_config",
                                        "country_list",
                                        "more_games",
                                        "gift_config",
                                        "inventory_config"};

}  // namespace

const Value& GlobalConfigVO::section(const std::string& name) const {
    // A std::map keeps its entries in place, so adding one section leaves references to others
    // valid.
    ParsedSection& parsed = parsedSections[name];
    std::string text = getVO()[name].asString();
    if (text != parsed.text) {
        // A text that does not parse gives an empty value. The text is remembered all the same, so
        // it is not parsed again on each call.
        parsed.value = parseJson(text).value_or(Value{});
        parsed.text = std::move(text);
    }
    return parsed.value;
}

void GlobalConfigVO::merge(const ValueMap& document) {
    for (const char* name : kListSections) {
        if (document.has(name)) setValueFor(name, toJson(document[name].asVector()));
    }
    for (const char* name : kMapSections) {
        if (document.has(name)) setValueFor(name, toJson(document[name].asMap()));
    }
}

}  // namespace Tarlow
