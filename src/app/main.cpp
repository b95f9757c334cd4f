#include "app/DisplayCheck.h"
#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"
#include "feedback/ErrorBox.h"
#include "ui/TForm1.h"

#include <QIcon>

#include <memory>

int main(int argc, char** argv) {
    plandor::MaskFloatingPointExceptions();
    // xcb holds each repaint request back by 5 ms unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (!plandor::XDisplayOpens(argc, argv))
        return 1;
    plandor::PlandorApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/plandor.png")));

    std::unique_ptr<plandor::TForm1> form;
    try {
        form = std::make_unique<plandor::TForm1>();
    } catch (...) {
        plandor::Form1 = nullptr;
        plandor::ShowErrorBox(plandor::CurrentExceptionMessage());
        return 1;
    }
    form->show();
    return QApplication::exec();
}
