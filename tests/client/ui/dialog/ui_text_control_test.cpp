/*
 * Looks up text colours by exact, case-sensitive row name: DISABLE gives the RED value, while a
 * lower-case spelling gives nullopt and no default colour.
 */
#include "ui/dialog/ui_text_control.h"

#include <gtest/gtest.h>

namespace {

using ui::UITextControl;

TEST(UITextControl, ColoursAreFoundByTheirRowNames) {
    EXPECT_EQ(UITextControl::ByName("DISABLE"), UITextControl::RED);
    EXPECT_EQ(UITextControl::ByName("PALEGREEN"), UITextControl::PALEGREEN);
    EXPECT_EQ(UITextControl::ByName("WHITEHAIR"), UITextControl::WHITEHAIR);
    EXPECT_EQ(UITextControl::ByName("disable"), std::nullopt);
    EXPECT_EQ(UITextControl::ByName(""), std::nullopt);
}

}  // namespace
