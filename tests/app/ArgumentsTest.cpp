#include "app/Arguments.h"

#include "support/NamedCase.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace plandor {
namespace {

using Action = Arguments::Action;

struct ArgumentsCase : NamedCase {
    QStringList arguments;
    Action action;
    bool sectionMode;
    const char* message; // UTF-8
};

const ArgumentsCase kArgumentsCases[] = {
    {{"None"}, {}, Action::Run, false, ""},
    {{"Rez"}, {"--rez"}, Action::Run, true, ""},
    {{"RezTwice"}, {"--rez", "--rez"}, Action::Run, true, ""},
    {{"Help"}, {"--help"}, Action::Help, false, ""},
    {{"ShortHelp"}, {"-h"}, Action::Help, false, ""},
    {{"HelpWithRez"}, {"--rez", "--help"}, Action::Help, true, ""},
    {{"Unknown"},
     {"--nonsense"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „--nonsense“. Pomoc: plandor --help"},
    {{"UnknownAfterHelp"},
     {"--help", "subor.txt"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „subor.txt“. Pomoc: plandor --help"},
    {{"SingleDashRez"},
     {"-rez"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „-rez“. Pomoc: plandor --help"},
    {{"Empty"}, {""}, Action::Refuse, false, "plandor: neznámy argument „“. Pomoc: plandor --help"},
    // The toolkit's own options, with their values, are passed over.
    {{"ToolkitOptionWithValue"}, {"-platform", "offscreen", "--rez"}, Action::Run, true, ""},
    {{"ToolkitOptionTwoDashesInline"}, {"--style=fusion", "--help"}, Action::Help, false, ""},
    {{"ToolkitFlags"}, {"-reverse", "--sync", "--rez"}, Action::Run, true, ""},
    {{"ToolkitValueLooksLikeOurs"}, {"-qwindowtitle", "--help"}, Action::Run, false, ""},
    {{"ToolkitOptionWithoutItsValue"}, {"-display"}, Action::Run, false, ""},
    {{"ToolkitFlagWithValue"},
     {"-reverse=1"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „-reverse=1“. Pomoc: plandor --help"},
    {{"LoneDash"},
     {"-"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „-“. Pomoc: plandor --help"},
};

class ParseArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ParseArgumentsTest, GivesActionModeAndMessage) {
    const ArgumentsCase& c = GetParam();
    const Arguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.sectionMode, c.sectionMode);
    EXPECT_EQ(parsed.message.toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseArgumentsTest, testing::ValuesIn(kArgumentsCases), CaseName());

struct Outcome {
    int exitCode;
    QString out, err;
};

// The program itself, on Qt's offscreen platform so no window could show even if one opened;
// `withoutDisplay` leaves it no platform at all: no DISPLAY and none named.
Outcome RunProgram(const QStringList& arguments, bool withoutDisplay = false) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (withoutDisplay) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PLANDOR_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(ProgramArgumentsTest, HelpPrintsUsageAndSucceeds) {
    const Outcome run = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, UsageText());
}

TEST(ProgramArgumentsTest, UnknownArgumentIsRefusedWithExitCode2) {
    const Outcome run = RunProgram({QStringLiteral("--nonsense")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.toStdString(),
              "plandor: neznámy argument „--nonsense“. Pomoc: plandor --help\n");
}

// The arguments are answered before the toolkit looks for a display.
TEST(ProgramArgumentsTest, HelpAndRefusalNeedNoDisplay) {
    const Outcome help = RunProgram({QStringLiteral("--help")}, true);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, UsageText());
    EXPECT_EQ(help.err, QString());

    const Outcome refused = RunProgram({QStringLiteral("--nonsense")}, true);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.toStdString(),
              "plandor: neznámy argument „--nonsense“. Pomoc: plandor --help\n");
}

TEST(ProgramArgumentsTest, QtOptionsPassThrough) {
    const Outcome run = RunProgram(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, UsageText());
}

} // namespace
} // namespace plandor
