#include "app/DisplayCheck.h"
#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"
#include "app/WindowArguments.h"
#include "feedback/ErrorBox.h"
#include "sectionview/SectionPanel.h"
#include "ui/TForm1.h"

#include <QByteArrayList>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    // Read before the toolkit starts, so that --help and a wrong argument need no display.
    QStringList commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    const plandor::WindowArguments arguments = plandor::ParseArguments(commandLine);
    switch (arguments.action) {
    case plandor::WindowArguments::Action::Help:
        std::fputs(plandor::UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    case plandor::WindowArguments::Action::Refuse:
        std::fprintf(stderr, "%s\n", arguments.message.toLocal8Bit().constData());
        return 2;
    case plandor::WindowArguments::Action::Run:
        break;
    }
    plandor::MaskFloatingPointExceptions();
    // xcb holds each repaint request back by 5 ms unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (!plandor::XDisplayOpens(commandLine))
        return 1;
    // The toolkit gets its options in the spelling it reads; the arrays live as long as it does.
    QByteArrayList toolkitArguments{QByteArray(argc > 0 ? argv[0] : "plandor")};
    for (const QString& argument : arguments.forToolkit)
        toolkitArguments << argument.toLocal8Bit();
    std::vector<char*> toolkitArgv;
    for (QByteArray& argument : toolkitArguments)
        toolkitArgv.push_back(argument.data());
    int toolkitArgc = static_cast<int>(toolkitArgv.size());
    toolkitArgv.push_back(nullptr);
    plandor::PlandorApplication app(toolkitArgc, toolkitArgv.data());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/plandor.png")));

    std::unique_ptr<plandor::TForm1> form;
    try {
        form = std::make_unique<plandor::TForm1>();
        // A class knows the cube as the worksheet draws it: the section mode starts there, with
        // an example task's construction.
        if (arguments.sectionMode)
            (new plandor::SectionPanel(*form))->StartAtTheBoard();
    } catch (...) {
        plandor::Form1 = nullptr;
        plandor::ShowErrorBox(plandor::CurrentExceptionMessage());
        return 1;
    }
    form->show();
    return QApplication::exec();
}
