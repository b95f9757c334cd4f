#pragma once

#include <QObject>

class QPointF;
class QWindow;

namespace plandor {

// The 3D view's mouse capture: a left-button drag begun in the view goes on reaching it
// outside the view until the left button is released, and no other move outside it does.
// The window system grabs the pointer for a drag with any button, so moves outside the view
// during a right or middle drag are held back here.
class ViewMouseCapture : public QObject {
    Q_OBJECT
public:
    // Lives as long as view.
    explicit ViewMouseCapture(QWindow& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Inside(const QPointF& position) const;

    QWindow& view_;
    bool captured_ = false;
};

} // namespace plandor
