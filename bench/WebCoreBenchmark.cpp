// The page's core natively: plandor-rez's answer for each task of a file (its words on a line),
// in process, as the page asks the WebAssembly core. Prints the median of the rounds' time per
// task in microseconds; bench/web-core.js sets it against the WebAssembly core's.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "web/WebCore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: web_core_benchmark TASKS ROUNDS\n";
        return 2;
    }
    std::ifstream file(argv[1]);
    std::vector<std::string> tasks;
    for (std::string line; std::getline(file, line);)
        tasks.push_back(line);
    const int rounds = std::max(1, std::stoi(argv[2]));
    std::vector<double> perTask;
    std::size_t bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& words : tasks)
            bytes += plandor::web::AnswerJson(words).size();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        perTask.push_back(took.count() / static_cast<double>(tasks.size()));
    }
    std::ranges::sort(perTask);
    // The bytes keep the answers from being optimised away.
    std::cout << perTask[perTask.size() / 2] << " " << bytes << "\n";
    return 0;
}
