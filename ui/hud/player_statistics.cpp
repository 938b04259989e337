/*
 * Shows the own player's numbers on the HUD gauges and in the statistics window. Data is pulled,
 * not pushed: on each fixed step PlayerStatistics reads the character logic on its own object and
 * rewrites bars and labels, so a change made elsewhere appears at the next step. Input goes the
 * other way: the stat buttons send a request to the server, and damage is handed to the rule
 * engine, without touching the display. Widgets may be missing, and the helpers then skip them.
 */
#include "ui/hud/player_statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/markup.h"
#include "models/helpers/game_helper.h"
#include "models/rules/char_logic.h"
#include "protocol/messages/requests/combat_requests.h"
#include "ui/hud/ui_hud_functions.h"
#include "world/actors/i_local_player.h"
#include "world/actors/i_pop_up_damage.h"

namespace ui {

namespace {

using ZOR::Mobile::GameModels::CharLogic;
using ZOR::Mobile::GameModels::CharStats;
using ZOR::Mobile::Helper::GameHelper;

// The text goes to the label as it is, markup included, so a caller with free text must escape it
// first.
void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Numbers come here; a std::string picks the plain overload above, since a non-template wins an
// equal match.
template <class T>
void Show(const engine::Ref<engine::Label>& label, T number) {
    Show(label, fmt::format("{}", number));
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider)
        slider->SetValue(value);
}

void SetSliderMax(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider)
        slider->SetMaxValue(value);
}

void SetFill(const engine::Ref<engine::Image>& image, float curr, float max) {
    if (image)
        image->SetFillAmount(FillRatio(curr, max));
}

// The summed stat, and the equipment's bonus after it while the stat with equipment is not 0.
std::string StatText(std::uint16_t sum, std::uint16_t withItems, std::uint16_t fromItems) {
    // With a sum of 30, 35 with items and 5 from items, the text is "30(+5)"; with 0 with items it
    // is just "30".
    if (withItems == 0)
        return fmt::format("{}", sum);
    return fmt::format("{}(+{})", sum, fromItems);
}

// Looks the hub up on each call, so a hub or player that appears later is found; null while either
// is missing.
world::ILocalPlayer* OwnPlayer() {
    UIHUDFunctions* hub = UIHUDFunctions::Instance.get();
    return hub ? hub->LocalPlayer() : nullptr;
}

}  // namespace

float FillRatio(float current, float maximum) {
    // Written as a negated comparison so that a NaN maximum is caught too. The ratio is not
    // clamped: 150 of 100 gives 1.5, and 25 of 100 gives 0.25.
    if (!(maximum > 0.0f) || !std::isfinite(current) || !std::isfinite(maximum))
        return 0.0f;
    return current / maximum;
}

void CharacterInformatics::SetHealth(float value) {
    SetSlider(healthBar, value);
}
void CharacterInformatics::SetMana(float value) {
    SetSlider(manaBar, value);
}
void CharacterInformatics::SetSP(float value) {
    SetSlider(spBar, value);
}
void CharacterInformatics::SetExp(float value) {
    SetSlider(expBar, value);
}
void CharacterInformatics::SetMaxHealth(float value) {
    SetSliderMax(healthBar, value);
}
void CharacterInformatics::SetMaxMana(float value) {
    SetSliderMax(manaBar, value);
}
void CharacterInformatics::SetMaxSP(float value) {
    SetSliderMax(spBar, value);
}
void CharacterInformatics::SetMaxExp(float value) {
    SetSliderMax(expBar, value);
}
// Takes both numbers because a filled image needs a ratio, while the experience slider above holds
// the raw value and its maximum.
void CharacterInformatics::SetXp(float curr, float max) {
    SetFill(frontXpBar, curr, max);
}

void DisplayStats::SetXp(float curr, float max) {
    SetFill(xpBar, curr, max);
}

void DisplayStats::SetAtr(float value) {
    SetSlider(atrBar, value);
}

// The check against the character's points only spares a useless request: with 3 points a total of
// 1 is sent, a total of 5 is not. The points are not reduced here, so the window keeps showing the
// old count until the character data changes.
void DisplayStats::RequireStatsUp(const CharStats& stats) {
    world::ILocalPlayer* player = OwnPlayer();
    if (!player)
        return;
    const std::int32_t points = player->GetCharLogic().CharData->StatsPoints;
    if (points <= 0 || stats.GetTotal() > points)
        return;
    ZOR::Mobile::Server::Shared::Models::Requests::PlayerRequireStatsUpRequest request;
    request.Stats = stats;
    connection->SendMessage(request);
}

// The constructor's arguments are positional: Pow is first, Str second, Spi third, Dex fourth and
// Sta sixth. A 1 in the wrong place would spend the point on another stat.
void DisplayStats::OnClickAddPow() {
    RequireStatsUp(CharStats(1, 0, 0, 0, 0, 0));
}
void DisplayStats::OnClickAddDex() {
    RequireStatsUp(CharStats(0, 0, 0, 1, 0, 0));
}
void DisplayStats::OnClickAddInt() {
    RequireStatsUp(CharStats(0, 0, 1, 0, 0, 0));
}
void DisplayStats::OnClickAddVit() {
    RequireStatsUp(CharStats(0, 1, 0, 0, 0, 0));
}
void DisplayStats::OnClickAddStm() {
    RequireStatsUp(CharStats(0, 0, 0, 0, 0, 1));
}

// These references are taken once, so later methods test them before use instead of searching
// again.
void PlayerStatistics::Awake() {
    characterInfo = engine::Object::FindObjectOfType<CharacterInformatics>(true);
    UIFunctions = UIHUDFunctions::Instance;
    displayStats = engine::Object::FindObjectOfType<DisplayStats>(true);
}

void PlayerStatistics::Start() {
    // The player component must sit on the same object as this one; without it nothing is filled.
    auto* player = GetComponent<world::ILocalPlayer>();
    if (!player)
        return;
    const CharLogic& logic = player->GetCharLogic();
    // Fills the bars at once instead of leaving the scene's values up until the first fixed step.
    FillGauges(logic);
    if (UIHUDFunctions* hub = UIFunctions.get())
        hub->charClass = logic.GETCLASS();
}

void PlayerStatistics::FillGauges(const CharLogic& logic) {
    CharacterInformatics* gauges = characterInfo.get();
    if (!gauges)
        return;
    // Each maximum is set before its value, because a slider that clamps to its range would cut a
    // new value at the old maximum: 500 HP would stop at 100 if the maximum were still 100.
    gauges->SetMaxHealth(logic.GETMAXHP());
    gauges->SetHealth(logic.GETHP());
    gauges->SetMaxMana(logic.GETMAXMP());
    gauges->SetMana(logic.GETMP());
    gauges->SetMaxSP(logic.GETMAXSP());
    gauges->SetSP(logic.GETSP());
    // In the experience range, Max is the amount to reach and Min the progress so far, not a lower
    // bound.
    gauges->SetMaxExp(static_cast<float>(logic.CharData->SExperience.Max));
    gauges->SetExp(static_cast<float>(logic.CharData->SExperience.Min));
}

void PlayerStatistics::FixedUpdate() {
    auto* player = GetComponent<world::ILocalPlayer>();
    if (!player)
        return;
    const CharLogic& logic = player->GetCharLogic();
    FillGauges(logic);
    if (CharacterInformatics* gauges = characterInfo.get()) {
        Show(gauges->levelText, "Lvl. " + std::to_string(logic.GETLEVEL()));
        Show(gauges->hpText, logic.GETHP());
        Show(gauges->manaText, logic.GETMP());
        Show(gauges->spText, logic.GETSP());
        // Read before this step's fill below, so the percentage trails the bar by one step.
        const float fill = gauges->frontXpBar ? gauges->frontXpBar->fillAmount() : 0.0f;
        // The fill is a fraction, so 0.25 is shown as "25.00%".
        Show(gauges->expText, fmt::format("{:.2f}%", fill * 100.0f));
    }
    RefreshWindow(logic);
    // These fields are copies for display or inspection. Writing to them does not change the
    // character, and the next step overwrites them.
    maxHealth = logic.GETMAXHP();
    currentHealth = logic.GETHP();
    currentMana = logic.GETMP();
    currentSp = logic.GETSP();
    currentExp = static_cast<float>(logic.CharData->SExperience.Min);
    maxExp = static_cast<float>(logic.CharData->SExperience.Max);
    level = logic.GETLEVEL();
}

// Expects CharData to be set. The gauges' experience image is filled even when there is no window,
// which is why the window is tested twice instead of returning at the top.
void PlayerStatistics::RefreshWindow(const CharLogic& logic) {
    const auto& data = *logic.CharData;
    const auto curr = static_cast<float>(data.SExperience.Min);
    const auto next = static_cast<float>(data.SExperience.Max);
    DisplayStats* window = displayStats.get();
    if (window) {
        // Names are free text, so markup characters in them are escaped to appear literally
        // instead of styling the label.
        Show(window->nameTxt, engine::EscapeMarkup(data.Name));
        window->SetXp(curr, next);
    }
    if (CharacterInformatics* gauges = characterInfo.get())
        gauges->SetXp(curr, next);
    if (!window)
        return;
    Show(window->xpTxt, fmt::format("{}/{}", data.SExperience.Min, data.SExperience.Max));

    const CharStats sum = logic.SumStats;
    const CharStats withItems = logic.GETSTATS_ADD();
    const CharStats fromItems = logic.GETSTATS_ITEM();
    // The labels for int, vit and stm show Spi, Str and Sta, the same pairing the add buttons use.
    Show(window->powStat, StatText(sum.Pow, withItems.Pow, fromItems.Pow));
    Show(window->dexStat, StatText(sum.Dex, withItems.Dex, fromItems.Dex));
    Show(window->intStat, StatText(sum.Spi, withItems.Spi, fromItems.Spi));
    Show(window->vitStat, StatText(sum.Str, withItems.Str, fromItems.Str));
    Show(window->stmStat, StatText(sum.Sta, withItems.Sta, fromItems.Sta));
    Show(window->statsPoints, data.StatsPoints);
    // The add buttons are visible only while points remain, matching the test in RequireStatsUp.
    for (const auto& button : window->statsBtns) {
        if (button)
            button->SetActive(data.StatsPoints > 0);
    }

    Show(window->lvlTxt, logic.GETLEVEL());
    Show(window->atkTxt, fmt::format("{0}~{1}", logic.GETFORCE_LOW(), logic.GETFORCE_HIGH()));
    Show(window->defTxt, logic.DefenseSkill);
    Show(window->meleeTxt, logic.SumPA);
    Show(window->rangeTxt, logic.SumSA);
    Show(window->nrgTxt, logic.SumMA);
    Show(window->hpTxt, fmt::format("{}/{}", logic.GETHP(), logic.GETMAXHP()));
    Show(window->mpTxt, fmt::format("{}/{}", logic.GETMP(), logic.GETMAXMP()));
    Show(window->spTxt, fmt::format("{}/{}", logic.GETSP(), logic.GETMAXSP()));
    Show(window->hitRateTxt, logic.SumHit);
    Show(window->avoidTxt, logic.SumAvoid);

    const auto& resistance = logic.SumResistanceSkill;
    Show(window->fireTxt, resistance.Fire);
    Show(window->elecTxt, resistance.Electric);
    Show(window->windTxt, resistance.Wind);
    Show(window->iceTxt, resistance.Ice);
    Show(window->poisonTxt, resistance.Poison);

    Show(window->schoolTxt, GameHelper::GetSchoolNameBySchoolEnum(data.School));
    Show(window->classTxt, GameHelper::GetCharacterClassName(logic.GETCLASS()));
    Show(window->lpTxt, lifePoint);
    Show(window->contribTxt, contributionPoint);
    Show(window->rankTxt, rank);
    Show(window->statusTxt, statusAttribute);
    Show(window->pkScorTxt, pkScore);
    Show(window->pkDeathTxt, pkDeath);
    Show(window->pkResuTxt, pkResurection);
    // The same value drives the status label and this slider.
    window->SetAtr(statusAttribute);
}

void PlayerStatistics::MessageFeedback(const std::string& message, const engine::Color& textColor) {
    if (UIHUDFunctions* hub = UIFunctions.get())
        hub->MessageFeedback(message, textColor);
}

void PlayerStatistics::ReceiveDamage(std::int32_t damage) {
    auto* player = GetComponent<world::ILocalPlayer>();
    // An invalid body takes neither the pop-up nor the loss.
    if (!player || !player->IsValidBody())
        return;
    // The pop-up gets the amount unclamped, and a missing pop-up service does not stop the damage.
    if (world::IPopUpDamage* popUp = world::IPopUpDamage::Instance.get())
        popUp->DoPopUpDamage(damage, transform());
    // The rule engine takes 16 bits, so the amount is clamped before the cast. Cast directly,
    // 70000 would wrap to 4464 and -5 would become 65531; clamped, they are 65535 and 0.
    player->GetCharLogic().RECEIVE_DAMAGE(
        static_cast<std::uint16_t>(std::clamp(damage, 0, 0xFFFF)));
}

// Finds the player through the hub, so this component can sit on any object that has an image.
// While there is no player the last fill stays.
void WorldSpaceHPGauge::FixedUpdate() {
    auto* image = GetComponent<engine::Image>();
    UIHUDFunctions* hub = UIHUDFunctions::Instance.get();
    world::ILocalPlayer* player = hub ? hub->LocalPlayer() : nullptr;
    if (!image || !player)
        return;
    const CharLogic& logic = player->GetCharLogic();
    image->SetFillAmount(FillRatio(logic.GETHP(), logic.GETMAXHP()));
}

}  // namespace ui
