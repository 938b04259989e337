#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "models/definitions/bin_object.h"
#include "ui/chat/i_name_filter.h"

namespace ui {

// The filter's word lists as the data folder ships them.
class ZorFilterWords : public engine::DataAsset, public ZOR::Mobile::GameEntitiesDTM::BINObject {
public:
    static constexpr const char* Path = "_ZORClient/Data/UI/WordFilter";
};

// The word filter of chat lines and character names. Matching and masking work on code points
// of UTF-8 text with a one-to-one lower-casing, so positions found in the lower-cased text are
// the same in the typed text.
class ZorFilter : public engine::Component, public INameFilter {
public:
    using BINObject = ZOR::Mobile::GameEntitiesDTM::BINObject;

    static inline engine::Ref<ZorFilter> instance;

    // Only element 0 is used.
    std::vector<BINObject> binFilter;

    void Awake() override;

    // Each blank-separated word keeps its spacing; in a word only the first banned word found
    // (at its first position) is replaced by one "*" per code point.
    std::string FilterChat(std::string_view text) const;
    // False when a word of the name contains a banned word.
    bool FilterIGN(const std::string& name) const override;
    bool ContainsSpecialCharacters(std::string_view text) const;
    // The lower-cased part of the first word containing one of the terms, as long as that term.
    static std::optional<std::string> FilterEmoticon(std::string_view text,
                                                     const std::vector<std::string>& termList);

private:
    const BINObject* Lists() const { return binFilter.empty() ? nullptr : &binFilter.front(); }
};

}  // namespace ui
