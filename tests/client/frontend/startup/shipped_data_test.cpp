/*
 * Loads the data assets through the front-end fixture and checks the values a client would start
 * with: local addresses, switches that are off, and container sizes. Web addresses are full URLs
 * and go through HostOf, while the ping target and the server addresses are bare hosts and are
 * compared directly.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <string>

#include "frontend/data/account_data_so.h"
#include "frontend/startup/client_settings.h"
#include "frontend/startup/server_list_asset.h"
#include "frontend/web/web_addresses.h"
#include "items/containers/container_layout.h"
#include "items/panels/gui_texts_asset.h"
#include "tests/client/frontend/front_end_fixture.h"

namespace {

std::string HostOf(const std::string& url) {
    CURLU* u = curl_url();
    std::string host;
    char* text = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &text, 0) == CURLUE_OK) {
        host = text;
    }
    // curl_url_get allocates the text, so it is copied into host before this release. After a
    // failed parse the pointer is still null, which curl_free accepts.
    curl_free(text);
    curl_url_cleanup(u);
    return host;
}

// The repository's data folder, as the client ships it.
class ShippedDataTest : public fixtures::FrontEnd {};

TEST_F(ShippedDataTest, EveryAddressIsThisMachine) {
    auto web = frontend::WebAddresses::Load();
    for (const std::string& url : {web->accountApi, web->settingsDocument, web->ipEcho})
        EXPECT_EQ(HostOf(url), "127.0.0.1") << url;
    EXPECT_EQ(web->pingTarget, "127.0.0.1");
    auto servers = frontend::ServerListAsset::Load();
    EXPECT_EQ(servers->developmentServerAddress, "127.0.0.1");
    // Without this check an empty server list would pass, because the loop below would compare
    // nothing.
    ASSERT_FALSE(servers->mainServerAddress.empty());
    for (const auto& s : servers->mainServerAddress)
        EXPECT_EQ(s.loginAddress, "127.0.0.1");
}

TEST_F(ShippedDataTest, DeveloperSwitchesAndTheAdministratorFlagAreOff) {
    auto settings = frontend::ClientSettings::Load();
    EXPECT_FALSE(settings->isDev);
    EXPECT_FALSE(settings->isDevelopmentMode);
    EXPECT_FALSE(settings->isDevMode);
    EXPECT_FALSE(frontend::AccountDataSO::Load()->getAdminCredential());
}

TEST_F(ShippedDataTest, ContainersAndTextsLoad) {
    auto layout = items::ContainerLayout::Load();
    EXPECT_EQ(layout->Make("inventory")->GetSlots().size(), 24u);
    EXPECT_EQ(layout->Make("equipment")->GetSlots().size(), 7u);
    EXPECT_EQ(layout->Make("inventoryNPC")->GetSlots().size(), 48u);
    EXPECT_EQ(layout->Make("itemUpgrade")->GetSlots().size(), 2u);
    EXPECT_NO_THROW(items::GuiTextsAsset::Load());
}

}  // namespace
