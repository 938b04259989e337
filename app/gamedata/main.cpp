#include <iostream>
#include <string>
#include <vector>

#include "world/maps/game_data_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return GameDataTool::Run(args, std::cout, std::cerr);
}
