#include "options/UpDown.h"

#include <algorithm>

namespace zt::options {

UpDown::UpDown(QWidget* parent) : QWidget(parent), up_(this), down_(this) {
    for (auto* button : {&up_, &down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_.setObjectName("up");
    up_.setArrowType(Qt::UpArrow);
    down_.setObjectName("down");
    down_.setArrowType(Qt::DownArrow);
    connect(&up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(&down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    SetPosition(position_);
}

void UpDown::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void UpDown::Step(int delta) {
    SetPosition(position_ + delta);
    emit Clicked();
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    up_.setGeometry(0, 0, width(), upper);
    down_.setGeometry(0, upper, width(), height() - upper);
}

} // namespace zt::options
