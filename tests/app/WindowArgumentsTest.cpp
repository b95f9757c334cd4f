#include "app/WindowArguments.h"

#include "support/NamedCase.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace plandor {
namespace {

using Action = WindowArguments::Action;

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
    {{"ToolkitFlags"}, {"-reverse", "--nograb", "--rez"}, Action::Run, true, ""},
    {{"ToolkitValueLooksLikeOurs"}, {"-qwindowtitle", "--help"}, Action::Run, false, ""},
    {{"ToolkitOptionWithoutItsValue"}, {"-display"}, Action::Run, false, ""},
    {{"ToolkitInlineValueMayHoldEquals"}, {"--qwindowtitle=a=b", "--rez"}, Action::Run, true, ""},
    {{"ToolkitFlagWithValue"},
     {"-reverse=1"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „-reverse=1“. Pomoc: plandor --help"},
    {{"ToolkitOptionThreeDashes"},
     {"---platform", "offscreen"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „---platform“. Pomoc: plandor --help"},
    {{"LoneDash"},
     {"-"},
     Action::Refuse,
     false,
     "plandor: neznámy argument „-“. Pomoc: plandor --help"},
};

class ParseArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ParseArgumentsTest, GivesActionModeAndMessage) {
    const ArgumentsCase& c = GetParam();
    const WindowArguments parsed = ParseArguments(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.sectionMode, c.sectionMode);
    EXPECT_EQ(parsed.message.toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseArgumentsTest, testing::ValuesIn(kArgumentsCases), CaseName());

// The options Qt 6.4 documents for its applications on X11: QGuiApplication's and its two for
// X11, QApplication's, and the two of Qt's debugging guide. -qmljsdebugger is documented only
// with "=" and QApplication's -style and -stylesheet both ways; the others with a separate value.
struct DocumentedOption : NamedCase {
    bool takesValue;
};

const DocumentedOption kDocumentedOptions[] = {
    {{"platform"}, true},      {{"platformpluginpath"}, true},
    {{"platformtheme"}, true}, {{"plugin"}, true},
    {{"qmljsdebugger"}, true}, {{"qwindowgeometry"}, true},
    {{"qwindowicon"}, true},   {{"qwindowtitle"}, true},
    {{"reverse"}, false},      {{"session"}, true},
    {{"display"}, true},       {{"geometry"}, true},
    {{"style"}, true},         {{"stylesheet"}, true},
    {{"widgetcount"}, false},  {{"nograb"}, false},
    {{"dograb"}, false},       {{"title"}, true},
    {{"icon"}, true},          {{"name"}, true},
    {{"visual"}, true},        {{"sync"}, false},
};

class DocumentedOptionTest : public testing::TestWithParam<DocumentedOption> {};

// With one dash or two, and a value as the next argument or after "=": the option and its value
// are passed over, so "--help" as the value asks for no help and the "--rez" after it still
// counts, and the toolkit gets them as "-option value", the spelling it reads for every option.
// A flag given a value is no option of the toolkit's.
TEST_P(DocumentedOptionTest, IsPassedOverInEverySpelling) {
    const QString name = QString::fromLatin1(GetParam().name);
    const QStringList forToolkit = GetParam().takesValue
                                       ? QStringList{"-" + name, "--help", "--rez"}
                                       : QStringList{"-" + name, "--rez"};
    for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
        QList<QStringList> spellings;
        if (GetParam().takesValue)
            spellings = {{dashes + name, "--help"}, {dashes + name + "=--help"}};
        else
            spellings = {{dashes + name}};
        for (const QStringList& spelling : spellings) {
            SCOPED_TRACE(spelling.join(u' ').toStdString());
            const WindowArguments parsed = ParseArguments(spelling + QStringList{"--rez"});
            EXPECT_EQ(parsed.action, Action::Run);
            EXPECT_TRUE(parsed.sectionMode);
            EXPECT_EQ(parsed.forToolkit.join(u'|').toStdString(),
                      forToolkit.join(u'|').toStdString());
        }
        if (!GetParam().takesValue) {
            EXPECT_EQ(ParseArguments({dashes + name + "=1"}).action, Action::Refuse);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Qt64, DocumentedOptionTest, testing::ValuesIn(kDocumentedOptions),
                         CaseName());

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

struct RefusalCase : NamedCase {
    QStringList arguments;
    const char* unknown;
};

const RefusalCase kRefusalCases[] = {
    {{"Unknown"}, {"--nonsense"}, "--nonsense"},
    {{"UnknownAfterToolkitOption"}, {"--platform=offscreen", "--nonsense"}, "--nonsense"},
    {{"OptionOfOlderQt"}, {"-fn", "Sans"}, "-fn"},
};

class ProgramRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(ProgramRefusalTest, UnknownArgumentIsRefusedWithExitCode2) {
    const Outcome run = RunProgram(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err.toStdString(), std::string("plandor: neznámy argument „") +
                                         GetParam().unknown + "“. Pomoc: plandor --help\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramRefusalTest, testing::ValuesIn(kRefusalCases), CaseName());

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
    for (const QStringList& arguments : {QStringList{"-platform", "offscreen", "--help"},
                                         QStringList{"--platform", "offscreen", "--help"},
                                         QStringList{"--platform=offscreen", "--help"}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Outcome run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, UsageText());
    }
}

} // namespace
} // namespace plandor
