#pragma once

#include <QLabel>
#include <QUrl>

#include <functional>

namespace plandor {

// Only web addresses are handed to the desktop's URL opener.
bool IsWebAddress(const QUrl& url);

// A label that acts as a link: blue, underlined, a pointing hand; a press and release of the
// left button over it is a click.
class TCreditLink : public QLabel {
    Q_OBJECT
public:
    explicit TCreditLink(QWidget* parent = nullptr);

    std::function<void(TCreditLink& sender)> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace plandor
