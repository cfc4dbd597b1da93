#pragma once

#include <QToolButton>
#include <QWidget>

namespace zt::options {

// An up-down control without an edit field: two arrow buttons stacked, a position within a range,
// no wrap-around. A position given outside the range shows as the nearest end.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    void SetRange(int min, int max);
    void SetPosition(int position);
    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }

    QToolButton& UpButton() { return up_; }
    QToolButton& DownButton() { return down_; }

signals:
    // Either arrow was clicked, also at an end of the range where the position stays.
    void Clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton up_;
    QToolButton down_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;

    void Step(int delta);
};

} // namespace zt::options
