/*
 * Tests the panel that turns three text fields and a switch into game master requests. The parser
 * is checked first on its own, because each field must pass it before an item request goes out.
 * The panel tests then fill the fields, tap the buttons and read what the fixture's connection
 * recorded.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/toggle.h"
#include "tests/client/ui/chat/chat_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using ui::DxInCommand;

// An empty optional means that the text is refused as a whole, not that it counts as 0.
struct Parse {
    const char* text;
    std::optional<std::uint16_t> value;
};

class GameMasterParse : public ::testing::TestWithParam<Parse> {};

TEST_P(GameMasterParse, UnsignedSixteenBitOnly) {
    EXPECT_EQ(DxInCommand::ParseUInt16(GetParam().text), GetParam().value) << GetParam().text;
}

// 65535 is the largest value that fits and 65536 the first that does not. Leading zeros are
// harmless, so "007" is 7. Signs, spaces, hexadecimal and the full-width digit are refused,
// because only plain ASCII digits count.
INSTANTIATE_TEST_SUITE_P(Fields, GameMasterParse,
                         ::testing::Values(Parse{"0", 0}, Parse{"65535", 65535}, Parse{"007", 7},
                                           Parse{"65536", std::nullopt},
                                           Parse{"70000", std::nullopt}, Parse{"-1", std::nullopt},
                                           Parse{"+5", std::nullopt}, Parse{" 5", std::nullopt},
                                           Parse{"5 ", std::nullopt}, Parse{"", std::nullopt},
                                           Parse{"5a", std::nullopt}, Parse{"0x10", std::nullopt},
                                           Parse{"１", std::nullopt}));

class GameMasterPanel : public fixtures::Chat {
protected:
    GameMasterPanel() {
        auto* canvas = &engine::RectTransform::Of(*driver.Find("Canvas"));
        auto& panel = engine::RectTransform::Create("Admin", canvas);
        // Wired while inactive, so the command component wakes with its connection, fields and
        // buttons in place.
        panel.gameObject().SetActive(false);
        auto* gm = panel.gameObject().AddComponent<DxInCommand>();
        // The same connection the fixture records from, so each request shows up in its sent list.
        gm->connection = connection;
        gm->genItemMainID = Field("Main", panel);
        gm->genItemSubID = Field("Sub", panel);
        gm->genItemQuantity = Field("Quantity", panel);
        gm->executeGI = Button("Generate", panel, {0, -200});
        // Given neither size nor image to tap, which is why the test sets the switch in code.
        auto& toggle = engine::RectTransform::Create("KickAll", &panel);
        gm->kickAll = toggle.gameObject().AddComponent<engine::Toggle>();
        gm->executeKick = Button("Kick", panel, {0, -300});
        panel.gameObject().SetActive(true);
        panelCommand = gm;
    }
    // These fields are filled through SetText and never tapped, so they need no size or image.
    engine::InputField* Field(const char* name, engine::RectTransform& parent) {
        auto& rect = engine::RectTransform::Create(name, &parent);
        return rect.gameObject().AddComponent<engine::InputField>();
    }
    // A tap needs an area to hit, hence the size and the image. The two buttons are 60 high and
    // 100 apart, so they do not overlap.
    engine::Button* Button(const char* name, engine::RectTransform& parent, engine::Vector2 at) {
        auto& rect = engine::RectTransform::Create(name, &parent);
        rect.SetSizeDelta({100, 60});
        rect.SetAnchoredPosition(at);
        rect.gameObject().AddComponent<engine::Image>();
        return rect.gameObject().AddComponent<engine::Button>();
    }
    // Overwrites all three fields, so nothing from an earlier round of a loop remains.
    void Fill(const char* main, const char* sub, const char* quantity) {
        panelCommand->genItemMainID->SetText(main);
        panelCommand->genItemSubID->SetText(sub);
        panelCommand->genItemQuantity->SetText(quantity);
    }

    DxInCommand* panelCommand = nullptr;
};

TEST_F(GameMasterPanel, GeneratesTheItemFromTheThreeFields) {
    Fill("5", "12", "3");
    driver.Tap("Canvas/Admin/Generate");
    EXPECT_EQ(connection->sent, Strings{"GenerateItem 5/12 x3"});
}

TEST_F(GameMasterPanel, AFieldOutOfRangeOrWithALetterSendsNothing) {
    // Each round spoils one field and leaves the other two valid, so a single bad field must stop
    // the request. Cut to 16 bits, 70000 would pass as 4464.
    for (auto fields : {std::vector<const char*>{"5", "12", "70000"},
                        {"5a", "12", "3"},
                        {"5", "", "3"},
                        {"5", "-1", "3"}}) {
        Fill(fields[0], fields[1], fields[2]);
        driver.Tap("Canvas/Admin/Generate");
    }
    EXPECT_TRUE(connection->sent.empty());
}

TEST_F(GameMasterPanel, KickAllOnlyWhileTheSwitchIsOn) {
    // The first tap shows that the button alone does nothing; the second differs only in the
    // switch.
    driver.Tap("Canvas/Admin/Kick");
    EXPECT_TRUE(connection->sent.empty());
    panelCommand->kickAll->SetIsOn(true);
    driver.Tap("Canvas/Admin/Kick");
    EXPECT_EQ(connection->sent, Strings{"GMKickAllUserRequest"});
}

}  // namespace
