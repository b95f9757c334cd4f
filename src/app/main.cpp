#include "app/ErrorBox.h"
#include "app/FloatingPoint.h"
#include "app/PlandorApplication.h"
#include "ui/TForm1.h"

#include <QIcon>

#include <memory>

int main(int argc, char** argv) {
    plandor::MaskFloatingPointExceptions();
    plandor::PlandorApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/plandor.png")));

    std::unique_ptr<plandor::TForm1> form;
    try {
        form = std::make_unique<plandor::TForm1>();
    } catch (...) {
        plandor::Form1 = nullptr;
        plandor::ShowErrorBox(plandor::CurrentExceptionMessage());
        return 1;
    }
    form->show();
    return app.exec();
}
