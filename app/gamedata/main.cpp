/*
 * Passes the command-line arguments, without the program name, to GameDataTool::Run and returns
 * its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/gamedata/game_data_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::GameDataTool::Run(args, std::cout, std::cerr);
}
