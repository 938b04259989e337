/*
 * Converts the slots of a skill bar to a binary object stream and back. Write emits the header, a
 * library record, the window object, an array of slot references, then the slot objects, the skill
 * objects and an end mark. Objects point at each other by integer id, so Write must hand out ids
 * in the same order in which it later emits the records. Parser walks the same layout front to
 * back, collects slots and skills by id, and only joins them once the whole stream has been read.
 * Anything that departs from the layout ends the read with a reason and no result.
 */
#include "items/skillbar/skill_hotkey_file.h"

#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/platform/object_stream.h"
#include "items/skillbar/skill_slot.h"

namespace items::skill_hotkey_file {

namespace {

namespace os = engine::object_stream;
using os::BinaryType;
using os::PrimitiveType;
using os::RecordType;

// The window, library and array have fixed ids; slots count up from 4 and skills continue after
// the last slot.
constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t ArrayId = 3;
constexpr std::int32_t FirstSlotId = 4;

// These names go into the stream and are compared exactly on reading, so changing one makes files
// written earlier unreadable.
constexpr const char* WindowClass = "SkillWindow";
constexpr const char* SlotsMember = "Slots";
constexpr const char* SlotArrayType = "SkillSlot[]";
constexpr const char* SlotClass = "SkillSlot";
constexpr const char* SkillClass = "Skill";

std::uint8_t Byte(BinaryType t) {
    return static_cast<std::uint8_t>(t);
}
std::uint8_t Byte(PrimitiveType t) {
    return static_cast<std::uint8_t>(t);
}

// ---- writing ----

void WriteNulls(os::Writer& w, std::int32_t count) {
    // Expects a count of at least 1, as the reader refuses an empty run. One null takes the short
    // record, 2 to 255 a run with a one-byte count, and 256 or more a run with a four-byte count.
    if (count == 1) {
        w.Record(RecordType::ObjectNull);
    } else if (count <= 255) {
        w.Record(RecordType::ObjectNullMultiple256);
        w.Byte(static_cast<std::uint8_t>(count));
    } else {
        w.Record(RecordType::ObjectNullMultiple);
        w.Int32(count);
    }
}

// One member of a record class: a primitive of its kind, or a class of the library.
struct MemberInfo {
    const char* name;
    BinaryType type;
    // Read only when the type is Primitive; for a Class member className is used instead and this
    // value is a filler.
    PrimitiveType primitive;
    const char* className;
};

// The order is part of the format: Write and SlotValues handle the values by hand in this same
// order, so a change here has to be made in all three places.
constexpr MemberInfo SlotMembers[] = {
    {"expSkills", BinaryType::Primitive, PrimitiveType::Int32, nullptr},
    {"skill", BinaryType::Class, PrimitiveType::Int32, SkillClass},
    {"delayTime", BinaryType::Primitive, PrimitiveType::Single, nullptr},
};
// Write and SkillValues follow this order too, as two 16-bit values.
constexpr MemberInfo SkillMembers[] = {
    {"mainId", BinaryType::Primitive, PrimitiveType::UInt16, nullptr},
    {"subId", BinaryType::Primitive, PrimitiveType::UInt16, nullptr},
};

// ClassWithMembersAndTypes without its record kind: id, name, members, their types, library.
template <std::size_t N>
void WriteClass(os::Writer& w, std::int32_t id, const char* name, const MemberInfo (&members)[N]) {
    w.Record(RecordType::ClassWithMembersAndTypes);
    w.Int32(id);
    w.String(name);
    w.Int32(static_cast<std::int32_t>(N));
    for (const MemberInfo& m : members)
        w.String(m.name);
    for (const MemberInfo& m : members)
        w.Byte(Byte(m.type));
    // The extra type data comes after all the type bytes, not beside each one. For a slot that is
    // Int32, then the name Skill with the library id, then Single.
    for (const MemberInfo& m : members) {
        if (m.type == BinaryType::Primitive) {
            w.Byte(Byte(m.primitive));
        } else {
            w.String(m.className);
            w.Int32(LibraryId);
        }
    }
    w.Int32(LibraryId);
}

// Reuses a class already described: metadataId is the id of the first object of that class, whose
// record carried the member list.
void WriteClassWithId(os::Writer& w, std::int32_t id, std::int32_t metadataId) {
    w.Record(RecordType::ClassWithId);
    w.Int32(id);
    w.Int32(metadataId);
}

// ---- reading ----

struct SlotRecord {
    std::int32_t expSkills = 0;
    // Holds an id rather than a pointer because Write puts skills after slots, so the skill is not
    // yet known when its slot is read. Empty means the slot has no skill.
    std::optional<std::int32_t> skillId;
    float delayTime = 0;
};

// Parses one stream in a single pass. Run is good for one call, since the read position and the
// collected objects are not reset.
class Parser {
public:
    Parser(const Bytes& bytes, std::size_t slotCount) : r_(bytes), slotCount_(slotCount) {}

    std::optional<std::vector<SavedSlot>> Run() {
        if (!r_.Expect(os::Header))
            return Fail("no stream header");
        // The order matters beyond the layout: Library sets the id that later class records are
        // checked against, and Root sets the id the array must carry.
        if (!Library() || !Root() || !Array())
            return std::nullopt;
        if (!Objects())
            return std::nullopt;
        if (r_.left() != 0)
            return Fail("bytes after the end of the stream");
        return Resolve();
    }

    std::string error;

private:
    std::nullopt_t Fail(std::string reason) {
        // Keeps the first reason, so a later failure cannot cover the one that caused it.
        if (error.empty())
            error = std::move(reason);
        return std::nullopt;
    }
    bool Bad(std::string reason) {
        Fail(std::move(reason));
        return false;
    }
    // A value that could not be read counts as a mismatch, so the checks built on these overloads
    // also catch a stream that is cut short.
    bool Is(const std::optional<std::int32_t>& v, std::int32_t expected) {
        return v && *v == expected;
    }
    bool Is(const std::optional<std::uint8_t>& v, std::uint8_t expected) {
        return v && *v == expected;
    }
    bool Is(const std::optional<std::string>& v, std::string_view expected) {
        return v && *v == expected;
    }
    bool LibraryRef() { return Is(r_.Int32(), libraryId_); }

    bool Library() {
        if (!r_.Expect(RecordType::BinaryLibrary))
            return Bad("no library record");
        const auto id = r_.Int32();
        // The library name is read to step past it but not compared; only the id is kept.
        if (!id || !r_.String())
            return Bad("library record cut short");
        libraryId_ = *id;
        return true;
    }

    bool Root() {
        // Each test consumes its field, so the order of the conditions is the order of the stream.
        // The two library references at the end differ in role: the first belongs to the type of
        // the Slots member, the second to the window class itself.
        if (!r_.Expect(RecordType::ClassWithMembersAndTypes) || !Is(r_.Int32(), RootId) ||
            !Is(r_.String(), WindowClass) || !Is(r_.Int32(), 1) || !Is(r_.String(), SlotsMember) ||
            !Is(r_.Byte(), Byte(BinaryType::Class)) || !Is(r_.String(), SlotArrayType) ||
            !LibraryRef() || !LibraryRef())
            return Bad("not a skill window record");
        if (!r_.Expect(RecordType::MemberReference))
            return Bad("the slots are not a reference");
        const auto id = r_.Int32();
        if (!id)
            return Bad("slot reference cut short");
        arrayId_ = *id;
        return true;
    }

    bool Array() {
        if (!r_.Expect(RecordType::BinaryArray) || !Is(r_.Int32(), arrayId_) ||
            !Is(r_.Byte(), static_cast<std::uint8_t>(os::BinaryArrayType::Single)) ||
            !Is(r_.Int32(), 1))
            return Bad("not a slot array record");
        const auto length = r_.Int32();
        if (!length)
            return Bad("slot array length cut short");
        if (*length < 0)
            return Bad("negative slot count");
        // Checked before anything is reserved, so the memory taken depends on the bar's own size
        // and not on a number from the file.
        if (static_cast<std::size_t>(*length) != slotCount_)
            return Bad("the file holds " + std::to_string(*length) + " slots, the bar " +
                       std::to_string(slotCount_));
        if (!Is(r_.Byte(), Byte(BinaryType::Class)) || !Is(r_.String(), SlotClass) || !LibraryRef())
            return Bad("not a slot array record");
        elements_.reserve(slotCount_);
        // One record may fill several elements, so the loop counts elements and not records. For 5
        // slots, a reference, a run of 3 nulls and a reference end it after three records.
        while (elements_.size() < slotCount_) {
            const auto kind = r_.Byte();
            const std::size_t remaining = slotCount_ - elements_.size();
            std::size_t nulls = 0;
            if (Is(kind, static_cast<std::uint8_t>(RecordType::MemberReference))) {
                const auto id = r_.Int32();
                if (!id)
                    return Bad("slot reference cut short");
                elements_.emplace_back(*id);
                continue;
            }
            if (Is(kind, static_cast<std::uint8_t>(RecordType::ObjectNull))) {
                nulls = 1;
            } else if (Is(kind, static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256))) {
                const auto count = r_.Byte();
                nulls = count ? *count : 0;
            } else if (Is(kind, static_cast<std::uint8_t>(RecordType::ObjectNullMultiple))) {
                const auto count = r_.Int32();
                nulls = count && *count > 0 ? static_cast<std::size_t>(*count) : 0;
            } else {
                return Bad("unexpected record in the slot array");
            }
            // Zero also stands for a count that was missing or negative. A run longer than the
            // remainder would push the list past slotCount_, the length Resolve relies on.
            if (nulls == 0 || nulls > remaining)
                return Bad("null run outside the slot array");
            elements_.insert(elements_.end(), nulls, std::nullopt);
        }
        return true;
    }

    // Slots and skills share one number space, so an id used by either, by the window or by the
    // array is refused.
    bool NewId(std::int32_t id) {
        if (id <= 0 || id == RootId || id == arrayId_ || slots_.count(id) || skills_.count(id))
            return Bad("object id " + std::to_string(id) + " repeated or out of range");
        return true;
    }

    // The rest of a class record after its name, exactly as WriteClass gives it.
    template <std::size_t N>
    bool ClassRecord(const MemberInfo (&members)[N]) {
        // Returns false without a reason; the caller reports which class did not match.
        if (!Is(r_.Int32(), static_cast<std::int32_t>(N)))
            return false;
        for (const MemberInfo& m : members) {
            if (!Is(r_.String(), m.name))
                return false;
        }
        for (const MemberInfo& m : members) {
            if (!Is(r_.Byte(), Byte(m.type)))
                return false;
        }
        for (const MemberInfo& m : members) {
            const bool ok = m.type == BinaryType::Primitive
                                ? Is(r_.Byte(), Byte(m.primitive))
                                : Is(r_.String(), m.className) && LibraryRef();
            if (!ok)
                return false;
        }
        return LibraryRef();
    }

    bool SlotValues(std::int32_t id) {
        SlotRecord slot;
        const auto exp = r_.Int32();
        const auto kind = r_.Byte();
        if (!exp || !kind)
            return Bad("slot cut short");
        slot.expSkills = *exp;
        if (*kind == static_cast<std::uint8_t>(RecordType::MemberReference)) {
            const auto ref = r_.Int32();
            if (!ref)
                return Bad("slot cut short");
            // Only noted here; whether such a skill exists is checked in Resolve.
            slot.skillId = *ref;
        } else if (*kind != static_cast<std::uint8_t>(RecordType::ObjectNull)) {
            return Bad("a slot's skill is neither a reference nor null");
        }
        const auto delay = r_.Single();
        if (!delay)
            return Bad("slot cut short");
        slot.delayTime = *delay;
        slots_.emplace(id, slot);
        return true;
    }

    bool SkillValues(std::int32_t id) {
        const auto mainId = r_.UInt16();
        const auto subId = r_.UInt16();
        if (!mainId || !subId)
            return Bad("skill cut short");
        auto skill = std::make_shared<Skill>();
        skill->mainId = *mainId;
        skill->subId = *subId;
        skills_.emplace(id, std::move(skill));
        return true;
    }

    bool Objects() {
        for (;;) {
            const auto kind = r_.Byte();
            if (!kind)
                return Bad("no message end");
            // Tested before the id is read because the end mark has none.
            if (*kind == static_cast<std::uint8_t>(RecordType::MessageEnd))
                return true;
            const auto id = r_.Int32();
            if (!id)
                return Bad("object record cut short");
            if (!NewId(*id))
                return false;
            if (*kind == static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes)) {
                const auto name = r_.String();
                // The full description of a class is accepted once. Later objects must name that
                // first object's id through ClassWithId, which also means a class has to be
                // described before it is reused.
                if (Is(name, SlotClass) && !slotClassId_) {
                    if (!ClassRecord(SlotMembers))
                        return Bad("not a skill slot class record");
                    slotClassId_ = *id;
                    if (!SlotValues(*id))
                        return false;
                } else if (Is(name, SkillClass) && !skillClassId_) {
                    if (!ClassRecord(SkillMembers))
                        return Bad("not a skill class record");
                    skillClassId_ = *id;
                    if (!SkillValues(*id))
                        return false;
                } else {
                    return Bad("unexpected class record");
                }
            } else if (*kind == static_cast<std::uint8_t>(RecordType::ClassWithId)) {
                const auto metadata = r_.Int32();
                if (metadata && slotClassId_ && *metadata == *slotClassId_) {
                    if (!SlotValues(*id))
                        return false;
                } else if (metadata && skillClassId_ && *metadata == *skillClassId_) {
                    if (!SkillValues(*id))
                        return false;
                } else {
                    return Bad("an object of an unknown class");
                }
            } else {
                return Bad("unexpected record kind " + std::to_string(*kind));
            }
        }
    }

    std::optional<std::vector<SavedSlot>> Resolve() {
        std::vector<SavedSlot> result(slotCount_);
        for (std::size_t i = 0; i < slotCount_; ++i) {
            // A null element keeps its default entry, so positions in the result match positions
            // on the bar.
            if (!elements_[i])
                continue;
            const auto slot = slots_.find(*elements_[i]);
            if (slot == slots_.end())
                return Fail("slot " + std::to_string(i) + " refers to no slot record");
            SavedSlot& saved = result[i];
            saved.present = true;
            saved.expSkills = slot->second.expSkills;
            saved.delayTime = slot->second.delayTime;
            if (const auto& skillId = slot->second.skillId) {
                const auto skill = skills_.find(*skillId);
                if (skill == skills_.end())
                    return Fail("slot " + std::to_string(i) + " refers to no skill record");
                // Slots that refer to the same skill id share one Skill object, as they did when
                // written.
                saved.skill = skill->second;
            }
        }
        return result;
    }

    os::Reader r_;
    std::size_t slotCount_;
    std::int32_t libraryId_ = 0;
    std::int32_t arrayId_ = 0;
    std::optional<std::int32_t> slotClassId_;
    std::optional<std::int32_t> skillClassId_;
    std::vector<std::optional<std::int32_t>> elements_;
    std::map<std::int32_t, SlotRecord> slots_;
    std::map<std::int32_t, std::shared_ptr<Skill>> skills_;
};

}  // namespace

Bytes Write(const std::vector<std::shared_ptr<SkillSlot>>& slots) {
    Bytes out;
    os::Writer w(out);
    w.Raw(os::Header);

    w.Record(RecordType::BinaryLibrary);
    w.Int32(LibraryId);
    w.String(LibraryName);

    w.Record(RecordType::ClassWithMembersAndTypes);
    w.Int32(RootId);
    w.String(WindowClass);
    w.Int32(1);
    w.String(SlotsMember);
    w.Byte(Byte(BinaryType::Class));
    w.String(SlotArrayType);
    w.Int32(LibraryId);
    w.Int32(LibraryId);
    w.Record(RecordType::MemberReference);
    w.Int32(ArrayId);

    w.Record(RecordType::BinaryArray);
    w.Int32(ArrayId);
    w.Byte(static_cast<std::uint8_t>(os::BinaryArrayType::Single));
    w.Int32(1);
    // The length includes the empty slots, and Read accepts the file only for a bar of exactly
    // this size.
    w.Int32(static_cast<std::int32_t>(slots.size()));
    w.Byte(Byte(BinaryType::Class));
    w.String(SlotClass);
    w.Int32(LibraryId);
    // For slots A, null, null, B with one shared skill, the array holds reference 4, a run of 2
    // nulls and reference 5. That leaves nextId at 6, which becomes the skill's id.
    std::int32_t nextId = FirstSlotId;
    std::int32_t nullRun = 0;
    for (const auto& slot : slots) {
        if (!slot) {
            ++nullRun;
            continue;
        }
        if (nullRun > 0)
            WriteNulls(w, nullRun);
        nullRun = 0;
        w.Record(RecordType::MemberReference);
        w.Int32(nextId++);
    }
    // Empty slots at the end have no later slot to trigger the write; without this the array would
    // have fewer elements than its stated length.
    if (nullRun > 0)
        WriteNulls(w, nullRun);

    // Skills take their ids in the order the slots refer to them, after the slots.
    std::unordered_map<const Skill*, std::int32_t> skillIds;
    std::vector<const Skill*> skillOrder;
    // Counts again from the first slot id over the same list, skipping the same nulls, so each
    // record gets the id the array gave it.
    std::int32_t slotId = FirstSlotId;
    std::optional<std::int32_t> slotClass;
    for (const auto& slot : slots) {
        if (!slot)
            continue;
        if (!slotClass) {
            slotClass = slotId;
            WriteClass(w, slotId, SlotClass, SlotMembers);
        } else {
            WriteClassWithId(w, slotId, *slotClass);
        }
        ++slotId;
        w.Int32(slot->expSkills);
        if (const Skill* skill = slot->skill.get()) {
            // Keyed by address, so a skill object shared by several slots is written once, while
            // two separate objects with equal values get a record each.
            auto [it, added] = skillIds.emplace(skill, nextId);
            if (added) {
                ++nextId;
                skillOrder.push_back(skill);
            }
            w.Record(RecordType::MemberReference);
            w.Int32(it->second);
        } else {
            w.Record(RecordType::ObjectNull);
        }
        w.Single(slot->delayTime());
    }

    std::optional<std::int32_t> skillClass;
    // Follows the order in which ids were given, since walking the unordered map would give no
    // fixed order of records.
    for (const Skill* skill : skillOrder) {
        const std::int32_t id = skillIds[skill];
        if (!skillClass) {
            skillClass = id;
            WriteClass(w, id, SkillClass, SkillMembers);
        } else {
            WriteClassWithId(w, id, *skillClass);
        }
        w.UInt16(skill->mainId);
        w.UInt16(skill->subId);
    }

    w.Record(RecordType::MessageEnd);
    return out;
}

std::optional<std::vector<SavedSlot>> Read(const Bytes& bytes, std::size_t slotCount,
                                           std::string* error) {
    Parser parser(bytes, slotCount);
    auto result = parser.Run();
    // The reason is stored only on failure, and error may be null if the caller does not want it.
    if (!result && error)
        *error = parser.error;
    return result;
}

}  // namespace items::skill_hotkey_file
