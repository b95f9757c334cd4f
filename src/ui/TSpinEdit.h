#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace plandor {

// An integer field: its number lives in its text. Reading Value parses the text (MinValue
// for text that is no number); writing Value bounds it and replaces the text, and OnChange
// runs after every change of the text, whatever its cause.
class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    std::int32_t MinValue() const { return minValue_; }
    void SetMinValue(std::int32_t value) { minValue_ = value; }
    std::int32_t MaxValue() const { return maxValue_; }
    void SetMaxValue(std::int32_t value) { maxValue_ = value; }
    std::int32_t Increment() const { return increment_; }
    void SetIncrement(std::int32_t value) { increment_ = value; }

    std::int32_t Value() const;
    void SetValue(std::int32_t value);

    std::function<void(TSpinEdit& sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void TextChanged();

    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 0;
    std::int32_t increment_ = 1;
};

} // namespace plandor
