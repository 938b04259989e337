/*
 * Checks that caption placeholders are filled by plain replacement and that fresh texts already
 * have full-length arrays.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/panels/gui_xml.h"

namespace {

TEST(GuiXmlTest, PrintMsgTextReplacesEveryPlaceholder) {
    struct Case {
        const char* msg;
        const char* value;
        const char* expected;
    };
    // The last row shows that an inserted value isn't scanned again: "has %s inside" keeps its own
    // %s, where replacing until none was left would never finish.
    for (const Case& c :
         {Case{"Drop %s?", "SWORD", "Drop SWORD?"}, Case{"%s and %s", "A", "A and A"},
          Case{"No placeholder", "A", "No placeholder"}, Case{"Keeps %d", "A", "Keeps %d"},
          Case{"%s", "", ""}, Case{"Value %s", "has %s inside", "Value has %s inside"}}) {
        EXPECT_EQ(items::GuiXML::PrintMsgText(c.msg, c.value), c.expected) << c.msg;
    }
}

TEST(GuiXmlTest, PrintMsgTextNumReplacesTheNumberPlaceholder) {
    EXPECT_EQ(items::GuiXML::PrintMsgTextNum("%d of %d, %s", "3"), "3 of 3, %s");
}

TEST(GuiXmlTest, TheCaptionArraysHoldTheIndexedEntriesByDefault) {
    items::GuiTexts texts;
    EXPECT_EQ(texts.MODAL_BUTTON.size(), items::GuiTexts::ModalButtonCount);
    EXPECT_EQ(texts.PLAYINTERFACE_5.size(), items::GuiTexts::PlayInterface5Count);
}

}  // namespace
