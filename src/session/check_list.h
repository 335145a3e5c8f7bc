#pragma once

#include <QListWidget>

namespace vrax {

// A list whose lines carry a check mark that only the program sets. A left click on a line,
// on its text or on its check box alike, is one click on that line.
class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);

    void addLine(const QString& text, bool ticked = false);
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);

signals:
    void mouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void lineClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_pressedRow = -1;
};

} // namespace vrax
