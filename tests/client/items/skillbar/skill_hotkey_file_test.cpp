/*
 * Pins down the bytes of the saved skill bar from both sides. GoldenThreeSlots spells out the
 * expected file by hand through Part, I32 and Join; Write has to produce exactly that, and Read
 * has to turn it back into slots. The rejection tests start from the same bytes and shorten them,
 * extend them or overwrite a few at offsets added up from the record sizes. Whoever changes the
 * golden file therefore has to bring the offsets and the hostile table into line with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "items/skillbar/skill_hotkey_file.h"
#include "items/skillbar/skill_slot.h"

namespace {

namespace file = items::skill_hotkey_file;
using Bytes = std::vector<std::uint8_t>;
using Skill = ZOR::Mobile::GameEntitiesDTM::Skill;
using Slots = std::vector<std::shared_ptr<items::SkillSlot>>;

// Byte-table pieces: raw bytes, a length-prefixed text, a little-endian 32-bit number.
struct Part {
    Bytes bytes;
    // Braces choose this constructor even for {0x00}, because list initialisation tries an
    // initializer_list first; the zero is not taken for a null text pointer.
    Part(std::initializer_list<int> raw) {
        for (int b : raw)
            bytes.push_back(static_cast<std::uint8_t>(b));
    }
    // The length takes one byte, which holds for texts of up to 127 characters: from 128 on the
    // format needs a second 7-bit group. The longest text used here is the library name with 72.
    Part(const char* text) {
        const std::string s(text);
        bytes.push_back(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};
// Works on the unsigned value, so negative numbers come out in two's complement: -1 gives FF FF FF
// FF and 3 gives 03 00 00 00. The casts back to int are needed because the braces would refuse a
// narrowing conversion.
Part I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return {static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
            static_cast<int>((u >> 16) & 0xFF), static_cast<int>(u >> 24)};
}
Bytes Join(std::initializer_list<Part> parts) {
    Bytes out;
    for (const Part& p : parts)
        out.insert(out.end(), p.bytes.begin(), p.bytes.end());
    return out;
}

std::shared_ptr<Skill> MakeSkill(std::uint16_t mainId, std::uint16_t subId) {
    auto skill = std::make_shared<Skill>();
    skill->mainId = mainId;
    skill->subId = subId;
    return skill;
}

std::shared_ptr<items::SkillSlot> MakeSlot(std::shared_ptr<Skill> skill, std::int32_t learned,
                                           float delay) {
    auto slot = std::make_shared<items::SkillSlot>(std::move(skill));
    slot->expSkills = learned;
    slot->SetDelayTime(delay);
    return slot;
}

// Three slots: 0 and 1 share the skill 4/2, slot 2 holds the empty skill.
Slots ThreeSlots() {
    // One object in two slots: the file must hold it once and refer to it twice.
    const auto shared = MakeSkill(4, 2);
    return {MakeSlot(shared, 1, 1.5f), MakeSlot(shared, 1, 0),
            MakeSlot(MakeSkill(0xFFFF, 0xFFFF), 1, 0)};
}

// The record list written out by hand.
Bytes GoldenThreeSlots() {
    // Ids run in the order in which objects are first mentioned: root 1, library 2, array 3, slots
    // 4 to 6, skills 7 and 8. Slot 5 refers to 7 again, which is how the sharing survives. The
    // first record of a class describes its members, and later ones only point back to that
    // record's id.
    return Join({
        // SerializationHeaderRecord: root 1, header -1, version 1.0.
        {0x00},
        I32(1),
        I32(-1),
        I32(1),
        I32(0),
        // BinaryLibrary 2.
        {0x0C},
        I32(2),
        file::LibraryName,
        // ClassWithMembersAndTypes: SkillWindow {Slots: Class "SkillSlot[]" in 2}, library 2.
        {0x05},
        I32(1),
        "SkillWindow",
        I32(1),
        "Slots",
        {0x04},
        "SkillSlot[]",
        I32(2),
        I32(2),
        // Slots: MemberReference 3.
        {0x09},
        I32(3),
        // BinaryArray 3: Single, rank 1, length 3, Class "SkillSlot" in 2; references 4, 5, 6.
        {0x07},
        I32(3),
        {0x00},
        I32(1),
        I32(3),
        {0x04},
        "SkillSlot",
        I32(2),
        {0x09},
        I32(4),
        {0x09},
        I32(5),
        {0x09},
        I32(6),
        // Slot 4: ClassWithMembersAndTypes SkillSlot {expSkills Int32, skill Class "Skill" in
        // 2, delayTime Single}, library 2; values 1, reference 7, 1.5f.
        {0x05},
        I32(4),
        "SkillSlot",
        I32(3),
        "expSkills",
        "skill",
        "delayTime",
        {0x00, 0x04, 0x00},
        {0x08},
        "Skill",
        I32(2),
        {0x0B},
        I32(2),
        I32(1),
        {0x09},
        I32(7),
        {0x00, 0x00, 0xC0, 0x3F},
        // Slot 5: ClassWithId, metadata 4; values 1, reference 7 (the shared skill), 0.
        {0x01},
        I32(5),
        I32(4),
        I32(1),
        {0x09},
        I32(7),
        I32(0),
        // Slot 6: ClassWithId, metadata 4; values 1, reference 8, 0.
        {0x01},
        I32(6),
        I32(4),
        I32(1),
        {0x09},
        I32(8),
        I32(0),
        // Skill 7: ClassWithMembersAndTypes Skill {mainId UInt16, subId UInt16}, library 2.
        {0x05},
        I32(7),
        "Skill",
        I32(2),
        "mainId",
        "subId",
        {0x00, 0x00},
        {0x0E, 0x0E},
        I32(2),
        {0x04, 0x00, 0x02, 0x00},
        // Skill 8: ClassWithId, metadata 7.
        {0x01},
        I32(8),
        I32(7),
        {0xFF, 0xFF, 0xFF, 0xFF},
        // MessageEnd.
        {0x0B},
    });
}

TEST(SkillHotkeyFile, WritesTheRecordListByteForByte) {
    // The offsets further down count on these 72 characters and on a one-byte length before them.
    EXPECT_EQ(std::string(file::LibraryName).size(), 72u);
    EXPECT_EQ(file::Write(ThreeSlots()), GoldenThreeSlots());
}

TEST(SkillHotkeyFile, ReadingKeepsTheSharedSkillShared) {
    std::string error;
    const auto read = file::Read(GoldenThreeSlots(), 3, &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 3u);
    const auto& slots = *read;
    EXPECT_TRUE(slots[0].present && slots[1].present && slots[2].present);
    // Compares pointers, not ids: both slots must hold one object.
    EXPECT_EQ(slots[0].skill, slots[1].skill);
    EXPECT_NE(slots[0].skill, slots[2].skill);
    EXPECT_EQ(slots[0].skill->mainId, 4);
    EXPECT_EQ(slots[0].skill->subId, 2);
    EXPECT_EQ(slots[2].skill->mainId, 0xFFFF);
    EXPECT_EQ(slots[0].expSkills, 1);
    EXPECT_FLOAT_EQ(slots[0].delayTime, 1.5f);
}

TEST(SkillHotkeyFile, NullSlotsAndSkillsRoundTrip) {
    // 300 null slots take one ObjectNullMultiple, two take ObjectNullMultiple256.
    Slots slots(305);
    slots[0] = MakeSlot(MakeSkill(1, 1), 1, 0);
    slots[3] = MakeSlot(nullptr, 2, 0);
    // Leaves the slot present but without any skill object, which differs from a null slot and
    // from the empty skill 65535/65535.
    slots[3]->skill.reset();
    slots[304] = MakeSlot(MakeSkill(1, 1), 0, 2.0f);
    // The null runs are slots 1 and 2, then slots 4 to 303, which makes 2 and 300.
    const Bytes bytes = file::Write(slots);
    std::string error;
    const auto read = file::Read(bytes, slots.size(), &error);
    ASSERT_TRUE(read) << error;
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ((*read)[i].present, slots[i] != nullptr) << i;
    EXPECT_EQ((*read)[0].skill->mainId, 1);
    EXPECT_FALSE((*read)[3].skill);
    EXPECT_EQ((*read)[3].expSkills, 2);
    // Equal skills in separate objects stay separate.
    EXPECT_NE((*read)[0].skill, (*read)[304].skill);
    EXPECT_FLOAT_EQ((*read)[304].delayTime, 2.0f);
}

TEST(SkillHotkeyFile, EveryCutShortFileIsRejected) {
    const Bytes whole = GoldenThreeSlots();
    // Stops one short of the full length, so the longest cut lacks just the MessageEnd byte. Size
    // 0 covers the empty file.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(file::Read(cut, 3)) << "cut at " << size;
    }
}

TEST(SkillHotkeyFile, AnySlotCountButTheBarsIsRejected) {
    std::string error;
    // The same bytes are accepted with 3 as the expected count, so it is the count alone that
    // fails here, whether the bar has more slots than the file or fewer.
    EXPECT_FALSE(file::Read(GoldenThreeSlots(), 24, &error));
    EXPECT_NE(error.find("3 slots"), std::string::npos) << error;
    EXPECT_FALSE(file::Read(GoldenThreeSlots(), 2));
}

// Offsets into the golden file.
constexpr std::size_t LibraryLength = 17 + 5;
// 95. The header takes 1 + 4 * 4 = 17 bytes and the library record's type and id 5, which puts the
// name's length byte at 22; that byte and 72 characters follow.
constexpr std::size_t RootRecord = LibraryLength + 1 + 72;
// 148. The addends walk through the root record: type, id, "SkillWindow" with its length byte
// (12), member count, "Slots" (6), type code, "SkillSlot[]" (12), two library ids (8) and the
// member reference (5).
constexpr std::size_t ArrayRecord = RootRecord + 1 + 4 + 12 + 4 + 6 + 1 + 12 + 8 + 5;
// 158, behind the array's record type, id, kind and rank.
constexpr std::size_t ArrayLength = ArrayRecord + 1 + 4 + 1 + 4;
// 177, behind the length, the element type code, "SkillSlot" with its length byte (10) and the
// library id.
constexpr std::size_t FirstElement = ArrayLength + 4 + 1 + 10 + 4;
// 192, because three references of five bytes each come first.
constexpr std::size_t FirstSlot = FirstElement + 15;

struct Hostile {
    const char* name;
    Bytes bytes;
};

// Overwrites in place and keeps the size, so the records behind the change stay at their offsets.
// An offset past the end makes at() throw.
Bytes Changed(std::size_t at, std::initializer_list<int> values) {
    Bytes b = GoldenThreeSlots();
    for (int v : values)
        b.at(at++) = static_cast<std::uint8_t>(v);
    return b;
}
Bytes Appended(std::initializer_list<int> extra) {
    Bytes b = GoldenThreeSlots();
    for (int v : extra)
        b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

class SkillHotkeyFileHostile : public ::testing::TestWithParam<Hostile> {};

TEST_P(SkillHotkeyFileHostile, IsRejected) {
    std::string error;
    EXPECT_FALSE(file::Read(GetParam().bytes, 3, &error));
    // A refusal must come with a reason, whatever its wording.
    EXPECT_FALSE(error.empty());
}

// Each entry departs from the golden file in one place. FirstSlot + 6, for example, is the first
// letter of "SkillSlot", behind the type, the id and the length byte (1 + 4 + 1). The record of
// slot 4 is 77 bytes long, so FirstSlot + 78 is the id of slot 5, and writing 4 there repeats an
// id already in use; FirstSlot + 82 is the class id that slot 5 points back to.
const Hostile hostile[] = {
    {"OtherHeader", Changed(9, {2})},
    {"OtherRecordForTheLibrary", Changed(17, {0x06})},
    // A library name claiming 2 GiB: refused before anything is taken.
    {"LibraryNameLongerThanTheFile", Changed(LibraryLength, {0xF0, 0xFF, 0xFF, 0xFF, 0x07})},
    {"LengthOfMoreThanFiveGroups", Changed(LibraryLength, {0x80, 0x80, 0x80, 0x80, 0x80})},
    {"OtherRootClass", Changed(RootRecord + 6, {'X'})},
    {"RootWithTwoMembers", Changed(RootRecord + 17, {2})},
    {"NegativeSlotCount", Changed(ArrayLength, {0xFF, 0xFF, 0xFF, 0xFF})},
    {"HugeSlotCount", Changed(ArrayLength, {0xFF, 0xFF, 0xFF, 0x7F})},
    {"ArrayOfRankTwo", Changed(ArrayLength - 4, {2})},
    {"ElementOfAnotherKind", Changed(FirstElement, {0x06})},
    {"NullRunBeyondTheArray", Changed(FirstElement, {0x0D, 0x09})},
    {"DanglingSlotReference", Changed(FirstElement + 1, {0x63})},
    {"SlotOfAnotherClass", Changed(FirstSlot + 6, {'X'})},
    {"SlotMemberOfAnotherType", Changed(FirstSlot + 47, {0x09})},
    {"RepeatedObjectId", Changed(FirstSlot + 78, {4})},
    {"InlineObjectInPlaceOfTheSkill", Changed(FirstSlot + 68, {0x06})},
    {"DanglingSkillReference", Changed(FirstSlot + 69, {0x63})},
    {"ClassWithIdOfNoKnownClass", Changed(FirstSlot + 82, {0x63})},
    {"BytesAfterTheEnd", Appended({0x0B})},
    {"SecondStream", Appended({0x00, 1, 0, 0, 0})},
};

// GoogleTest builds the test names from these, so each name has to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, SkillHotkeyFileHostile, ::testing::ValuesIn(hostile),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
