#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace plandor {

class SpinArrow;

// An integer field: its number lives in its text. Reading Value parses the text (MinValue
// for text that is no number); writing Value bounds it and replaces the text, and OnChange
// runs after every change of the text, whatever its cause. The Up and Down keys and the
// arrow pair step it; typed characters other than digits, signs and the decimal separator
// are refused with a beep.
class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The longest text the field holds: far beyond any number and anything typed, and a paste
    // is cut here. The line edit lays out its whole text at every edit and paint, about a
    // microsecond a character, so the limit keeps that well under a frame.
    static constexpr int kMaxTextLength = 1024;

    std::int32_t MinValue() const { return minValue_; }
    void SetMinValue(std::int32_t value) { minValue_ = value; }
    std::int32_t MaxValue() const { return maxValue_; }
    void SetMaxValue(std::int32_t value) { maxValue_ = value; }
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t value) { increment_ = value; }

    std::int32_t Value() const;
    void SetValue(std::int32_t value);

    // The value as read, plus or minus Increment, written back; a read-only field beeps.
    void StepUp() { StepBy(true); }
    void StepDown() { StepBy(false); }

    // The lowest the field gets, from its font.
    int MinimumHeight() const;

    SpinArrow& UpArrow() const { return *upArrow_; }
    SpinArrow& DownArrow() const { return *downArrow_; }

    std::function<void(TSpinEdit& sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TextChanged();
    void StepBy(bool up);
    void ArrowPressed();
    void Leave();
    void LeaveOtherFields();
    void LayOut();

    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 0;
    std::int32_t increment_ = 1;
    SpinArrow* upArrow_ = nullptr;
    SpinArrow* downArrow_ = nullptr;
    // Entered and not yet left: focus that only went to another window or a popup and came
    // back does not enter the field again.
    bool entered_ = false;
    // The focus came with a mouse press that has not reached the text yet; if it lands on
    // an arrow instead, the field counts as entered by the arrow and selects its text.
    bool focusByClick_ = false;
};

} // namespace plandor
