// SPDX-License-Identifier: MIT
// A section of the settings declared once, as a table of rows. Each row
// names a key, the kind of text stored under it, what a number there may be
// and the member of the section's value it stands for:
//
//   constexpr std::array kRows = {
//       decimalRow<&MountingPlace::cameraHeight>(kMountingCameraHeight, kMountingHeightRange),
//       keywordRow<pointFromKey, pointKey, &MountingPlace::point>(kMountingPoint),
//   };
//
// Reading the section, writing it and what a stored text must be to count
// all follow from the table. A value whose text is absent or cannot be read
// (outside its range included) keeps its default: the member's value in a
// section made by default, unless the row works it out from the rows read
// before it.
#pragma once

#include "core/calc/ascii_text.h"
#include "core/calc/camera.h"
#include "settings_store.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vistrane {

template <class Section>
struct SettingRow {
    std::string_view key;
    // Reads a stored text into the member; false, leaving the member as it
    // was, for a text that cannot be read.
    bool (*read)(const SettingRow& row, std::string_view text, Section& into) = nullptr;
    // The text the member is stored as.
    std::string (*text)(const SettingRow& row, const Section& from) = nullptr;
    ValueRange range{0.0, 0.0};  // what a number may be
    char separator = 0;          // between the two numbers of a pair
    std::string_view noneText{}; // an optional number's text for none
    // A row read only where the row of this key, earlier in the table, was
    // read: elsewhere its default stands.
    std::string_view onlyWith{};
    // Sets the member to its default where that follows from the rows
    // before it; none: the default is the member's in a section made by
    // default.
    void (*defaultFrom)(Section& section) = nullptr;

    constexpr SettingRow readOnlyWith(std::string_view other) const {
        SettingRow row = *this;
        row.onlyWith = other;
        return row;
    }
    constexpr SettingRow defaultingBy(void (*set)(Section&)) const {
        SettingRow row = *this;
        row.defaultFrom = set;
        return row;
    }
};

// A number as it is stored: digits and a point whatever the locale, blanks
// around it allowed, and a minus sign only where the range holds numbers
// below zero. Nothing for any other text or outside the range.
std::optional<double> readNumber(std::string_view text, ValueRange range);

namespace setting_rows {

template <class Member>
struct ClassOf;
template <class T, class C>
struct ClassOf<T C::*> {
    using type = C;
};

// The section a path of members starts from.
template <auto... Path>
struct StartOf;
template <auto First, auto... Rest>
struct StartOf<First, Rest...> {
    using type = typename ClassOf<decltype(First)>::type;
};
template <auto... Path>
using SectionOf = typename StartOf<Path...>::type;

// The member a path leads to: <&A::b, &B::c> is a.b.c.
template <auto First, auto... Rest, class Whole>
constexpr auto& member(Whole& whole) {
    if constexpr (sizeof...(Rest) == 0)
        return whole.*First;
    else
        return member<Rest...>(whole.*First);
}

template <auto... Path>
bool readDecimal(const SettingRow<SectionOf<Path...>>& row, std::string_view text, SectionOf<Path...>& into) {
    const auto value = readNumber(text, row.range);
    if (value) member<Path...>(into) = *value;
    return value.has_value();
}

template <auto... Path>
std::string decimalText(const SettingRow<SectionOf<Path...>>&, const SectionOf<Path...>& from) {
    return vistrane::decimalText(member<Path...>(from));
}

template <auto... Path>
bool readOptional(const SettingRow<SectionOf<Path...>>& row, std::string_view text, SectionOf<Path...>& into) {
    if (equalsIgnoringCase(trimBlanks(text), row.noneText)) {
        member<Path...>(into).reset();
        return true;
    }
    const auto value = readNumber(text, row.range);
    if (value) member<Path...>(into) = *value;
    return value.has_value();
}

template <auto... Path>
std::string optionalText(const SettingRow<SectionOf<Path...>>& row, const SectionOf<Path...>& from) {
    const auto& value = member<Path...>(from);
    return value ? vistrane::decimalText(*value) : std::string(row.noneText);
}

template <auto Whole, auto First, auto Second>
bool readPair(const SettingRow<SectionOf<Whole>>& row, std::string_view text, SectionOf<Whole>& into) {
    const auto pair = vistrane::readPair(text, row.separator, row.range);
    if (!pair) return false;
    member<Whole, First>(into) = pair->first;
    member<Whole, Second>(into) = pair->second;
    return true;
}

template <auto Whole, auto First, auto Second>
std::string pairText(const SettingRow<SectionOf<Whole>>& row, const SectionOf<Whole>& from) {
    return vistrane::decimalText(member<Whole, First>(from)) + row.separator
           + vistrane::decimalText(member<Whole, Second>(from));
}

template <auto... Path>
bool readTruth(const SettingRow<SectionOf<Path...>>&, std::string_view text, SectionOf<Path...>& into) {
    const auto value = parseTruthText(text);
    if (value) member<Path...>(into) = *value;
    return value.has_value();
}

template <auto... Path>
std::string truthText(const SettingRow<SectionOf<Path...>>&, const SectionOf<Path...>& from) {
    return member<Path...>(from) ? "True" : "False";
}

template <auto FromKey, auto... Path>
bool readKeyword(const SettingRow<SectionOf<Path...>>&, std::string_view text, SectionOf<Path...>& into) {
    const auto value = FromKey(text);
    if (value) member<Path...>(into) = *value;
    return value.has_value();
}

template <auto ToKey, auto... Path>
std::string keywordText(const SettingRow<SectionOf<Path...>>&, const SectionOf<Path...>& from) {
    return std::string(ToKey(member<Path...>(from)));
}

template <auto Read, auto... Path>
bool readText(const SettingRow<SectionOf<Path...>>&, std::string_view text, SectionOf<Path...>& into) {
    return Read(text, member<Path...>(into));
}

template <auto Write, auto... Path>
std::string textOf(const SettingRow<SectionOf<Path...>>&, const SectionOf<Path...>& from) {
    return std::string(Write(member<Path...>(from)));
}

} // namespace setting_rows

// A decimal number within `range`.
template <auto... Path>
constexpr SettingRow<setting_rows::SectionOf<Path...>> decimalRow(std::string_view key, ValueRange range) {
    return {.key = key,
            .read = setting_rows::readDecimal<Path...>,
            .text = setting_rows::decimalText<Path...>,
            .range = range};
}

// A decimal number within `range`, or `none` (in any letter case) for an
// optional member without one.
template <auto... Path>
constexpr SettingRow<setting_rows::SectionOf<Path...>> optionalRow(std::string_view key, ValueRange range,
                                                                   std::string_view none) {
    return {.key = key,
            .read = setting_rows::readOptional<Path...>,
            .text = setting_rows::optionalText<Path...>,
            .range = range,
            .noneText = none};
}

// Two decimal numbers within `range` with `separator` between them, for the
// members `First` and `Second` of the member `Whole`: "2.8-12". An 'x' stands
// for either letter case.
template <auto Whole, auto First, auto Second>
constexpr SettingRow<setting_rows::SectionOf<Whole>> pairRow(std::string_view key, char separator, ValueRange range) {
    return {.key = key,
            .read = setting_rows::readPair<Whole, First, Second>,
            .text = setting_rows::pairText<Whole, First, Second>,
            .range = range,
            .separator = separator};
}

// "True" or "False"; read as parseTruthText reads it.
template <auto... Path>
constexpr SettingRow<setting_rows::SectionOf<Path...>> truthRow(std::string_view key) {
    return {.key = key, .read = setting_rows::readTruth<Path...>, .text = setting_rows::truthText<Path...>};
}

// A name: `ToKey` gives the member's, `FromKey` the member a name stands for,
// none for a name it does not know.
template <auto FromKey, auto ToKey, auto... Path>
constexpr SettingRow<setting_rows::SectionOf<Path...>> keywordRow(std::string_view key) {
    return {.key = key,
            .read = setting_rows::readKeyword<FromKey, Path...>,
            .text = setting_rows::keywordText<ToKey, Path...>};
}

// Any other text: `Write` gives the member's, and `Read` reads a text into the
// member, false (leaving it as it was) for one it cannot read.
template <auto Read, auto Write, auto... Path>
constexpr SettingRow<setting_rows::SectionOf<Path...>> textRow(std::string_view key) {
    return {.key = key, .read = setting_rows::readText<Read, Path...>, .text = setting_rows::textOf<Write, Path...>};
}

// Whether a table holds together: each key once, each row able to read and
// write its member, each range the right way round, and each row read only
// with another naming one before it.
template <class Section, std::size_t N>
constexpr bool wellFormed(const std::array<SettingRow<Section>, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        const SettingRow<Section>& row = rows[i];
        if (row.key.empty() || !row.read || !row.text || row.range.minimum > row.range.maximum) return false;
        bool withEarlier = row.onlyWith.empty();
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].key == row.key) return false;
            if (rows[j].key == row.onlyWith) withEarlier = true;
        }
        if (!withEarlier) return false;
    }
    return true;
}

// The section's values read from `store`, each as its row says.
template <class Section, std::size_t N>
Section readSection(SettingsStore& store, std::string_view section, const std::array<SettingRow<Section>, N>& rows) {
    Section value{};
    std::array<bool, N> wasRead{};
    for (std::size_t i = 0; i < N; ++i) {
        const SettingRow<Section>& row = rows[i];
        if (row.defaultFrom) row.defaultFrom(value);
        if (!row.onlyWith.empty()) {
            const auto with = std::find_if(rows.begin(), rows.begin() + i,
                                           [&](const SettingRow<Section>& r) { return r.key == row.onlyWith; });
            if (with == rows.begin() + i || !wasRead[with - rows.begin()]) continue;
        }
        wasRead[i] = row.read(row, store.read(kSettingsApplication, section, row.key, ""), value);
    }
    return value;
}

// Every value of a section as it is stored, in the table's order.
template <class Section, std::size_t N>
std::array<std::string, N> sectionTexts(const Section& value, const std::array<SettingRow<Section>, N>& rows) {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = rows[i].text(rows[i], value);
    return texts;
}

// Stores the section's values in one write: those `chosen(i)` names by
// their row's index as the user's choice, the others only where the store
// lacks them.
template <class Section, std::size_t N, class Chosen>
WriteResult writeSection(SettingsStore& store, std::string_view section, const std::array<SettingRow<Section>, N>& rows,
                         const Section& value, Chosen chosen) {
    const std::array<std::string, N> texts = sectionTexts(value, rows);
    std::array<SettingValue, N> values;
    for (std::size_t i = 0; i < N; ++i)
        values[i] = {rows[i].key, texts[i], chosen(i)};
    return store.write(kSettingsApplication, section, values);
}

// The values whose text differs between `before` and `after` are the chosen
// ones.
template <class Section, std::size_t N>
WriteResult writeSectionChanges(SettingsStore& store, std::string_view section,
                                const std::array<SettingRow<Section>, N>& rows, const Section& before,
                                const Section& after) {
    const std::array<std::string, N> old = sectionTexts(before, rows);
    const std::array<std::string, N> now = sectionTexts(after, rows);
    return writeSection(store, section, rows, after, [&](std::size_t i) { return old[i] != now[i]; });
}

// The values of the rows whose keys are in `chosen` are the chosen ones.
template <class Section, std::size_t N>
WriteResult writeSectionChoices(SettingsStore& store, std::string_view section,
                                const std::array<SettingRow<Section>, N>& rows, const Section& value,
                                std::initializer_list<std::string_view> chosen) {
    return writeSection(store, section, rows, value, [&](std::size_t i) {
        return std::find(chosen.begin(), chosen.end(), rows[i].key) != chosen.end();
    });
}

} // namespace vistrane
