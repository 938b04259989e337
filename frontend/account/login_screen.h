#pragma once

#include <string>

namespace frontend {

struct LoginScreenAddresses {
    std::string settingsBase;  // the gate's apiUrl, ending with its separator
    std::string ipEcho;
    std::string website;  // the outside-link buttons' page
};

// The login scene's objects, under the root "ClientLoginTemp" (a canvas):
//   LoginPanel/{GameIdField, PasswordField/Eye, LoginButton, Response/Text, SettingsButton,
//               LinkButton, SoundButton, AutoLoginButton (developer mode only)}
//   RegisterPanel/{UsernameField, PasswordField/Show, ConfirmPasswordField/Show, PincodeField,
//                  ConfirmPincodeField, EmailAddressField, RegisterButton, Response/Text,
//                  BackButton, SettingsButton, LinkButton}
//   ServerSelect/{Servers/ServerButton(Indicator, Text), ServerPanels/ServerPanel(Text,
//                 ConnectButton, Channels/Channel1..3(Indicator, Text))}, one button and
//                 panel per server-list entry,
//   LoginBG, RegisterBG, MainScreen, WebLoader, InitialLoader,
//   Gate/{Notice, DownloadButton, UpdateButton}, Dialog, PanelBlocker
void BuildLoginScreen(const LoginScreenAddresses& addresses);

// The warning scene, root "GameSessionPrompt" with "Description" and "Countdown".
void BuildSessionPrompt();

}  // namespace frontend
