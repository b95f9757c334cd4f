/*
 * Shows errors through one replaceable presenter and runs handlers so that their exceptions end up
 * there. Handlers may nest: an inner failure is stored, and the outermost RunHandler reports it
 * once control is back there.
 */
#include "feedback/ErrorBox.h"

#include <QDebug>

#include <exception>
#include <utility>

namespace plandor {

namespace {

void WriteToStandardError(const QString& message) {
    qCritical().noquote() << message;
}

ErrorPresenter& Presenter() {
    static ErrorPresenter presenter = WriteToStandardError;
    return presenter;
}

int handlerDepth = 0;
std::exception_ptr nestedFailure;

} // namespace

ScopedErrorPresenter::ScopedErrorPresenter(ErrorPresenter presenter)
    : ScopedReplacement(Presenter(), presenter ? std::move(presenter) : WriteToStandardError) {}

void ShowErrorBox(const QString& message) {
    Presenter()(message);
}

// Call only while an exception is being handled: a bare throw with none active terminates the
// program.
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
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    try {
        // Lives inside the try block, so its destructor has already lowered the count when the
        // catch runs, and 0 there means the outermost handler.
        const Depth depth;
        handler();
        RethrowNestedFailure();
    } catch (...) {
        if (handlerDepth == 0)
            ShowErrorBox(CurrentExceptionMessage());
        else if (!nestedFailure)
            nestedFailure = std::current_exception();
    }
}

void RethrowNestedFailure() {
    // The exchange empties the slot before throwing, so one failure is not raised twice.
    if (nestedFailure)
        std::rethrow_exception(std::exchange(nestedFailure, nullptr));
}

} // namespace plandor
