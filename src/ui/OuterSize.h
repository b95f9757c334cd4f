#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace plandor {

// Keeps a window's outer size, frame included, at a given size. A window manager's frame is
// known only once the window is mapped and framed, so the client area is fitted whenever the
// frame shows or changes; a size the user chose since the last fit is left alone.
class OuterSize : public QObject {
    Q_OBJECT
public:
    // Lives as long as window.
    OuterSize(QWidget& window, QSize outer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QWidget& window_;
    const QSize outer_;
    // The frame that the client area was last fitted to; none until the window manager adds one.
    QSize fittedFrame_{0, 0};
};

} // namespace plandor
