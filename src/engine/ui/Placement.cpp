/*
 * Reads insets, alignments and anchors from JSON, as numbers or as names looked up in two fixed
 * tables. Insets and anchors share ReadPairs for their numbers; alignments and anchors share
 * NamedPoint for their names.
 */
#include "engine/ui/Placement.h"

#include <map>

namespace tarnwick::core {

namespace {

using engine::Anchors;
using engine::Vec2;
using engine::Vec4;

const std::map<std::string_view, Vec2> POINTS{
    {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}},
};

// An axis stretches where its low and high differ: "stretch-top" spans the full width at the top
// edge, with both heights at 1.
const std::map<std::string_view, Anchors> STRETCHES{
    {"stretch", {{0, 0}, {1, 1}}},        {"stretch-top", {{0, 1}, {1, 1}}},  {"stretch-x", {{0, 0.5F}, {1, 0.5F}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}}, {"stretch-y", {{0.5F, 0}, {0.5F, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// Four numbers are the low pair and the high pair; one or two are both.
void ReadPairs(const JsonReader& reader, Vec2& low, Vec2& high) {
    // [1, 2, 3, 4] gives low (1, 2) and high (3, 4), while [8, 4] gives (8, 4) for both.
    if (reader.IsArray() && reader.Size() == 4) {
        Vec4 parts{0};
        Codec<Vec4>::Read(reader, parts);
        low = {parts.x, parts.y};
        high = {parts.z, parts.w};
    } else {
        Codec<Vec2>::Read(reader, low);
        high = low;
    }
}

Vec2 NamedPoint(const JsonReader& reader) {
    const auto found = POINTS.find(reader.String());
    if (found == POINTS.end()) {
        // Fail must not return, as the line after this block reads the entry that was found.
        reader.Fail("there is no place called \"" + reader.String() + "\"");
    }
    return found->second;
}

} // namespace

void Codec<engine::Insets>::Read(const JsonReader& reader, engine::Insets& insets) {
    ReadPairs(reader, insets.low, insets.high);
}

void Codec<engine::Alignment>::Read(const JsonReader& reader, engine::Alignment& alignment) {
    if (reader.IsString()) {
        alignment.share = NamedPoint(reader);
    } else {
        Codec<Vec2>::Read(reader, alignment.share);
    }
}

void Codec<Anchors>::Read(const JsonReader& reader, Anchors& anchors) {
    if (!reader.IsString()) {
        ReadPairs(reader, anchors.min, anchors.max);
    } else if (const auto found = STRETCHES.find(reader.String()); found != STRETCHES.end()) {
        // Stretches are tried first, so NamedPoint reports a name that neither table has. A point
        // sets both ends alike and so stretches nothing.
        anchors = found->second;
    } else {
        anchors.min = anchors.max = NamedPoint(reader);
    }
}

} // namespace tarnwick::core
