// The floor for plandor-rez as a process: linked with the same libraries, it only prints an
// answer of the same length, so the difference is what computing and formatting cost.
#include <iostream>
#include <string>

#include "section/Section.h"

int main() {
    // One use of GMP, so its library is loaded as in the command.
    const plandor::section::Rational twelve(12);
    std::cout << "Rezom je pravidelný šesťuholník, obsah " << plandor::exact::ToString(twelve)
              << "√3 ≈ 20,7846. Kocka ABCDEFGH s hranou 4, rovina XYZ.\n"
              << std::string(800, '.') << "\n";
    return 0;
}
