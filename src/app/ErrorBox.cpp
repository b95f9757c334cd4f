#include "app/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <utility>

namespace plandor {

namespace {

void ShowMessageBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          message);
}

ErrorPresenter& Presenter() {
    static ErrorPresenter presenter = ShowMessageBox;
    return presenter;
}

int handlerDepth = 0;

} // namespace

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) {
    return std::exchange(Presenter(), presenter ? std::move(presenter) : ShowMessageBox);
}

void ShowErrorBox(const QString& message) {
    Presenter()(message);
}

QString CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Neznáma chyba.");
    }
}

void RunHandler(const std::function<void()>& handler) {
    struct Depth {
        Depth() { ++handlerDepth; }
        ~Depth() { --handlerDepth; }
    };
    try {
        const Depth depth;
        handler();
    } catch (...) {
        if (handlerDepth > 0)
            throw;
        ShowErrorBox(CurrentExceptionMessage());
    }
}

} // namespace plandor
