#include "ui/TSpinEdit.h"

#include "app/ErrorBox.h"
#include "ui/IntegerText.h"

#include <QFocusEvent>

namespace plandor {

TSpinEdit::TSpinEdit(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
    connect(this, &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
}

std::int32_t TSpinEdit::Value() const {
    const QString current = text();
    return ParseInteger({reinterpret_cast<const char16_t*>(current.utf16()),
                         static_cast<size_t>(current.size())})
        .value_or(minValue_);
}

void TSpinEdit::SetValue(std::int32_t value) {
    // setText leaves an unchanged text alone and emits no textChanged for it.
    setText(QString::number(ApplyBounds(value, minValue_, maxValue_)));
}

void TSpinEdit::TextChanged() {
    if (OnChange)
        RunHandler([this] { OnChange(*this); });
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

} // namespace plandor
