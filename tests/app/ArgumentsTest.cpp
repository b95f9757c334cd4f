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

// The program itself, on Qt's offscreen platform so no window could show even if one opened.
Outcome RunProgram(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
    // Qt may have noted something about the environment before; the refusal is the last line.
    EXPECT_EQ(run.err.trimmed().split(u'\n').last().toStdString(),
              "plandor: neznámy argument „--nonsense“. Pomoc: plandor --help");
}

// Qt takes its own options before the program reads the rest.
TEST(ProgramArgumentsTest, QtOptionsPassThrough) {
    const Outcome run = RunProgram(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, UsageText());
}

} // namespace
} // namespace plandor
