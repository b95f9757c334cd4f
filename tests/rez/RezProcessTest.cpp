// plandor-rez as a whole process: what it prints, where, and with which exit code.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rez/Usage.h"
#include "support/NamedCase.h"

extern char** environ;

namespace plandor::rez {
namespace {

struct Finished {
    int exitCode = -1;
    std::string out, err;
};

std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 4096> buffer;
    ssize_t n;
    while ((n = read(fd, buffer.data(), buffer.size())) > 0)
        text.append(buffer.data(), static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// How the command starts: as it is, or under another program that then runs it (setpriv, as
// another user), and in a session of its own, without a terminal.
struct Start {
    std::vector<std::string> under;
    bool withoutTerminal = false;
    std::string program = PLANDOR_REZ;
};

// Runs the command with these arguments (no shell), standard output going to stdoutPath when
// one is given and otherwise read back like standard error.
Finished RunRez(const std::vector<std::string>& arguments, const char* stdoutPath = nullptr,
                const Start& start = {}) {
    std::vector<std::string> all = start.under;
    all.push_back(start.program);
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath)
        posix_spawn_file_actions_addopen(&actions, 1, stdoutPath, O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (start.withoutTerminal)
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    Finished finished;
    // Standard output first: the answers are small, so standard error cannot fill its pipe.
    finished.out = ReadAll(out[0]);
    finished.err = ReadAll(err[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        finished.exitCode = WEXITSTATUS(status);
    return finished;
}

// The cube of edge 4 as the JSON names its solid: its vertices ±2 from the centre, A[-2; -2; 2]
// at the bottom front left, E above A, C and G at the back.
const std::string kCubeOfEdge4 =
    R"("solid": {"kind": "cube", "label": "ABCDEFGH", )"
    R"("edges": ["AB", "BC", "CD", "AD", "EF", "FG", "GH", "EH", "AE", "BF", "CG", "DH"], )"
    R"("faces": ["ABCD", "EFGH", "ABFE", "BCGF", "CDHG", "ADHE"], "vertices": [)"
    R"({"label": "A", "x": "-2", "y": "-2", "z": "2"}, {"label": "B", "x": "2", "y": "-2", "z": "2"}, )"
    R"({"label": "C", "x": "2", "y": "-2", "z": "-2"}, {"label": "D", "x": "-2", "y": "-2", "z": "-2"}, )"
    R"({"label": "E", "x": "-2", "y": "2", "z": "2"}, {"label": "F", "x": "2", "y": "2", "z": "2"}, )"
    R"({"label": "G", "x": "2", "y": "2", "z": "-2"}, {"label": "H", "x": "-2", "y": "2", "z": "-2"}], )"
    R"("frame": {"kind": "cartesian"}})";

TEST(RezProcess, AnswersTheHexagonInSlovak) {
    const Finished f = RunRez({"2", "-2", "0", "0", "2", "-2", "-2", "0", "2"});
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(f.err, "");
    EXPECT_EQ(f.out,
              "Kocka ABCDEFGH s hranou 4, rovina XYZ: X[2; -2; 0], Y[0; 2; -2], Z[-2; 0; 2].\n"
              "Rezom je pravidelný šesťuholník.\n"
              "Vrcholy:\n"
              "  K[0; -2; 2] – na hrane AB, |AK| : |KB| = 1 : 1\n"
              "  X[2; -2; 0] – na hrane BC, |BX| : |XC| = 1 : 1\n"
              "  L[2; 0; -2] – na hrane CG, |CL| : |LG| = 1 : 1\n"
              "  Y[0; 2; -2] – na hrane GH, |GY| : |YH| = 1 : 1\n"
              "  M[-2; 2; 0] – na hrane EH, |EM| : |MH| = 1 : 1\n"
              "  Z[-2; 0; 2] – na hrane AE, |AZ| : |ZE| = 1 : 1\n"
              "Strany:\n"
              "  |KX| = 2√2 ≈ 2,8284 – v stene ABCD\n"
              "  |XL| = 2√2 ≈ 2,8284 – v stene BCGF\n"
              "  |LY| = 2√2 ≈ 2,8284 – v stene CDHG\n"
              "  |YM| = 2√2 ≈ 2,8284 – v stene EFGH\n"
              "  |MZ| = 2√2 ≈ 2,8284 – v stene ADHE\n"
              "  |ZK| = 2√2 ≈ 2,8284 – v stene ABFE\n"
              "Obsah: S = 12√3 ≈ 20,7846\n"
              "Obvod: o = 12√2 ≈ 16,9706\n"
              "Postup konštrukcie:\n"
              "  1. p; p ∥ AB, X ∈ p – bod X premietneme do roviny steny ADHE v smere hrany AB.\n"
              "  2. X'; X' = p ∩ ↔AD – priemet bodu X do roviny steny ADHE.\n"
              "  3. XY; X, Y ležia v pomocnej rovine α = XYHX'.\n"
              "  4. X'H; X', H ležia v pomocnej rovine α = XYHX'.\n"
              "  5. P; P = ↔XY ∩ ↔X'H – pomocný bod, leží aj v rovine steny ADHE.\n"
              "  6. ZP; Z, P ležia v rovine steny ADHE.\n"
              "  7. M; M = ↔ZP ∩ ↔EH – vrchol rezu na hrane EH.\n"
              "  8. YM; Y, M ležia v rovine steny EFGH.\n"
              "  9. q; q ∥ YM, X ∈ q – steny EFGH a ABCD sú rovnobežné.\n"
              "  10. K; K = q ∩ ↔AB – vrchol rezu na hrane AB.\n"
              "  11. ZK; Z, K ležia v rovine steny ABFE.\n"
              "  12. r; r ∥ ZP, X ∈ r – steny ADHE a BCGF sú rovnobežné.\n"
              "  13. L; L = r ∩ ↔CG – vrchol rezu na hrane CG.\n"
              "  14. YL; Y, L ležia v rovine steny CDHG.\n"
              "  Rez je pravidelný šesťuholník KXLYMZ. Strany KX, LY a MZ ležia v neviditeľných "
              "stenách ABCD, CDHG a ADHE, rysujeme ich čiarkovane.\n");
}

TEST(RezProcess, AnswersTheHexagonInJson) {
    const Finished f = RunRez({"--json", "2", "-2", "0", "0", "2", "-2", "-2", "0", "2"});
    EXPECT_EQ(f.exitCode, 0);
    const auto side = [](const char* from, const char* to, const char* face) {
        return std::string(R"({"from": ")") + from + R"(", "to": ")" + to + R"(", "face": ")" +
               face + R"(", "length": {"exact": "2√2", "squared": "8", "approx": 2.8284, )" +
               R"("text": "2√2 ≈ 2,8284"}, "text": "|)" + from + to +
               R"(| = 2√2 ≈ 2,8284 – v stene )" + face + R"("})";
    };
    EXPECT_EQ(
        f.out,
        R"({"points": [["2", "-2", "0"], ["0", "2", "-2"], ["-2", "0", "2"]], "given": [)"
        R"({"label": "X", "x": "2", "y": "-2", "z": "0", "place": null, "text": "X[2; -2; 0]"}, )"
        R"({"label": "Y", "x": "0", "y": "2", "z": "-2", "place": null, "text": "Y[0; 2; -2]"}, )"
        R"({"label": "Z", "x": "-2", "y": "0", "z": "2", "place": null, "text": "Z[-2; 0; 2]"}], )"
        R"("task": "Kocka ABCDEFGH s hranou 4, rovina XYZ: X[2; -2; 0], Y[0; 2; -2], Z[-2; 0; 2].", )"
        R"("cube": 4, )" +
            kCubeOfEdge4 +
            R"(, "unit": null, "section": {"kind": "polygon", )"
            R"("message": "Rezom je pravidelný šesťuholník.", "shape": "pravidelný šesťuholník", )"
            R"("normal": ["12", "12", "12"], "vertices": [)"
            R"({"label": "K", "x": "0", "y": "-2", "z": "2", "at": "AB", "ratio": ["1", "1"], )"
            R"("text": "K[0; -2; 2] – na hrane AB, |AK| : |KB| = 1 : 1"}, )"
            R"({"label": "X", "x": "2", "y": "-2", "z": "0", "at": "BC", "ratio": ["1", "1"], )"
            R"("text": "X[2; -2; 0] – na hrane BC, |BX| : |XC| = 1 : 1"}, )"
            R"({"label": "L", "x": "2", "y": "0", "z": "-2", "at": "CG", "ratio": ["1", "1"], )"
            R"("text": "L[2; 0; -2] – na hrane CG, |CL| : |LG| = 1 : 1"}, )"
            R"({"label": "Y", "x": "0", "y": "2", "z": "-2", "at": "GH", "ratio": ["1", "1"], )"
            R"("text": "Y[0; 2; -2] – na hrane GH, |GY| : |YH| = 1 : 1"}, )"
            R"({"label": "M", "x": "-2", "y": "2", "z": "0", "at": "EH", "ratio": ["1", "1"], )"
            R"("text": "M[-2; 2; 0] – na hrane EH, |EM| : |MH| = 1 : 1"}, )"
            R"({"label": "Z", "x": "-2", "y": "0", "z": "2", "at": "AE", "ratio": ["1", "1"], )"
            R"("text": "Z[-2; 0; 2] – na hrane AE, |AZ| : |ZE| = 1 : 1"}], )"
            R"("sides": [)" +
            side("K", "X", "ABCD") + ", " + side("X", "L", "BCGF") + ", " + side("L", "Y", "CDHG") +
            ", " + side("Y", "M", "EFGH") + ", " + side("M", "Z", "ADHE") + ", " +
            side("Z", "K", "ABFE") +
            R"(], "area": {"exact": "12√3", "squared": "432", "approx": 20.7846, )"
            R"("text": "12√3 ≈ 20,7846"}, )"
            R"("perimeter": {"exact": "12√2", "approx": 16.9706, "text": "12√2 ≈ 16,9706"}}, )"
            R"("construction": {"available": true, "reason": null, "steps": [)"
            R"({"n": 1, "rule": "parallel", "plane": "ABCD", "of": ["X", "AB"], )"
            R"("gives": {"line": "p"}, )"
            R"("text": "1. p; p ∥ AB, X ∈ p – bod X premietneme do roviny steny ADHE v smere hrany AB."}, )"
            R"({"n": 2, "rule": "meet", "plane": "ABCD", "of": ["p", "AD"], )"
            R"("gives": {"point": "X'", "x": "-2", "y": "-2", "z": "0"}, )"
            R"("text": "2. X'; X' = p ∩ ↔AD – priemet bodu X do roviny steny ADHE."}, )"
            R"({"n": 3, "rule": "join", "plane": "α", "of": ["X", "Y"], )"
            R"("gives": {"line": "XY"}, )"
            R"("text": "3. XY; X, Y ležia v pomocnej rovine α = XYHX'."}, )"
            R"({"n": 4, "rule": "join", "plane": "α", "of": ["X'", "H"], )"
            R"("gives": {"line": "X'H"}, )"
            R"("text": "4. X'H; X', H ležia v pomocnej rovine α = XYHX'."}, )"
            R"({"n": 5, "rule": "meet", "plane": "α", "of": ["XY", "X'H"], )"
            R"("gives": {"point": "P", "x": "-2", "y": "6", "z": "-4"}, )"
            R"("text": "5. P; P = ↔XY ∩ ↔X'H – pomocný bod, leží aj v rovine steny ADHE."}, )"
            R"({"n": 6, "rule": "join", "plane": "ADHE", "of": ["Z", "P"], )"
            R"("gives": {"line": "ZP"}, )"
            R"("text": "6. ZP; Z, P ležia v rovine steny ADHE."}, )"
            R"({"n": 7, "rule": "meet", "plane": "ADHE", "of": ["ZP", "EH"], )"
            R"("gives": {"point": "M", "x": "-2", "y": "2", "z": "0"}, )"
            R"("text": "7. M; M = ↔ZP ∩ ↔EH – vrchol rezu na hrane EH."}, )"
            R"({"n": 8, "rule": "join", "plane": "EFGH", "of": ["Y", "M"], )"
            R"("gives": {"line": "YM"}, )"
            R"("text": "8. YM; Y, M ležia v rovine steny EFGH."}, )"
            R"({"n": 9, "rule": "parallel", "plane": "ABCD", "of": ["X", "YM"], )"
            R"("gives": {"line": "q"}, )"
            R"("text": "9. q; q ∥ YM, X ∈ q – steny EFGH a ABCD sú rovnobežné."}, )"
            R"({"n": 10, "rule": "meet", "plane": "ABCD", "of": ["q", "AB"], )"
            R"("gives": {"point": "K", "x": "0", "y": "-2", "z": "2"}, )"
            R"("text": "10. K; K = q ∩ ↔AB – vrchol rezu na hrane AB."}, )"
            R"({"n": 11, "rule": "join", "plane": "ABFE", "of": ["Z", "K"], )"
            R"("gives": {"line": "ZK"}, )"
            R"("text": "11. ZK; Z, K ležia v rovine steny ABFE."}, )"
            R"({"n": 12, "rule": "parallel", "plane": "BCGF", "of": ["X", "ZP"], )"
            R"("gives": {"line": "r"}, )"
            R"("text": "12. r; r ∥ ZP, X ∈ r – steny ADHE a BCGF sú rovnobežné."}, )"
            R"({"n": 13, "rule": "meet", "plane": "BCGF", "of": ["r", "CG"], )"
            R"("gives": {"point": "L", "x": "2", "y": "0", "z": "-2"}, )"
            R"("text": "13. L; L = r ∩ ↔CG – vrchol rezu na hrane CG."}, )"
            R"({"n": 14, "rule": "join", "plane": "CDHG", "of": ["Y", "L"], )"
            R"("gives": {"line": "YL"}, )"
            R"("text": "14. YL; Y, L ležia v rovine steny CDHG."}], "section": ["K", "X", "L", "Y", "M", "Z"], "conclusion": "Rez je pravidelný šesťuholník KXLYMZ. Strany KX, LY a MZ ležia v neviditeľných stenách ABCD, CDHG a ADHE, rysujeme ich čiarkovane."}})"
            "\n");
}

TEST(RezProcess, AnswersATaskGivenByPlaces) {
    const Finished f = RunRez({"K=AE", "L=BF:1:2", "M=GH"});
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(f.err, "");
    // K[-2; 0; 2], L[2; -2/3; 2] and M[0; 2; -2] span 2x + 12y + 7z = 10: on CG (x = 2, z = -2)
    // y = 5/3, 11/3 above C and 1/3 below G; on EH (x = -2, y = 2) z = -10/7, 24/7 from E and
    // 4/7 from H.
    EXPECT_EQ(f.out.substr(0, f.out.find("Strany:")),
              "Kocka ABCDEFGH s hranou 4, rovina KLM: K je stred hrany AE; L leží na hrane BF, "
              "|BL| : |LF| = 1 : 2; M je stred hrany GH.\n"
              "Zadané body: K[-2; 0; 2], L[2; -2/3; 2], M[0; 2; -2].\n"
              "Rezom je päťuholník.\n"
              "Vrcholy:\n"
              "  K[-2; 0; 2] – na hrane AE, |AK| : |KE| = 1 : 1\n"
              "  L[2; -2/3; 2] – na hrane BF, |BL| : |LF| = 1 : 2\n"
              "  N[2; 5/3; -2] – na hrane CG, |CN| : |NG| = 11 : 1\n"
              "  M[0; 2; -2] – na hrane GH, |GM| : |MH| = 1 : 1\n"
              "  O[-2; 2; -10/7] – na hrane EH, |EO| : |OH| = 6 : 1\n");
    const Finished mixed = RunRez({"K=AE", "L=BF:1:2", "1", "2", "3"});
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_EQ(mixed.out, "");
    EXPECT_TRUE(mixed.err.starts_with("plandor-rez: Body sa zadávajú buď 9 číslami, alebo na "
                                      "kocke"))
        << mixed.err;
}

TEST(RezProcess, ReadsNegativeAndHexadecimalNumbers) {
    // x + y + z = 6 through F, typed with a negative and two hexadecimal numbers; --cube=$4.
    const Finished f = RunRez({"2", "2", "2", "$4", "2", "0", "2", "-0", "0x4", "--cube", "$4"});
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(f.out,
              "Kocka ABCDEFGH s hranou 4, rovina XYZ: X[2; 2; 2], Y[4; 2; 0], Z[2; 0; 4].\n"
              "Rovina má s kockou spoločný iba vrchol F.\n"
              "Vrcholy:\n"
              "  F[2; 2; 2] – vrchol kocky\n"
              "Postup konštrukcie:\n"
              "  Rovina má s kockou spoločný iba vrchol F, konštrukcia sa nedá zostrojiť.\n");
    const Finished missed = RunRez({"-10", "0", "0", "-10", "1", "0", "-$A", "0", "1"});
    EXPECT_EQ(missed.exitCode, 0); // a plane missing the cube is an answer too
    EXPECT_EQ(missed.out, "Kocka ABCDEFGH s hranou 4, rovina XYZ: X[-10; 0; 0], Y[-10; 1; 0], "
                          "Z[-10; 0; 1].\nRovina kocku nepretína.\nPostup konštrukcie:\n"
                          "  Rovina kocku nepretína, konštrukcia sa nedá zostrojiť.\n");
}

TEST(RezProcess, PointsOnOneLineExitWithThree) {
    const Finished f = RunRez({"--json", "1", "1", "1", "2", "2", "2", "3", "3", "3"});
    EXPECT_EQ(f.exitCode, 3);
    EXPECT_EQ(
        f.out,
        R"({"points": [["1", "1", "1"], ["2", "2", "2"], ["3", "3", "3"]], "given": [)"
        R"({"label": "X", "x": "1", "y": "1", "z": "1", "place": null, "text": "X[1; 1; 1]"}, )"
        R"({"label": "Y", "x": "2", "y": "2", "z": "2", "place": null, "text": "Y[2; 2; 2]"}, )"
        R"({"label": "Z", "x": "3", "y": "3", "z": "3", "place": null, "text": "Z[3; 3; 3]"}], )"
        R"("task": "Kocka ABCDEFGH s hranou 4, rovina XYZ: X[1; 1; 1], Y[2; 2; 2], Z[3; 3; 3].", )"
        R"("cube": 4, )" +
            kCubeOfEdge4 +
            R"(, "unit": null, "section": )"
            R"({"kind": "no-plane", "message": "Body X, Y, Z ležia na jednej priamke – )"
            R"(rovina nie je určená.", "normal": ["0", "0", "0"]}, )"
            R"("construction": {"available": false, "reason": "Body X, Y, Z ležia )"
            R"(na jednej priamke – rovina nie je určená, konštrukcia sa nedá zostrojiť."}})"
            "\n");
}

// The reason on one line, and where the usage is: not the whole usage again.
TEST(RezProcess, BadArgumentsExitWithTwoAndTheWayToTheHelp) {
    const Finished f = RunRez({"1", "2", "3", "4", "5", "6", "7", "8", "9", "--kocka"});
    EXPECT_EQ(f.exitCode, 2);
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(f.err, "plandor-rez: Neznáma voľba „--kocka“.\nPomoc: plandor-rez --help\n");
    const Finished help = RunRez({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, Usage());
}

TEST(RezProcess, AnAnswerThatCannotBeWrittenExitsWithOne) {
    const Finished f = RunRez({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "/dev/full");
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_EQ(f.err, "plandor-rez: Výsledok sa nepodarilo zapísať na štandardný výstup.\n");
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Sets an environment variable, or removes it, for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

const std::vector<std::string> kHexagon{"2", "-2", "0", "0", "2", "-2", "-2", "0", "2"};

std::vector<std::string> HexagonWith(std::vector<std::string> options) {
    std::vector<std::string> all = kHexagon;
    all.insert(all.end(), options.begin(), options.end());
    return all;
}

// Without XDG_RUNTIME_DIR, as under su or in a container, Qt notes in English that it is not set;
// the user sees only the command's own Slovak line.
TEST(RezProcess, AFigureThatCannotBeWrittenExitsWithOneAfterTheOthers) {
    const ScopedEnvironment noRuntimeFolder("XDG_RUNTIME_DIR", nullptr);
    const std::string written = testing::TempDir() + "rez-process-figure.png";
    std::remove(written.c_str());
    const Finished f = RunRez(HexagonWith({"--svg", "/nonexistent/x.svg", "--png=" + written}));
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_EQ(f.err, "plandor-rez: Súbor „/nonexistent/x.svg“ sa nepodarilo zapísať: priečinok "
                     "„/nonexistent“ neexistuje.\n");
    EXPECT_EQ(std::remove(written.c_str()), 0) << "the other figure is still written";
}

// The set is made and summed up, its PDF written; the document that cannot be is reported.
TEST(RezProcess, ASetThatCannotBeWrittenExitsWithOneAfterTheOthers) {
    const std::string written = testing::TempDir() + "rez-process-set.pdf";
    std::remove(written.c_str());
    const Finished f =
        RunRez({"--set", "3", "--seed", "12", "--tikz", "/nonexistent/sada.tex", "--pdf", written});
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_EQ(f.out, "Sada 12: 3 úlohy.\n");
    EXPECT_EQ(f.err, "plandor-rez: Súbor „/nonexistent/sada.tex“ sa nepodarilo zapísať: "
                     "priečinok „/nonexistent“ neexistuje.\n");
    EXPECT_TRUE(Contents(written).starts_with("%PDF-"));
    EXPECT_EQ(std::remove(written.c_str()), 0);
}

// SVG and TikZ are written without Qt: a platform Qt cannot start, which stops a painted
// figure, does not stop them.
TEST(RezProcess, TextFiguresAreWrittenWithoutQt) {
    const ScopedEnvironment noPlatform("QT_QPA_PLATFORM", "none-such");
    const std::string svg = testing::TempDir() + "rez-process-without-qt.svg";
    const std::string tikz = testing::TempDir() + "rez-process-without-qt.tex";
    const Finished f = RunRez(HexagonWith({"--svg", svg, "--tikz", tikz}));
    EXPECT_EQ(f.exitCode, 0) << f.err;
    EXPECT_EQ(f.err, "");
    EXPECT_TRUE(Contents(svg).ends_with("</svg>\n"));
    EXPECT_TRUE(Contents(tikz).ends_with("\\end{tikzpicture}%\n"));
    EXPECT_EQ(std::remove(svg.c_str()), 0);
    EXPECT_EQ(std::remove(tikz.c_str()), 0);
}

// A platform the user names for Qt and it cannot start leaves the painted figures undrawn, their
// files as they were, and says so; the answer and the text figures are given as without it.
struct PlatformFailureCase : NamedCase {
    std::vector<std::string> arguments; // all but the painted file's option and path
    std::string textFile;               // a figure among them that needs no Qt, or ""
    std::string option, file;
    std::optional<std::string> earlier; // the file's contents before, nullopt when it is absent
    std::string what;                   // as the message names it
};

const std::string kTextFile = testing::TempDir() + "rez-process-platform-text";

const PlatformFailureCase kPlatformFailureCases[] = {
    {{"Png"}, kHexagon, "", "--png", "a.png", std::nullopt, "Obrázok"},
    {{"PdfBesideSvg"},
     HexagonWith({"--svg", kTextFile}),
     kTextFile,
     "--pdf",
     "b.pdf",
     "earlier\n",
     "Obrázok"},
    {{"Steps"}, kHexagon, "", "--steps", "c.pdf", "earlier\n", "Obrázok"},
    {{"SetPdfBesideLatex"},
     {"--set", "2", "--seed", "1", "--tikz", kTextFile},
     kTextFile,
     "--pdf",
     "d.pdf",
     std::nullopt,
     "Sadu"},
};

class PlatformThatCannotStart : public testing::TestWithParam<PlatformFailureCase> {};

TEST_P(PlatformThatCannotStart, PaintsNothingAndSaysWhy) {
    const PlatformFailureCase& c = GetParam();
    const Finished alone = RunRez(c.arguments);
    const std::string text = c.textFile.empty() ? "" : Contents(c.textFile);
    std::remove(c.textFile.c_str());
    const std::string path = testing::TempDir() + "rez-process-platform-" + c.file;
    std::remove(path.c_str());
    if (c.earlier)
        std::ofstream(path, std::ios::binary) << *c.earlier;
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {c.option, path});
    const ScopedEnvironment noPlatform("QT_QPA_PLATFORM", "none-such");
    const Finished f = RunRez(arguments);
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_EQ(f.out, alone.out);
    EXPECT_EQ(f.err, "plandor-rez: " + c.what + " do súboru „" + path +
                         "“ sa nepodarilo nakresliť: grafická knižnica Qt sa nespustila "
                         "(QT_QPA_PLATFORM=none-such).\n");
    if (c.earlier) {
        EXPECT_EQ(Contents(path), *c.earlier);
    }
    EXPECT_EQ(std::remove(path.c_str()) == 0, c.earlier.has_value());
    if (!c.textFile.empty()) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(Contents(c.textFile), text) << "the figure without Qt is written as ever";
        EXPECT_EQ(std::remove(c.textFile.c_str()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, PlatformThatCannotStart, testing::ValuesIn(kPlatformFailureCases),
                         CaseName());

// An empty QT_QPA_PLATFORM names no platform, as for Qt itself: the figure is painted offscreen
// even where there is no display at all.
TEST(RezProcess, AnEmptyPlatformVariableNamesNone) {
    const ScopedEnvironment emptyPlatform("QT_QPA_PLATFORM", "");
    const ScopedEnvironment noDisplay("DISPLAY", nullptr);
    const ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
    const std::string png = testing::TempDir() + "rez-process-empty-platform.png";
    const Finished f = RunRez(HexagonWith({"--png", png, "--dpi", "20"}));
    EXPECT_EQ(f.exitCode, 0);
    EXPECT_EQ(f.err, "");
    EXPECT_TRUE(Contents(png).starts_with("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(std::remove(png.c_str()), 0);
}

TEST(RezProcess, TwoOutputsToOnePathWriteNothing) {
    const std::string path = testing::TempDir() + "rez-process-twice";
    std::remove(path.c_str());
    const Finished f = RunRez(HexagonWith({"--svg", path, "--png", path}));
    EXPECT_EQ(f.exitCode, 2);
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(f.err, "plandor-rez: Voľby „--svg“ a „--png“ zapisujú do toho istého súboru „" +
                         path + "“.\nPomoc: plandor-rez --help\n");
    EXPECT_NE(std::remove(path.c_str()), 0) << "nothing is written";
}

// A figure sent to standard output, read by a pipe or redirected to a file, is all that goes
// there: the answer is left out so the figure stays a valid file.
struct StandardOutputCase : NamedCase {
    std::vector<std::string> arguments;
    bool intoAFile; // standard output redirected to a file, not a pipe
    std::string begins, ends;
};

const StandardOutputCase kStandardOutputCases[] = {
    {{"SvgIntoAPipe"}, HexagonWith({"--svg", "/dev/stdout"}), false, "<?xml", "</svg>\n"},
    {{"PngIntoAPipe"},
     HexagonWith({"--png=/dev/stdout", "--dpi", "20"}),
     false,
     "\x89PNG\r\n\x1a\n",
     std::string("IEND\xae\x42\x60\x82")},
    {{"TikzIntoAFile"},
     HexagonWith({"--tikz", "/dev/stdout"}),
     true,
     "% Rez kocky",
     "\\end{tikzpicture}%\n"},
    // The steps show the solution without --solution.
    {{"StepsIntoAPipe"}, HexagonWith({"--steps", "/dev/stdout"}), false, "%PDF-", "%%EOF\n"},
    {{"TexWithJsonIntoAFile"},
     HexagonWith({"--json", "--tex", "/dev/stdout", "--solution"}),
     true,
     "% Rez kocky",
     "\\end{document}\n"},
    // A class set's documents, without its summary.
    {{"SetPdfIntoAPipe"},
     {"--set", "2", "--seed", "1", "--pdf", "/dev/stdout"},
     false,
     "%PDF-",
     "%%EOF\n"},
    {{"SetLatexIntoAFile"},
     {"--set", "2", "--seed", "1", "--tikz", "/dev/stdout"},
     true,
     "% Rez kocky",
     "\\end{document}\n"},
};

class FigureOnStandardOutput : public testing::TestWithParam<StandardOutputCase> {};

// Standard output named /dev/stdout, as the cases name it, or "-".
TEST_P(FigureOnStandardOutput, IsAllThatGoesThere) {
    const StandardOutputCase& c = GetParam();
    for (const std::string name : {"/dev/stdout", "-"}) {
        std::vector<std::string> arguments;
        for (std::string argument : c.arguments) {
            if (const auto at = argument.find("/dev/stdout"); at != std::string::npos)
                argument.replace(at, std::string("/dev/stdout").size(), name);
            arguments.push_back(argument);
        }
        const std::string file = testing::TempDir() + "rez-process-stdout-" + c.name;
        std::ofstream{file}.close();
        const Finished f = RunRez(arguments, c.intoAFile ? file.c_str() : nullptr);
        const std::string out = c.intoAFile ? Contents(file) : f.out;
        std::remove(file.c_str());
        EXPECT_EQ(f.exitCode, 0) << name;
        EXPECT_EQ(f.err, "") << name;
        EXPECT_TRUE(out.starts_with(c.begins)) << name << ": " << out.substr(0, 200);
        EXPECT_TRUE(out.ends_with(c.ends))
            << name << ": " << out.substr(out.size() - std::min<std::size_t>(out.size(), 200));
        EXPECT_NE(access("-", F_OK), 0) << "a file named - was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureOnStandardOutput, testing::ValuesIn(kStandardOutputCases),
                         CaseName());

// An ordinary user's start of the command: the user running the test, or nobody when that is
// root; nothing where root has no tool to become nobody.
std::optional<std::vector<std::string>> AsAnOrdinaryUser() {
    if (geteuid() != 0)
        return std::vector<std::string>{};
    if (access("/usr/bin/setpriv", X_OK) == 0)
        return std::vector<std::string>{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                        "--clear-groups"};
    if (access("/usr/sbin/runuser", X_OK) == 0)
        return std::vector<std::string>{"/usr/sbin/runuser", "-u", "nobody", "--"};
    return std::nullopt;
}

// A worksheet the user could not write in place, in a folder anyone may write into: refused,
// kept byte for byte with its owner and mode, and no temporary file left beside it.
struct ProtectedCase : NamedCase {
    bool ownedByRoot; // otherwise the user's own
    mode_t mode;
    std::string reason; // after the file's name
};

const ProtectedCase kProtectedCases[] = {
    {{"OwnReadOnlyFile"}, false, 0444, "je len na čítanie"},
    {{"RootsFile"}, true, 0644, "patrí inému používateľovi"},
    {{"RootsFileAnyoneMayWrite"}, true, 0666, "patrí inému používateľovi"},
};

class ProtectedFile : public testing::TestWithParam<ProtectedCase> {};

TEST_P(ProtectedFile, IsNeverReplaced) {
    const ProtectedCase& c = GetParam();
    const auto user = AsAnOrdinaryUser();
    if (!user)
        GTEST_SKIP() << "running as root without setpriv or runuser: no ordinary user to be";
    if (c.ownedByRoot && geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    // In /tmp, which any user reaches, with the command copied in: the build folder may not be.
    std::string folder = "/tmp/plandor-protected-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    const std::string program = folder + "/plandor-rez";
    std::filesystem::copy_file(PLANDOR_REZ, program);
    const std::string path = folder + "/x.pdf";
    const std::string kept = "hotový list\n";
    std::ofstream(path, std::ios::binary) << kept;
    if (geteuid() == 0 && !c.ownedByRoot) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const Finished f = RunRez(HexagonWith({"--pdf", path}), nullptr, {*user, false, program});
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_EQ(f.err, "plandor-rez: Súbor „" + path + "“ sa nepodarilo zapísať: súbor „" + path +
                         "“ " + c.reason + ".\n");
    EXPECT_EQ(Contents(path), kept);
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"plandor-rez", "x.pdf"}));
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Files, ProtectedFile, testing::ValuesIn(kProtectedCases), CaseName());

// A program started without a terminal (from a timer, a service) is told so.
TEST(RezProcess, TheTerminalOfAProgramWithoutOne) {
    if (access("/dev/tty", F_OK) != 0)
        GTEST_SKIP() << "there is no /dev/tty here";
    const Finished f = RunRez(HexagonWith({"--svg", "/dev/tty"}), nullptr, {{}, true});
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_EQ(f.err, "plandor-rez: Súbor „/dev/tty“ sa nepodarilo zapísať: program nebeží v "
                     "termináli.\n");
}

TEST(RezProcess, NoFigureIsDrawnWithoutAPlane) {
    const Finished f =
        RunRez({"1", "1", "1", "2", "2", "2", "3", "3", "3", "--png", "/nonexistent/x.png"});
    EXPECT_EQ(f.exitCode, 3);
    EXPECT_EQ(f.err, "plandor-rez: Obrázky sa nevytvorili, lebo rovina nie je určená.\n");
}

} // namespace
} // namespace plandor::rez
