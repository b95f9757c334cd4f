#include "ui/TSpinEdit.h"

#include "feedback/Beep.h"
#include "feedback/ErrorBox.h"
#include "input/IntegerText.h"
#include "input/SpinEditMetrics.h"
#include "input/TypedCharacterFilter.h"
#include "number/ParseInteger.h"
#include "ui/SpinArrow.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <qdrawutil.h>

#include <string_view>
#include <utility>

namespace plandor {

namespace {

std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

QString ToQString(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

FilteredTyping FilterTyped(const QString& typed) {
    QString separator = QLocale::system().decimalPoint();
    if (separator.isEmpty())
        separator = QStringLiteral(".");
    return FilterTyping(View(typed), View(separator));
}

void BeepFor(const FilteredTyping& filtered) {
    for (int i = 0; i < filtered.discarded; ++i)
        Beep();
}

// Whether the text box would insert the key's text: printable text, not with Ctrl (Ctrl with
// Alt is AltGr). Editing keys, shortcuts and control characters keep their own meaning.
bool InsertsText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
    setFrame(false); // the field draws its own 2-pixel border
    setMaxLength(kMaxTextLength);
    upArrow_ = new SpinArrow(
        SpinArrow::Direction::Up, [this] { ArrowPressed(); }, [this] { StepUp(); }, this);
    downArrow_ = new SpinArrow(
        SpinArrow::Direction::Down, [this] { ArrowPressed(); }, [this] { StepDown(); }, this);
    connect(this, &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
    LayOut();
}

std::int32_t TSpinEdit::Value() const {
    return ParseInteger(View(text())).Value().value_or(minValue_);
}

void TSpinEdit::SetValue(std::int32_t value) {
    // setText leaves an unchanged text alone and emits no textChanged for it.
    setText(QString::number(ApplyBounds(value, minValue_, maxValue_)));
    RethrowNestedFailure();
}

void TSpinEdit::TextChanged() {
    if (OnChange)
        RunHandler([this] { OnChange(*this); });
}

void TSpinEdit::StepBy(bool up) {
    if (isReadOnly()) {
        Beep();
        return;
    }
    SetValue(Step(Value(), increment_, up));
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Every key-down steps, auto-repeated ones too.
        StepBy(event->key() == Qt::Key_Up);
        QLineEdit::keyPressEvent(event);
        event->accept(); // not on to the scroll area, which would scroll
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Beep();
        return;
    default:
        break;
    }
    if (!InsertsText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const FilteredTyping filtered = FilterTyped(event->text());
    BeepFor(filtered);
    if (filtered.discarded == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (filtered.accepted.empty())
        return;
    QKeyEvent passed(event->type(), event->key(), event->modifiers(), ToQString(filtered.accepted),
                     event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&passed);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed by an input method is typed text too.
    const FilteredTyping filtered = FilterTyped(event->commitString());
    BeepFor(filtered);
    if (filtered.discarded == 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent passed(event->preeditString(), event->attributes());
    passed.setCommitString(ToQString(filtered.accepted), event->replacementStart(),
                           event->replacementLength());
    QLineEdit::inputMethodEvent(&passed);
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool returning = std::exchange(entered_, true);
    LeaveOtherFields();
    if (returning)
        return;
    focusByClick_ = event->reason() == Qt::MouseFocusReason;
    if (!focusByClick_)
        selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    focusByClick_ = false;
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        Leave();
}

void TSpinEdit::Leave() {
    if (!std::exchange(entered_, false))
        return;
    // Reading does not clamp; leaving does, for a field with bounds.
    const std::int32_t value = Value();
    if (IsOutOfBounds(value, minValue_, maxValue_))
        SetValue(value);
}

void TSpinEdit::LeaveOtherFields() {
    // The focus can move while the window is inactive, without a focus-out to the field
    // that had it; that field is left now.
    for (TSpinEdit* other : window()->findChildren<TSpinEdit*>())
        if (other != this)
            other->Leave();
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
    focusByClick_ = false;
    QLineEdit::mousePressEvent(event);
}

void TSpinEdit::ArrowPressed() {
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    else if (std::exchange(focusByClick_, false))
        selectAll();
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    LayOut();
}

void TSpinEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        LayOut();
}

void TSpinEdit::LayOut() {
    const SpinEditLayout layout = LayOutSpinEdit(width(), height());
    const auto place = [](QWidget& widget, const PixelRect& r) {
        widget.setGeometry(r.left, r.top, r.width, r.height);
    };
    place(*upArrow_, layout.upperArrow);
    place(*downArrow_, layout.lowerArrow);
    // The lower arrow overlaps the upper one; the upper is drawn whole on top.
    upArrow_->raise();
    const PixelRect& text = layout.text;
    setTextMargins(text.left, text.top, width() - text.left - text.width,
                   height() - text.top - text.height);
    // Only raised when laid out with its final font: a stored height is applied while the
    // field may still have another font, and a minimum in place then would keep it.
    if (height() < MinimumHeight())
        resize(width(), MinimumHeight());
}

int TSpinEdit::MinimumHeight() const {
    const int systemFontHeight =
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    return MinimumFieldHeight(fontMetrics().height(), systemFontHeight, 1);
}

void TSpinEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

} // namespace plandor
