// One rule-engine step of a busy server area: 3,000 monsters and 1,000 characters, each with three
// buffs and a burn. Reports the time per step and the bytes of per-step state.
#include <benchmark/benchmark.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "models/character/char_data.h"
#include "models/character/default_char_set.h"
#include "models/definitions/crow.h"
#include "models/definitions/item_object.h"
#include "models/definitions/skill_base.h"
#include "models/rules/char_logic.h"
#include "models/rules/mob_logic.h"

namespace {

using namespace ZOR::Mobile::GameModels;
using namespace ZOR::Mobile::Enumerators;
using ZOR::Mobile::GameEntitiesDTM::ItemObject;

constexpr float kStep = 1.0f / 30.0f;

// Definitions shared by every character, as the item and skill tables are.
struct Tables {
    DefaultCharSet constants;
    std::map<std::pair<std::uint16_t, std::uint16_t>, ItemObject> items;
};

// A character engine whose constants and items come from shared tables. It keeps only a reference,
// so the tables must outlive it; BM_RulesStep declares them before the engines for that reason.
class BenchEngine : public CharLogic {
public:
    explicit BenchEngine(const Tables& tables) : tables_(tables) {}
    const DefaultCharSet& GameLogicConst() const override { return tables_.constants; }
    // Goes from slot to equipped entry to item definition through the overload below. An empty
    // slot gives null, and so does an equipped id that the tables do not list.
    const ItemObject* GetItemData(SimpleSlotEnum slot) const override {
        const auto entry = CharData->GetEquippedItem(static_cast<std::size_t>(slot));
        return entry ? GetItemData(entry->Id) : nullptr;
    }
    // The pointer refers to the map's own element, so it stays valid as long as that item is not
    // erased.
    const ItemObject* GetItemData(const SNativeID& id) const override {
        const auto found = tables_.items.find({id.MainId, id.SubId});
        return found == tables_.items.end() ? nullptr : &found->second;
    }

private:
    const Tables& tables_;
};

Tables MakeTables() {
    Tables tables;
    DefaultCharSet& c = tables.constants;
    c.MaxLevel = 50;
    c.EXPTable.assign(50, 10000);
    c.HPIncreasePer = 0.02f;
    c.MPIncreasePer = 0.01f;
    c.SPIncreasePer = 0.05f;
    c.HPIncrease = 2.0f;
    c.MaxAttackRangeShort = 2;
    // The only class in the tables; the characters in BM_RulesStep are created with the same one.
    CharacterSetDatum datum;
    datum.EmClass = CharacterClassEnum::SwordsmanMale;
    PlayerConstant& k = datum.CharConstant;
    k.RunVelocity = 10.0f;
    k.HP_Str = 3.5f, k.MP_Spi = 1.2f, k.SP_Sta = 2.5f, k.Hit_Dex = 1.1f, k.Avoid_Dex = 0.9f;
    k.Defense_Dex = 0.6f, k.PA_Pow = 1.7f, k.PA_Dex = 0.4f, k.SA_Dex = 0.7f, k.MA_Spi = 0.9f;
    k.Conv_AP = 1.1f, k.Conv_DP = 1.2f, k.Conv_PA = 1.0f, k.Conv_SA = 0.9f;
    k.Begin_AP = 6.0f, k.Begin_DP = 4.0f, k.LevelUp_AP = 1.6f, k.LevelUp_DP = 0.9f;
    k.Begin_Stats = CharStats(14, 12, 4, 7, 3, 10);
    k.LevelUp_Stats = CharFloatStats(1.8f, 1.4f, 0.3f, 0.7f, 0.2f, 1.2f);
    c.ClassInit0.push_back(datum);

    // The keys {2, 2} and {1, 1} are the ids that BM_RulesStep equips, so both lookups find a
    // definition.
    ItemObject& sword = tables.items[{2, 2}];
    sword.type = ItemTypeEnum::Sword;
    sword.attackType = ItemAttackType::Sword;
    sword.damage = PAData(12, 18);
    ItemObject& helmet = tables.items[{1, 1}];
    helmet.type = ItemTypeEnum::Helmet;
    helmet.defense = 5;
    return tables;
}

// Three buffs and a burn: the load of a character or monster in a fight.
template <typename Engine>
void AddTypicalEffects(Engine& engine) {
    // Works for monsters and characters alike, as both expose SkillFact and StateBlows. The buffs
    // land in entries 0, 4 and 8, with gaps between them, and carry the distinct ids 30/0, 30/1
    // and 30/2.
    for (std::size_t slot = 0; slot < 3; ++slot) {
        SkillFact& fact = engine.SkillFact[slot * 4];
        fact.SNativeID = SNativeID(30, static_cast<std::uint16_t>(slot));
        // About 30 million times kStep, far longer than the time a run steps through.
        fact.Age = 1.0e6f;
        fact.EmType = SkillEMTypesEnum::EMFOR_DEFENSE;
        fact.MVar = 5.0f;
        fact.SkillImpacts[0].AddOn = SkillImpactAddOnEnum::EMIMPACTA_HITRATE;
        fact.SkillImpacts[0].AddOnVar = 3.0f;
        fact.SkillImpacts[1].AddOn = SkillImpactAddOnEnum::EMIMPACTA_DAMAGE_RATE;
        fact.SkillImpacts[1].AddOnVar = 0.1f;
        fact.SkillSpecs[0].Spec = SkillSpecAddOnEnum::EMSPECA_MOVEVELO;
        fact.SkillSpecs[0].SpecVar1 = 0.1f;
    }
    StateBlow& burn = engine.StateBlows[1];
    burn.blow = StateBlowEnum::EMBLOW_BURN;
    burn.age = 1.0e6f;
    burn.stateVar2 = -1.0f;
}

void BM_RulesStep(benchmark::State& state) {
    const Tables tables = MakeTables();

    // The definitions are shared; what is counted from here on is the engines' own state.
    auto crow = std::make_shared<Crow>();
    crow->Hp = 5000;
    crow->Mp = 500;
    crow->Sp = 300;
    crow->Defense = 30;
    crow->CrowAttack.resize(2);
    // Starts after the tables and the shared monster definition are built, which keeps them out of
    // the working set. The optional lets the counter end before the timed loop, while the engines
    // live on.
    std::optional<bench::HeapCounter> counter(std::in_place);
    std::vector<MobLogic> mobs(3000);
    for (MobLogic& mob : mobs) {
        // All 3,000 monsters point at one definition, so its memory does not grow with their
        // number.
        mob.CrowData = crow;
        mob.InstantiateData();
        mob.InitializeData();
        AddTypicalEffects(mob);
    }

    // A deque leaves existing elements in place when it grows, so no engine has to be moved or
    // copied while the 1,000 are added.
    std::deque<BenchEngine> characters;
    for (int i = 0; i < 1000; ++i) {
        BenchEngine& engine = characters.emplace_back(tables);
        auto data = std::make_shared<DTM::CharData>();
        data->Class = CharacterClassEnum::SwordsmanMale;
        data->Level = 20;
        // Seven slots, of which only the first two are filled: the helmet 1/1 and the sword 2/2.
        data->EquippedItemsData.resize(7);
        data->EquippedItemsData[0] = std::make_shared<Item::ItemInfo>(SNativeID(1, 1));
        data->EquippedItemsData[1] = std::make_shared<Item::ItemInfo>(SNativeID(2, 2));
        engine.ResetData();
        engine.Initialize(data);
        AddTypicalEffects(engine);
    }

    // Read before the reset, which destroys the counter. The vector's and deque's own storage is
    // on the heap too, so the engine objects are included along with what they allocate.
    const std::int64_t workingSet = counter->Since().liveBytes();
    counter.reset();

    // One step updates every monster and then every character. The timed loop and the allocation
    // count share it, so both figures describe the same work.
    auto step = [&] {
        for (MobLogic& mob : mobs)
            mob.UpdateData(kStep, true);
        for (BenchEngine& engine : characters)
            engine.UpdateData(kStep, 1.0f, true);
        // Makes the compiler treat the engines' memory as observed, so it cannot drop the updates'
        // writes as unused.
        benchmark::ClobberMemory();
    };
    for (auto _ : state)
        step();
    // Runs after the timed loop, which keeps the cost of counting out of the reported time.
    state.counters["allocs/step"] = bench::AllocationsPerRun(step, 4);
    state.counters["engines"] = static_cast<double>(mobs.size() + characters.size());
    // Bytes of per-step state: the engines and everything they hold on the heap.
    state.counters["working_set_bytes"] = static_cast<double>(workingSet);
    // The bare object sizes, without heap data; working_set_bytes covers both.
    state.counters["mob_bytes"] = static_cast<double>(sizeof(MobLogic));
    state.counters["character_bytes"] = static_cast<double>(sizeof(BenchEngine));
}
BENCHMARK(BM_RulesStep)->Unit(benchmark::kMicrosecond);

}  // namespace
