#pragma once

namespace world {

class PlayerHandler;
class MessageRoutes;

// The answer to the own skill check and the question-item states of the players.
void InstallQuestionRoutes(PlayerHandler& handler, MessageRoutes& routes);

}  // namespace world
