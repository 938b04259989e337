#pragma once

namespace frontend {

// Preview templates the scene takes from the resources, with bare stand-ins when absent.
namespace CharacterTemplates {
inline constexpr const char* SelectMale = "Characters/SelectMale";
inline constexpr const char* SelectFemale = "Characters/SelectFemale";
inline constexpr const char* CreateMale = "Characters/CreateMale";
inline constexpr const char* CreateFemale = "Characters/CreateFemale";
}  // namespace CharacterTemplates

// The character scene's objects, under the root "CharacterSelection" (a canvas):
//   SelectionPanel/{Slot0..Slot3 (Name, Level, ClassName, Frame, ExpBar, BadgeFrame,
//                   SacredGate, MysticPeak, Phoenix, Brawler, Swordsman, Archer, Shaman),
//                   CreateButton, DeleteButton, StartButton, CreateRemain, SettingsButton}
//   CreationPanel/{ClassCarousel/{Scrollbar, Content/(4 logos)},
//                  SchoolCarousel/{Scrollbar, Content/(3 logos)}, Class0..3, School0..2,
//                  Hair0..5, Face0..5, HairColor0..8, NameField, ConfirmButton, BackButton,
//                  FaceZoomButton, DefaultZoomButton, TurnLeft, TurnRight}
//   WebLoader, Message/Text, Dialog, PanelBlocker
// and beside it: CharacterScreen (the scene's components), SpawnAreas/{Male0..3,
// Female0..3}, Platforms/{List, Creation}, CharCreationSpawn, CreationCamera,
// FaceZoomMale, FaceZoomFemale.
void BuildCharacterScene();

}  // namespace frontend
