/*
 * Checks how character data travels from the player's logic to the statistics window and the
 * gauges, and how stat requests and damage go the other way. Tests write into own->logic, step,
 * and read the labels; nothing on screen changes before a step. The window only asks the server
 * for points and waits for the character data to change. Two steps are the usual settling time,
 * because the experience text is one step behind its bar.
 */
#include "ui/hud/player_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/client/ui/hud/hud_fixture.h"

namespace {

using CharacterClassEnum = ZOR::Mobile::Enumerators::CharacterClassEnum;
using ZOR::Mobile::Enumerators::ActStateEnums;
using ZOR::Mobile::GameModels::CharStats;

class StatisticsTest : public fixtures::Hud {
protected:
    std::string Stat(const std::string& label) const { return Text("Stats/" + label); }
    bool ButtonsShown() const {
        for (const char* b : {"AddPow", "AddDex", "AddInt", "AddVit", "AddStm"}) {
            if (!Shown(std::string("Stats/") + b))
                return false;
        }
        return true;
    }
    // Not the negation of ButtonsShown, which would already hold with a single button missing.
    // This one demands that all five are gone.
    bool ButtonsHidden() const {
        for (const char* b : {"AddPow", "AddDex", "AddInt", "AddVit", "AddStm"}) {
            if (Shown(std::string("Stats/") + b))
                return false;
        }
        return true;
    }
};

TEST_F(StatisticsTest, TheWindowAndGaugesShowTheFixtureCharacter) {
    auto* own = AddPlayer(CharacterClassEnum::ShamanFemale);
    auto& logic = own->logic;
    // The name comes from outside: shown as typed, never as markup.
    logic.CharData->Name = "<b>Hero</b>";
    // The positions match the requests in the button test below: first Pow, second Str, third Spi,
    // fourth Dex, sixth Sta.
    logic.CharData->Stats = CharStats(10, 0, 8, 4, 0, 0);
    logic.SumItem.Stats = CharStats(3, 0, 0, 0, 0, 0);
    // The sums are written by hand, since the test supplies totals as well as parts: 10 of the
    // character's own and 3 from items make 13, shown as "13(+3)".
    logic.SumStats = CharStats(13, 0, 8, 4, 0, 0);
    logic.DamagePhysics = {20, 35};
    logic.DefenseSkill = 44;
    logic.SumPA = 5;
    logic.SumSA = 6;
    logic.SumMA = 7;
    logic.SumHit = 80;
    logic.SumAvoid = 90;
    logic.SumResistanceSkill.Fire = 1;
    logic.SumResistanceSkill.Electric = 2;
    logic.SumResistanceSkill.Wind = 3;
    logic.SumResistanceSkill.Ice = 4;
    logic.SumResistanceSkill.Poison = 5;
    // One step would be enough for the labels and bars, but the percentage needs the second.
    stepper.StepFrames(2);

    EXPECT_EQ(Stat("nameTxt"), "<b>Hero</b>");
    EXPECT_EQ(Stat("xpTxt"), "250/2000");
    // Pow with an equipment bonus, Spi and Dex without one, Str and Sta at 0.
    EXPECT_EQ(Stat("powStat"), "13(+3)");
    EXPECT_EQ(Stat("intStat"), "8(+0)");
    EXPECT_EQ(Stat("dexStat"), "4(+0)");
    // A stat at 0 is shown bare, while one above 0 carries its bonus even when that bonus is 0, as
    // in "8(+0)".
    EXPECT_EQ(Stat("vitStat"), "0");
    EXPECT_EQ(Stat("stmStat"), "0");
    EXPECT_EQ(Stat("lvlTxt"), "12");
    EXPECT_EQ(Stat("atkTxt"), "20~35");
    EXPECT_EQ(Stat("defTxt"), "44");
    EXPECT_EQ(Stat("meleeTxt"), "5");
    EXPECT_EQ(Stat("rangeTxt"), "6");
    EXPECT_EQ(Stat("nrgTxt"), "7");
    EXPECT_EQ(Stat("hpTxt"), "150/200");
    EXPECT_EQ(Stat("mpTxt"), "40/80");
    EXPECT_EQ(Stat("spTxt"), "10/20");
    EXPECT_EQ(Stat("hitRateTxt"), "80");
    EXPECT_EQ(Stat("avoidTxt"), "90");
    EXPECT_EQ(Stat("fireTxt"), "1");
    EXPECT_EQ(Stat("elecTxt"), "2");
    EXPECT_EQ(Stat("windTxt"), "3");
    EXPECT_EQ(Stat("iceTxt"), "4");
    EXPECT_EQ(Stat("poisonTxt"), "5");
    // Only the presence of a text is checked, so the wording of classes and schools can change
    // without touching this test.
    EXPECT_FALSE(Stat("classTxt").empty());
    EXPECT_FALSE(Stat("schoolTxt").empty());

    EXPECT_EQ(Text("Gauges/Level"), "Lvl. 12");
    EXPECT_EQ(Text("Gauges/HPText"), "150");
    // The health slider works in points, with the maximum of 200 as its range, while the
    // experience bars below take a fraction from 0 to 1.
    EXPECT_FLOAT_EQ(driver.SliderValue("Canvas/HUD/Gauges/HP"), 150);
    EXPECT_FLOAT_EQ(
        hub->gameObject().GetComponentInChildren<ui::CharacterInformatics>()->healthBar->maxValue(),
        200);
    EXPECT_FLOAT_EQ(driver.FillAmount("Canvas/HUD/Gauges/XpFill"), 0.125f);
    EXPECT_FLOAT_EQ(driver.FillAmount("Canvas/HUD/Stats/XpBar"), 0.125f);
    EXPECT_EQ(Text("Gauges/ExpText"), "12.50%");
    // Level and health are also copied into the statistics component and the hub, which other code
    // can ask without going through the window.
    EXPECT_EQ(statistics->level, 12);
    EXPECT_EQ(hub->level(), 12);
    EXPECT_FLOAT_EQ(statistics->currentHealth, 150);
}

TEST_F(StatisticsTest, ThePercentageTrailsTheBarByOneStep) {
    auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
    // Two steps bring bar and text to the same state, 250 of 2000, before the change whose delay
    // is measured.
    stepper.StepFrames(2);
    own->logic.CharData->SExperience = {1000, 2000};
    stepper.Step();
    EXPECT_FLOAT_EQ(driver.FillAmount("Canvas/HUD/Gauges/XpFill"), 0.5f);
    // The bar already stands at 1000 of 2000, but the text still shows the ratio of the step
    // before.
    EXPECT_EQ(Text("Gauges/ExpText"), "12.50%");
    stepper.Step();
    EXPECT_EQ(Text("Gauges/ExpText"), "50.00%");
}

TEST_F(StatisticsTest, AZeroMaximumShowsEmptyBarsNeverNaN) {
    auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
    auto& data = *own->logic.CharData;
    data.SHP = {0, 0};
    // A current value above a maximum of 0: dividing would give infinity, and 0 by 0 for the
    // health above would give NaN.
    data.SExperience = {500, 0};
    auto* gauge = engine::GameObject::Create("HpGauge");
    // The gauge drives the Image on its own object, so the two are added to the same one.
    auto* image = gauge->AddComponent<engine::Image>();
    gauge->AddComponent<ui::WorldSpaceHPGauge>();
    stepper.StepFrames(3);
    // NaN compares unequal to everything, so an exact comparison with 0 also catches it.
    EXPECT_EQ(driver.FillAmount("Canvas/HUD/Gauges/XpFill"), 0.0f);
    EXPECT_EQ(driver.FillAmount("Canvas/HUD/Stats/XpBar"), 0.0f);
    EXPECT_EQ(Text("Gauges/ExpText"), "0.00%");
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FALSE(std::isnan(driver.SliderValue("Canvas/HUD/Gauges/HP")));

    data.SHP = {50, 200};
    // The empty state does not stick: with a maximum again, 50 of 200 fills a quarter.
    stepper.Step();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}

// Plain division would give -5 for a maximum of -1 and would pass NaN on. The ratio is 0 in these
// cases, so a bar never receives a value it cannot draw.
TEST(FillRatio, IsEmptyWithoutAMaximumOrANumber) {
    EXPECT_FLOAT_EQ(ui::FillRatio(1, 4), 0.25f);
    EXPECT_EQ(ui::FillRatio(5, 0), 0.0f);
    EXPECT_EQ(ui::FillRatio(5, -1), 0.0f);
    EXPECT_EQ(ui::FillRatio(std::numeric_limits<float>::quiet_NaN(), 4), 0.0f);
    EXPECT_EQ(ui::FillRatio(1, std::numeric_limits<float>::infinity()), 0.0f);
}

TEST_F(StatisticsTest, StatButtonsAskTheServerAndDisappearWithTheLastPoint) {
    auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
    own->logic.CharData->StatsPoints = 5;
    stepper.StepFrames(2);
    EXPECT_EQ(Stat("statsPoints"), "5");
    ASSERT_TRUE(ButtonsShown());

    // Five points allow five taps of one point each. The recorded requests must come in the same
    // order as the names here.
    for (const char* b : {"AddPow", "AddDex", "AddInt", "AddVit", "AddStm"})
        driver.Tap(std::string("Canvas/HUD/Stats/") + b);
    // Int raises Spi and Vit raises Str, as the window labels them.
    const std::vector<CharStats> expected{CharStats(1, 0, 0, 0, 0, 0), CharStats(0, 0, 0, 1, 0, 0),
                                          CharStats(0, 0, 1, 0, 0, 0), CharStats(0, 1, 0, 0, 0, 0),
                                          CharStats(0, 0, 0, 0, 0, 1)};
    EXPECT_EQ(connection->statsRequests, expected);
    EXPECT_EQ(connection->sent.front(), "PlayerRequireStatsUpRequest");
    // Nothing changes until the server's answer updates the character.
    EXPECT_EQ(Stat("statsPoints"), "5");

    own->logic.CharData->StatsPoints = 0;
    stepper.Step();
    EXPECT_TRUE(ButtonsHidden());
    // The button is hidden by now, so its handler is called directly: it refuses by itself when no
    // points are left, and the count stays at five.
    stats->OnClickAddPow();
    EXPECT_EQ(connection->statsRequests.size(), 5u);
}

TEST_F(StatisticsTest, ARequestBeyondTheUnspentPointsIsNotSent) {
    auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
    own->logic.CharData->StatsPoints = 3;
    stepper.Step();
    // The sum of the request counts, not each stat: 2+2 is 4 and over the 3 points, so nothing at
    // all is sent. The next request adds up to exactly 3 and goes out unchanged.
    stats->RequireStatsUp(CharStats(2, 2, 0, 0, 0, 0));
    EXPECT_TRUE(connection->sent.empty());
    stats->RequireStatsUp(CharStats(1, 1, 0, 0, 0, 1));
    EXPECT_EQ(connection->statsRequests, std::vector<CharStats>{CharStats(1, 1, 0, 0, 0, 1)});
}

TEST_F(StatisticsTest, DamageShowsAPopUpOnlyWhileTheBodyIsValid) {
    auto* own = AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.Step();
    statistics->ReceiveDamage(30);
    EXPECT_EQ(popUps->shown, std::vector<std::int32_t>{30});
    // Damage is taken off the local character at once: 150 less 30 leaves 120.
    EXPECT_EQ(own->logic.GETHP(), 120);

    own->state = ActStateEnums::EM_ACT_DIE;
    // A dead body takes neither a pop-up nor a loss of health, so both checks below repeat the
    // values from before.
    statistics->ReceiveDamage(30);
    EXPECT_EQ(popUps->shown.size(), 1u);
    EXPECT_EQ(own->logic.GETHP(), 120);
}

TEST_F(StatisticsTest, TheFeedbackLineIsTheHubs) {
    AddPlayer(CharacterClassEnum::ArcherFemale);
    stepper.Step();
    statistics->MessageFeedback("Not now", ui::UITextControl::DISABLE);
    EXPECT_TRUE(Shown("MessageFeedback"));
    EXPECT_EQ(Text("MessageFeedback"), "Not now");
    // The line goes away by itself with time; 3.1 seconds is about 93 frames at this fixture's
    // rate.
    stepper.StepSeconds(3.1);
    EXPECT_FALSE(Shown("MessageFeedback"));
}

}  // namespace
