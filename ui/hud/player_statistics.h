#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "models/enums/character_enums.h"
#include "models/shared/char_stats.h"
#include "ui/hud/game_connection.h"

namespace ZOR::Mobile::GameModels {
class CharLogic;
}

namespace ui {

class UIHUDFunctions;

// current / maximum for a bar's fill; an empty bar for a maximum of 0 (or no number at all).
float FillRatio(float current, float maximum);

// The HUD gauges: HP, MP, SP and experience.
class CharacterInformatics : public engine::Component {
public:
    engine::Ref<engine::Slider> healthBar, manaBar, spBar, expBar;
    engine::Ref<engine::Label> hpText, manaText, spText;
    engine::Ref<engine::Image> frontXpBar, backXpBar;
    engine::Ref<engine::Label> levelText, expText;

    void SetHealth(float value);
    void SetMana(float value);
    void SetSP(float value);
    void SetExp(float value);
    void SetMaxHealth(float value);
    void SetMaxMana(float value);
    void SetMaxSP(float value);
    void SetMaxExp(float value);
    void SetXp(float curr, float max);
};

// The character statistics window and its stat-point buttons.
class DisplayStats : public engine::Component {
public:
    using CharStats = ZOR::Mobile::GameModels::CharStats;

    engine::Ref<engine::Label> nameTxt, xpTxt, powStat, dexStat, intStat, vitStat, stmStat,
        statsPoints, lvlTxt, atkTxt, defTxt, meleeTxt, rangeTxt, nrgTxt, hpTxt, mpTxt, spTxt,
        hitRateTxt, avoidTxt, dayTxt, fireTxt, elecTxt, windTxt, iceTxt, poisonTxt, schoolTxt,
        classTxt, lpTxt, contribTxt, rankTxt, statusTxt, pkScorTxt, pkDeathTxt, pkResuTxt;
    engine::Ref<engine::Image> xpBar;
    engine::Ref<engine::Slider> atrBar;
    std::vector<engine::Ref<engine::GameObject>> statsBtns;

    std::shared_ptr<IGameConnection> connection = IGameConnection::Client();

    void SetXp(float curr, float max);
    void SetAtr(float value);

    // Asks the server to spend points; nothing when the own character has too few.
    void RequireStatsUp(const CharStats& stats);
    void OnClickAddPow();
    void OnClickAddDex();
    void OnClickAddInt();  // raises Spi
    void OnClickAddVit();  // raises Str
    void OnClickAddStm();  // raises Sta
};

// The local player's numbers on screen, refreshed each fixed step; on the player's object.
class PlayerStatistics : public engine::Component {
public:
    using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;

    engine::Ref<DisplayStats> displayStats;
    engine::Ref<UIHUDFunctions> UIFunctions;
    float maxHealth = 0, currentHealth = 0, currentMana = 0, currentSp = 0;
    float currentExp = 0, maxExp = 0;
    std::int32_t level = 0;
    std::int32_t school = 0;
    CharacterClassEnum charClass{};
    // Scene values nothing writes.
    std::int32_t lifePoint = 0, contributionPoint = 0;
    std::string rank;
    float statusAttribute = 0;
    std::int32_t pkScore = 0, pkDeath = 0, pkResurection = 0;
    engine::Ref<CharacterInformatics> characterInfo;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The HUD feedback line for 3 seconds.
    void MessageFeedback(const std::string& message, const engine::Color& textColor);
    // Damage taken by the own player: a pop-up, then the rule engine; nothing with an invalid
    // body.
    void ReceiveDamage(std::int32_t damage);

private:
    void FillGauges(const ZOR::Mobile::GameModels::CharLogic& logic);
    void RefreshWindow(const ZOR::Mobile::GameModels::CharLogic& logic);
};

// A filled image over the own player showing its HP.
class WorldSpaceHPGauge : public engine::Component {
public:
    void FixedUpdate() override;
};

// Kept for the scenes that carry it; it does nothing.
class LevelSystem : public engine::Component {};

}  // namespace ui
