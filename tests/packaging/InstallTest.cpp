// Installs the build into a private prefix and checks that a desktop finds Plandor there: the
// program, its launcher entry, its themed icons and its AppStream metadata.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace plandor {
namespace {

namespace fs = std::filesystem;

const std::string kAppId = "io.github.plandor.plandor";

struct CommandResult {
    int status;
    std::string output;
};

// Runs a shell command, returning its exit status and everything it printed.
CommandResult RunCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return {-1, "cannot start: " + command};
    std::string output;
    std::array<char, 4096> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        output.append(chunk.data(), read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Quoted(const fs::path& path) {
    return std::string(1, '\'').append(path.string()).append(1, '\'');
}

// A drawing rendered into a square picture of `size` pixels on a transparent ground.
QImage Rendered(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool HasTool(const std::string& name) {
    return RunCommand("command -v " + name).status == 0;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys of the [Desktop Entry] group of a desktop file.
std::map<std::string, std::string> DesktopEntry(const fs::path& path) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(ReadFile(path));
    std::string group;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('['))
            group = line;
        else if (const auto equals = line.find('=');
                 group == "[Desktop Entry]" && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

class InstalledTree : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "plandor-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        prefix_ = pattern;
        install_ = RunCommand(Quoted(PLANDOR_CMAKE_COMMAND) + " --install " +
                              Quoted(PLANDOR_BINARY_DIR) + " --prefix " + Quoted(prefix_));
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(prefix_, ignored);
    }

    void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.output; }

    static fs::path Launcher() { return prefix_ / "share/applications" / (kAppId + ".desktop"); }
    static fs::path Metainfo() { return prefix_ / "share/metainfo" / (kAppId + ".metainfo.xml"); }
    // The icon theme's file of the program's icon in one size folder ("48x48", "scalable").
    static fs::path IconPath(const std::string& size, const std::string& extension) {
        return prefix_ / "share/icons/hicolor" / size / "apps" / (kAppId + extension);
    }

    static inline fs::path prefix_;
    static inline CommandResult install_;
};

TEST_F(InstalledTree, ProgramIsAnExecutableInBin) {
    const fs::path program = prefix_ / "bin/plandor";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(InstalledTree, LauncherStartsTheInstalledProgramWithItsIcon) {
    ASSERT_TRUE(fs::is_regular_file(Launcher()));
    auto entry = DesktopEntry(Launcher());
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / entry["Exec"])) << entry["Exec"];
    EXPECT_EQ(entry["Icon"], kAppId);
    EXPECT_EQ(entry["Categories"], "Education;Math;");
}

TEST_F(InstalledTree, NewestReleaseInTheMetainfoIsThisVersion) {
    const std::string text = ReadFile(Metainfo());
    const std::string marker = "<release version=\"";
    const auto at = text.find(marker);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(
        text.substr(at + marker.size(), text.find('"', at + marker.size()) - at - marker.size()),
        PLANDOR_VERSION);
}

TEST_F(InstalledTree, DesktopFileValidateAcceptsTheLauncher) {
    if (!HasTool("desktop-file-validate"))
        GTEST_SKIP() << "desktop-file-validate (package desktop-file-utils) is not installed";
    const CommandResult result = RunCommand("desktop-file-validate " + Quoted(Launcher()));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

// Checks the metadata and that the launcher it names is installed beside it.
TEST_F(InstalledTree, AppstreamAcceptsTheInstalledTree) {
    if (!HasTool("appstreamcli"))
        GTEST_SKIP() << "appstreamcli (package appstream) is not installed";
    ASSERT_TRUE(fs::is_regular_file(Metainfo()));
    const CommandResult result =
        RunCommand("appstreamcli validate-tree --no-net " + Quoted(prefix_));
    EXPECT_EQ(result.status, 0) << result.output;
}

// Where Debian looks for the licence, the package's history and the manual pages.
TEST_F(InstalledTree, DocumentationIsWhereDebianLooks) {
    const fs::path doc = prefix_ / "share/doc/plandor";
    EXPECT_TRUE(ReadFile(doc / "copyright")
                    .starts_with("Format: https://www.debian.org/doc/packaging-manuals/"
                                 "copyright-format/1.0/\n"));
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "share/man/man1/plandor.1.gz"));
    const CommandResult changelog = RunCommand("gzip -dc " + Quoted(doc / "changelog.Debian.gz"));
    ASSERT_EQ(changelog.status, 0) << changelog.output;
    // The newest entry is this version's first packaging.
    EXPECT_EQ(changelog.output.substr(0, changelog.output.find('\n')),
              "plandor (" PLANDOR_VERSION "-1) unstable; urgency=medium");
}

// The window's own icon, installed as it is: 32 x 32 pixels in 16 colours.
TEST_F(InstalledTree, The32PixelIconIsTheWindowsIcon) {
    const QImage icon(QString::fromStdString(IconPath("32x32", ".png").string()));
    const QImage source(QStringLiteral(PLANDOR_ICON_SOURCE));
    ASSERT_EQ(source.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 16);
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              source.convertToFormat(QImage::Format_ARGB32));
}

// The colour family of a pixel, which a drawing and its pixel-art original share where they
// show the same thing: none (transparent), grey (the cube and its edges), green (the plane),
// red (the section) or blue (the points).
enum class Family { None, Grey, Green, Red, Blue };

Family FamilyOf(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (qAlpha(pixel) < 128)
        return Family::None;
    if (b > r + g)
        return Family::Blue;
    if (r > 2 * g && r > 2 * b)
        return Family::Red;
    if (g > r + 32 && g > b + 32)
        return Family::Green;
    return Family::Grey;
}

// The scalable icon draws the window icon's picture: drawn at 32 x 32, nearly every pixel
// shows what the window icon's pixel there shows.
TEST_F(InstalledTree, TheScalableIconDrawsTheWindowIconsPicture) {
    QSvgRenderer drawing(QString::fromStdString(IconPath("scalable", ".svg").string()));
    ASSERT_TRUE(drawing.isValid());
    EXPECT_EQ(drawing.viewBox().width(), drawing.viewBox().height());
    const QImage drawn = Rendered(drawing, 32);
    const QImage source =
        QImage(QStringLiteral(PLANDOR_ICON_SOURCE)).convertToFormat(QImage::Format_ARGB32);
    int alike = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            alike += FamilyOf(drawn.pixel(x, y)) == FamilyOf(source.pixel(x, y));
    EXPECT_GE(alike, 32 * 32 * 85 / 100);
}

class InstalledIcon : public InstalledTree, public testing::WithParamInterface<int> {};

// The larger sizes are the scalable icon drawn at each size, with smooth edges: not the
// 32 x 32 picture's pixels repeated.
TEST_P(InstalledIcon, IsTheScalableIconRenderedAtItsSize) {
    const int size = GetParam();
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    const QImage icon = QImage(QString::fromStdString(IconPath(dir, ".png").string()))
                            .convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer drawing(QString::fromStdString(IconPath("scalable", ".svg").string()));
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(icon, Rendered(drawing, size));
    EXPECT_GT(icon.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).colorCount(), 16);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InstalledIcon, testing::Values(48, 64, 128, 256),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

// Builds the Debian package from this build and lets Debian's own checker judge it.
TEST(DebianPackage, LintianFindsNoErrors) {
    if (!HasTool("lintian"))
        GTEST_SKIP() << "lintian (package lintian) is not installed";
    std::string pattern = (fs::temp_directory_path() / "plandor-package-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const CommandResult built = RunCommand(
        Quoted(PLANDOR_CPACK_COMMAND) + " --config " +
        Quoted(fs::path(PLANDOR_BINARY_DIR) / "CPackConfig.cmake") + " -B " + Quoted(dir));
    const CommandResult checked =
        RunCommand("lintian --fail-on error " + Quoted(dir) + "/plandor_*.deb");
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    ASSERT_EQ(built.status, 0) << built.output;
    EXPECT_EQ(checked.status, 0) << checked.output;
    EXPECT_EQ(checked.output.find("E: "), std::string::npos) << checked.output;
}

} // namespace
} // namespace plandor
